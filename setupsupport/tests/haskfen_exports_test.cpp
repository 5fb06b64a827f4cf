// The library's exports as the setup program calls them: loaded by name,
// each starting the recorder program, which writes its arguments and
// working folder to a file.
#include "dialog_script.h"

#include <haskfen/haskfen.h>

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace rolvane::testing;

namespace {

using Launch = int32_t (*)(void*, int32_t*, const char*);
using Prompt = int32_t (*)();

struct Record {
  std::string folder;
  std::vector<std::string> argv;
};

class HaskfenExports : public ::testing::Test {
 protected:
  HaskfenExports() {
    library = dlopen(HASKFEN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << dlerror();
    openWebPage = reinterpret_cast<Launch>(dlsym(library, "OpenWebPage"));
    runFile = reinterpret_cast<Launch>(dlsym(library, "RunFile"));
    runProgram = reinterpret_cast<Launch>(dlsym(library, "RunProgram"));
    promptHandheld = reinterpret_cast<Prompt>(dlsym(library, "PromptHandheld"));

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / (std::string("rolvane_haskfen_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    // The desktop's opener is our recorder, found first on the PATH.
    fs::create_symlink(ARGV_RECORDER, root / "bin" / "xdg-open");
    previousPath = std::getenv("PATH");
    setenv("PATH", ((root / "bin").string() + ":" + previousPath).c_str(), 1);
    startFolder = fs::current_path();
  }
  ~HaskfenExports() override {
    setenv("PATH", previousPath.c_str(), 1);
    fs::current_path(startFolder);
    unsetenv("ARGV_RECORD");
    unsetenv("ARGV_RECORD_GO");
    fs::remove_all(root);
    if (library) dlclose(library);
  }

  // The record file for the next start.
  fs::path RecordTo(const std::string& name) {
    const fs::path path = root / name;
    setenv("ARGV_RECORD", path.c_str(), 1);
    return path;
  }

  // Waits for a started program's record (it writes it whole at once).
  static Record ReadRecord(const fs::path& path) {
    for (int i = 0; i < 300 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Record record;
    std::ifstream in(path);
    std::getline(in, record.folder);
    for (std::string line; std::getline(in, line);) record.argv.push_back(line);
    return record;
  }

  void* library = nullptr;
  Launch openWebPage = nullptr;
  Launch runFile = nullptr;
  Launch runProgram = nullptr;
  Prompt promptHandheld = nullptr;
  fs::path root;
  fs::path startFolder;
  std::string previousPath;
};

TEST_F(HaskfenExports, OpenWebPageHandsTheAddressAsOneArgument) {
  ASSERT_NE(openWebPage, nullptr);
  const fs::path record = RecordTo("web");
  // Characters a shell would act on reach the opener untouched.
  const char* address = "https://example.com/a b?x=1&y=$(touch pwned);`id`";
  EXPECT_EQ(openWebPage(nullptr, nullptr, address), 0);
  const Record seen = ReadRecord(record);
  ASSERT_EQ(seen.argv.size(), 2u);
  EXPECT_EQ(fs::path(seen.argv[0]).filename(), "xdg-open");
  EXPECT_EQ(seen.argv[1], address);
  EXPECT_EQ(seen.folder, startFolder.string());
  EXPECT_FALSE(fs::exists(startFolder / "pwned"));
}

TEST_F(HaskfenExports, RunFileOpensTheDocumentInItsFolder) {
  ASSERT_NE(runFile, nullptr);
  fs::create_directories(root / "my docs");
  const fs::path document = root / "my docs" / "read me.txt";
  std::ofstream(document) << "text";
  const fs::path record = RecordTo("file");
  EXPECT_EQ(runFile(nullptr, nullptr, document.c_str()), 0);
  const Record seen = ReadRecord(record);
  ASSERT_EQ(seen.argv.size(), 2u);
  EXPECT_EQ(seen.argv[1], document.string());  // one argument, no quotes needed
  EXPECT_EQ(seen.folder, (root / "my docs").string());
  // The working folder was the child's alone.
  EXPECT_EQ(fs::current_path(), startFolder);
}

// A document in a folder that does not exist: the opener is there, the
// folder is not, and the message says the folder.
TEST_F(HaskfenExports, RunFileInAMissingFolderSaysTheFolderIsMissing) {
  ASSERT_NE(runFile, nullptr);
  const fs::path folder = root / "gone";
  const fs::path record = RecordTo("gone");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runFile(nullptr, nullptr, (folder / "read me.txt").c_str()), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "haskfen: could not start xdg-open in the folder " + folder.string() +
                      ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(HaskfenExports, RunFileWithoutAFileTypeStartsNothing) {
  ASSERT_NE(runFile, nullptr);
  fs::create_directories(root / "dir.d");
  const fs::path none = RecordTo("none");
  EXPECT_EQ(runFile(nullptr, nullptr, (root / "dir.d" / "README").c_str()), 0);
  EXPECT_EQ(runFile(nullptr, nullptr, "README"), 0);
  // A start after them shows that whatever they started would have run by now.
  const fs::path after = RecordTo("after");
  EXPECT_EQ(openWebPage(nullptr, nullptr, "https://example.com/"), 0);
  EXPECT_EQ(ReadRecord(after).argv.size(), 2u);
  EXPECT_FALSE(fs::exists(none));
}

TEST_F(HaskfenExports, RunProgramWaitsUnlessToldNotTo) {
  ASSERT_NE(runProgram, nullptr);
  const std::string command = std::string("\"") + ARGV_RECORDER + "\" \"two words\" plain";

  // A null pointer waits: the record is there when the call returns.
  fs::path record = RecordTo("waited");
  EXPECT_EQ(runProgram(nullptr, nullptr, command.c_str()), 0);
  ASSERT_TRUE(fs::exists(record));
  Record seen = ReadRecord(record);
  ASSERT_EQ(seen.argv.size(), 3u);
  EXPECT_EQ(seen.argv[0], ARGV_RECORDER);
  EXPECT_EQ(seen.argv[1], "two words");
  EXPECT_EQ(seen.argv[2], "plain");
  // The program runs in its own folder; ours stays.
  EXPECT_EQ(seen.folder, fs::path(ARGV_RECORDER).parent_path().string());
  EXPECT_EQ(fs::current_path(), startFolder);

  int32_t wait = 1;
  record = RecordTo("waited_flag");
  EXPECT_EQ(runProgram(nullptr, &wait, command.c_str()), 0);
  EXPECT_TRUE(fs::exists(record));

  // A pointer to 0 returns while the program still waits for its go.
  wait = 0;
  record = RecordTo("not_waited");
  const fs::path go = root / "go";
  setenv("ARGV_RECORD_GO", go.c_str(), 1);
  EXPECT_EQ(runProgram(nullptr, &wait, command.c_str()), 0);
  EXPECT_FALSE(fs::exists(record));
  std::ofstream(go) << "go";
  EXPECT_EQ(ReadRecord(record).argv.size(), 3u);
}

TEST_F(HaskfenExports, NamesReachTheChildAsTheCallersBytes) {
  // "café" in Latin-1: no valid UTF-8, yet the name of real files.
  const std::string cafe = "caf\xe9";
  fs::create_directories(root / cafe);
  const fs::path document = root / cafe / (cafe + ".txt");
  std::ofstream(document) << "text";
  fs::path record = RecordTo("latin1_file");
  EXPECT_EQ(runFile(nullptr, nullptr, document.c_str()), 0);
  Record seen = ReadRecord(record);
  ASSERT_EQ(seen.argv.size(), 2u);
  EXPECT_EQ(seen.argv[1], document.string());
  EXPECT_EQ(seen.folder, (root / cafe).string());

  const fs::path program = root / cafe / "rec";
  fs::create_symlink(ARGV_RECORDER, program);
  record = RecordTo("latin1_program");
  EXPECT_EQ(runProgram(nullptr, nullptr, ("\"" + program.string() + "\" " + cafe).c_str()), 0);
  seen = ReadRecord(record);
  ASSERT_EQ(seen.argv.size(), 2u);
  EXPECT_EQ(seen.argv[0], program.string());
  EXPECT_EQ(seen.argv[1], cafe);
}

// Relative names are the caller's: they name files from the caller's
// folder, though the child starts in another.
TEST_F(HaskfenExports, RelativeNamesAndLeadingDashesNameTheCallersFiles) {
  fs::create_directories(root / "sub");
  std::ofstream(root / "sub" / "x.txt") << "text";
  std::ofstream(root / "-x.txt") << "text";
  fs::create_symlink(ARGV_RECORDER, root / "sub" / "rec");
  fs::current_path(root);
  struct Case {
    const char* what;
    Launch* launch;
    const char* name;
    std::string argument;  // what the child gets after its own name
    fs::path folder;
  };
  const Case cases[] = {
      {"document in a sub-folder", &runFile, "sub/x.txt", (root / "sub" / "x.txt").string(), root / "sub"},
      {"document starting with a dash", &runFile, "-x.txt", (root / "-x.txt").string(), root},
      {"address starting with a dash", &openWebPage, "-x.html", "./-x.html", root},
      {"program in a sub-folder", &runProgram, "sub/rec a", "a", root / "sub"},
  };
  for (const Case& c : cases) {
    const fs::path record = RecordTo(std::string("relative") + std::to_string(&c - cases));
    EXPECT_EQ((*c.launch)(nullptr, nullptr, c.name), 0) << c.what;
    const Record seen = ReadRecord(record);
    ASSERT_EQ(seen.argv.size(), 2u) << c.what;
    EXPECT_EQ(seen.argv[1], c.argument) << c.what;
    EXPECT_EQ(seen.folder, c.folder.string()) << c.what;
  }
}

TEST_F(HaskfenExports, ProgramsThatCannotStartAreSaidOnStandardError) {
  ASSERT_NE(runProgram, nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runProgram(nullptr, nullptr, "\"/no/such/program\" x"), 0);
  int32_t wait = 0;
  EXPECT_EQ(runProgram(nullptr, &wait, "/no/such/program"), 0);
  EXPECT_EQ(runProgram(nullptr, nullptr, ""), 0);
  EXPECT_EQ(runProgram(nullptr, nullptr, nullptr), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not start /no/such/program"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

// The question, answered as a user would: only Continue ends it.
TEST_F(HaskfenExports, PromptHandheldAnswersByTheChosenOption) {
  ASSERT_NE(promptHandheld, nullptr);
  const auto answer = [](bool updateOnly) {
    WhenShown<QDialog>([updateOnly](QDialog& dialog) {
      ASSERT_EQ(dialog.objectName(), "ID_PromptHandheld");
      EXPECT_EQ(dialog.windowTitle(), "Tallyhand already installed on Handheld Device");
      EXPECT_TRUE(dialog.findChild<QRadioButton*>("option_Overwrite")->isChecked());
      const QPoint centre = dialog.frameGeometry().center();
      const QPoint screenCentre = dialog.screen()->geometry().center();
      EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
      QTest::keyClick(&dialog, Qt::Key_Escape);
      dialog.close();
      EXPECT_TRUE(dialog.isVisible());
      if (updateOnly) dialog.findChild<QRadioButton*>("option_UpdateOnly")->click();
      dialog.findChild<QPushButton*>("cb_Continue")->click();
    });
  };
  answer(false);
  EXPECT_EQ(promptHandheld(), 1);
  answer(true);
  EXPECT_EQ(promptHandheld(), 0);
}

}  // namespace
