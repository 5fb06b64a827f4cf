/*
 * Checks OpenRegularFile against real files, links, a pipe, a device and a folder, each test in
 * its own fresh folder. Success is judged by result, size and content, refusal by the result and
 * the absence of a file. Opens that could wait for ever run inside the pipe's timed check.
 */
#include <regular_file/regular_file.h>
#include <test_support/named_pipe.h>

#include "test_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using rolvane::OpenRegularFile;
using rolvane::RegularFileOpen;

namespace {

using RegularFile = TestFolder;

std::string Content(std::FILE* file) {
  std::string text;
  char chunk[64];
  // Appends by count, as chunk has no ending NUL: twelve bytes come in one short read, then 0 ends
  // the loop.
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
  return text;
}

TEST_F(RegularFile, AFileOrALinkToOneIsOpenedAtItsStart) {
  const fs::path file = folder / "data.txt";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is opened.
  std::ofstream(file) << "twelve bytes";
  fs::create_symlink(file, folder / "link.txt");
  for (const fs::path& path : {file, folder / "link.txt"}) {
    rolvane::OpenedRegularFile opened = OpenRegularFile(path.c_str());
    ASSERT_EQ(opened.result, RegularFileOpen::kOpened) << path;
    EXPECT_EQ(opened.size, 12u);
    EXPECT_EQ(Content(opened.file.get()), "twelve bytes");
  }
}

TEST_F(RegularFile, WhatIsNoFileIsRefusedWithoutWaiting) {
  const NamedPipe pipe(folder / "pipe.dat");
  fs::create_symlink(pipe.Path(), folder / "link to pipe.dat");
  struct Case {
    fs::path path;
    RegularFileOpen result;
  };
  const Case cases[] = {
      {pipe.Path(), RegularFileOpen::kNotRegularFile},
      {folder / "link to pipe.dat", RegularFileOpen::kNotRegularFile},
      {"/dev/zero", RegularFileOpen::kNotRegularFile},
      {folder, RegularFileOpen::kFolder},
  };
  for (const Case& c : cases) {
    // Both start at the values of a wrong success, so a call that never sets them fails below.
    RegularFileOpen result = RegularFileOpen::kOpened;
    bool hasFile = true;
    EXPECT_TRUE(pipe.ReadEndsInTime([&] {
      const rolvane::OpenedRegularFile opened = OpenRegularFile(c.path.c_str());
      result = opened.result;
      hasFile = opened.file != nullptr;
    })) << c.path;
    EXPECT_EQ(result, c.result) << c.path;
    EXPECT_FALSE(hasFile) << c.path;
  }
}

TEST_F(RegularFile, AMissingFileSaysWhy) {
  // OpenIniSettings takes exactly this error as empty settings; others it refuses.
  const rolvane::OpenedRegularFile opened = OpenRegularFile((folder / "missing").c_str());
  EXPECT_EQ(opened.result, RegularFileOpen::kNotOpened);
  EXPECT_EQ(opened.error, ENOENT);
  EXPECT_EQ(opened.file, nullptr);
}

}  // namespace
