/*
 * Builds a temporary program folder and points the process at it through the current folder and
 * XDG_DATA_HOME, then puts both back. As both belong to the whole process, objects that overlap
 * must end in reverse order of their start.
 */
#include "test_program_folder.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace rolvane::testing {

namespace {

fs::path UniqueTemporaryFolder() {
  static std::atomic<int> counter{0};
  const std::string name = "rolvane_app_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  fs::path folder = fs::temp_directory_path() / name;
  // Clears what an earlier process with the same id may have left.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TestProgramFolder::TestProgramFolder(const std::vector<fs::path>& modules) : root_(UniqueTemporaryFolder()) {
  fs::create_directories(root_ / "bin");
  fs::create_directories(root_ / "BetModules");
  fs::create_directories(root_ / "resources");
  for (const fs::path& module : modules) fs::create_symlink(module, root_ / "BetModules" / module.filename());
  fs::copy_file(ROLVANE_STARTUP_FILE, root_ / "resources" / "startup.dat");

  current_ = root_ / "work";
  userData_ = root_ / "data";
  fs::create_directories(current_);
  previousCurrent_ = fs::current_path();
  fs::current_path(current_);

  if (const char* home = std::getenv("XDG_DATA_HOME")) {
    hadDataHome_ = true;
    // Kept as a copy, since the setenv below may invalidate the string getenv returned.
    previousDataHome_ = home;
  }
  setenv("XDG_DATA_HOME", userData_.c_str(), 1);
}

TestProgramFolder::~TestProgramFolder() {
  // The process must leave the folder before it is removed.
  fs::current_path(previousCurrent_);
  if (hadDataHome_) {
    setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  std::error_code error;
  // Module links are removed without touching the files they point to, and the error code keeps a
  // failed removal from throwing out of the destructor.
  fs::remove_all(root_, error);
}

fs::path TestProgramFolder::WriteFile(const std::string& name, const std::string& text) const {
  const fs::path path = current_ / name;
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

MessageBoxRecorder::MessageBoxRecorder() {
  SetMessageBoxAnswerer([this](const MessageBoxRequest& request) {
    boxes_.push_back(request);
    return request.defaultButton;
  });
}

// The answerer captures this object, so it must go before boxes_ does.
MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxAnswerer({}); }

bool MessageBoxRecorder::Shown(const QString& title) const {
  for (const MessageBoxRequest& box : boxes_)
    if (box.title == title) return true;
  return false;
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace rolvane::testing
