// A temporary program folder laid out like an installation: bin/ for the
// executable, BetModules/ with the chosen modules, resources/startup.dat,
// plus a current folder and a per-user data folder of its own. The test
// runs with that current folder and data folder while the object lives.
#pragma once

#include "shell/message_box.h"

#include <QMessageBox>

#include <filesystem>
#include <string>
#include <vector>

namespace rolvane::testing {

class TestProgramFolder {
 public:
  explicit TestProgramFolder(const std::vector<std::filesystem::path>& modules = {ROLVANE_PONDREL_PATH});
  ~TestProgramFolder();
  TestProgramFolder(const TestProgramFolder&) = delete;
  TestProgramFolder& operator=(const TestProgramFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path ExecutablePath() const { return root_ / "bin" / "rolvane"; }
  const std::filesystem::path& CurrentFolder() const { return current_; }
  const std::filesystem::path& UserDataFolder() const { return userData_; }
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path current_;
  std::filesystem::path userData_;
  std::filesystem::path previousCurrent_;
  std::string previousDataHome_;
  bool hadDataHome_ = false;
};

// Every message box shown while it lives, answered with its default button.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
  bool Shown(const QString& title) const;

 private:
  std::vector<MessageBoxRequest> boxes_;
};

std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace rolvane::testing
