// A simulation whose report goes to a temporary file, and helpers that read
// the written text back, for the report section tests.
#pragma once

#include "sim/craps_sim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tumblecore {

class ReportFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps two builds testing at once apart.
    path_ = (std::filesystem::temp_directory_path() /
             ("rolvane_report_" + name + "_" + std::to_string(::getpid()) + ".txt"))
                .string();
  }

  void TearDown() override {
    sim_.report.CloseReport();
    std::remove(path_.c_str());
  }

  // Opens the report in the given OutputType; no header is installed, so the
  // file holds only what the test writes.
  void Open(int32_t mode) {
    sim_.report.SetMode(mode);
    ASSERT_TRUE(sim_.report.OpenReportNew(path_.c_str()));
  }

  // Closes the report and returns the whole file.
  std::string Written() {
    sim_.report.CloseReport();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }

  // Index of the first line equal to wanted, or -1.
  static int IndexOf(const std::vector<std::string>& lines, const std::string& wanted, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      if (lines[static_cast<size_t>(i)] == wanted) return i;
    }
    return -1;
  }

  static bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  CrapsSim sim_;
  std::string path_;
};

// "    " per level, as the text report indents.
inline std::string Indented(int level, const std::string& text) {
  return std::string(static_cast<size_t>(level) * 4, ' ') + text;
}

}  // namespace tumblecore
