// What happens at the moment an opened file is checked: the link routes the
// library's fstat through a wrapper (-Wl,--wrap=fstat), so a test can make
// the check fail, or swap something else in at the file's name right then.
#include <regular_file/regular_file.h>
#include <regular_file/user_ini_settings.h>
#include <test_support/named_pipe.h>

#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

int gFstatError = 0;                 // 0: fstat works
std::function<void()> gAtFstat;     // runs once, as the check begins

}  // namespace

extern "C" int __real_fstat(int descriptor, struct stat* status);
extern "C" int __wrap_fstat(int descriptor, struct stat* status) {
  if (gAtFstat) std::exchange(gAtFstat, nullptr)();
  if (gFstatError != 0) {
    errno = gFstatError;
    return -1;
  }
  return __real_fstat(descriptor, status);
}

namespace {

class OpenedFileCheck : public TestFolder {
 protected:
  ~OpenedFileCheck() override {
    gFstatError = 0;
    gAtFstat = nullptr;
  }
};

// When the kind of the opened file cannot be asked, the system's reason is
// kept: the file is not called "not a regular file" with no reason at all.
TEST_F(OpenedFileCheck, AFailedCheckKeepsTheSystemsReason) {
  const fs::path file = folder / "data.txt";
  std::ofstream(file) << "text";
  gFstatError = EIO;
  const rolvane::OpenedRegularFile opened = rolvane::OpenRegularFile(file.c_str());
  EXPECT_EQ(opened.result, rolvane::RegularFileOpen::kNotOpened);
  EXPECT_EQ(opened.error, EIO);
  EXPECT_EQ(opened.file, nullptr);
}

// A pipe put in the settings file's place just as the opened file is checked
// never reaches Qt: the settings are read from that one open.
TEST_F(OpenedFileCheck, APipeSwappedInAfterTheOpenNeverReachesTheSettingsReader) {
  const fs::path file = folder / "Settings.ini";
  std::ofstream(file) << "[General]\nSyncFolder=/home/ann/sync\n";
  const NamedPipe pipe(folder / "pipe");
  gAtFstat = [&] {
    fs::create_hard_link(pipe.Path(), folder / "pipe link");
    fs::rename(folder / "pipe link", file);
  };
  QString value;
  EXPECT_TRUE(pipe.ReadEndsInTime([&] {
    const std::unique_ptr<QSettings> settings = rolvane::OpenIniSettings(file);
    if (settings) value = settings->value("SyncFolder").toString();
  }));
  EXPECT_TRUE(fs::is_fifo(file)) << "the pipe was swapped in";
  EXPECT_EQ(value, QStringLiteral("/home/ann/sync"));
}

}  // namespace
