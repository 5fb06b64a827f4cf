/*
 * Names temporary files after the running gtest test and reads text files back.
 */
#include "test_support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

std::string TestTempPath(const std::string& prefix, const std::string& suffix) {
  // This is null outside a running test, so call it only from a test or its fixture.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + test->test_suite_name() + "_" + test->name() + "_" + std::to_string(::getpid()) + suffix;
  std::replace(name.begin(), name.end(), '/', '_');
  return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    // Blank lines are kept as empty strings; a file that cannot be opened gives no lines.
    lines.push_back(line);
  }
  return lines;
}
