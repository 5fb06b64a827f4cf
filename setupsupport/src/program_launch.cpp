#include "program_launch.h"

#include "command_line_split.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace rolvane::haskfen {

namespace {

// The desktop's own opener, which looks up the program associated with an
// address or a document's type.
constexpr const char* kDesktopOpener = "xdg-open";

// The start answers a working folder it cannot enter with the same error as
// a program it cannot find, so the folder is looked at to say which.
void SayNotStarted(const ChildStart& start, int error) {
  if (!start.workingFolder.empty() && ::access(start.workingFolder.c_str(), X_OK) != 0) {
    const int folderError = errno;
    std::fprintf(stderr, "haskfen: could not start %s in the folder %s: %s\n", start.program.c_str(),
                 start.workingFolder.c_str(), std::strerror(folderError));
    return;
  }
  std::fprintf(stderr, "haskfen: could not start %s: %s\n", start.program.c_str(), std::strerror(error));
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// Names and arguments go to the child as the caller's bytes: a name that is
// not valid text in any encoding still names its file.
class Spawn {
 public:
  explicit Spawn(const ChildStart& start) : start_(start) {
    argv_.push_back(const_cast<char*>(start.program.c_str()));
    for (const std::string& argument : start.arguments) argv_.push_back(const_cast<char*>(argument.c_str()));
    argv_.push_back(nullptr);
    posix_spawn_file_actions_init(&actions_);
    if (!start.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions_, start.workingFolder.c_str());
  }
  ~Spawn() { posix_spawn_file_actions_destroy(&actions_); }
  Spawn(const Spawn&) = delete;
  Spawn& operator=(const Spawn&) = delete;

  // 0 with the child's id, or the reason it could not start.
  int Start(pid_t& child) {
    return posix_spawnp(&child, start_.program.c_str(), &actions_, nullptr, argv_.data(), environ);
  }

 private:
  const ChildStart& start_;
  std::vector<char*> argv_;
  posix_spawn_file_actions_t actions_;
};

// Starts the program from a short-lived middle process, so the program is
// nobody's child here and leaves no zombie behind when it ends; the middle
// process's exit status carries the reason a start failed.
int StartDetached(Spawn& spawn) {
  const pid_t middle = fork();
  if (middle < 0) return errno;
  if (middle == 0) {
    pid_t child = 0;
    _exit(spawn.Start(child));
  }
  const int status = WaitFor(middle);
  return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

}  // namespace

bool StartChild(const ChildStart& start) {
  Spawn spawn(start);
  int error = 0;
  if (start.wait) {
    pid_t child = 0;
    error = spawn.Start(child);
    if (error == 0) WaitFor(child);
  } else {
    error = StartDetached(spawn);
  }
  if (error != 0) SayNotStarted(start, error);
  return error == 0;
}

bool LaunchAssociated(const std::string& target, const std::string& workingFolder) {
  // The opener would take a name that starts with a dash for an option.
  const std::string asArgument = target.starts_with('-') ? "./" + target : target;
  return StartChild({kDesktopOpener, {asArgument}, workingFolder, false});
}

std::string AbsoluteName(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  return error ? name : absolute.string();
}

std::string FileTypeOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string type = path.substr(dot);
  return type.find('/') == std::string::npos ? type : std::string();
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool ProgramStartOf(const std::string& commandLine, bool wait, ChildStart& start) {
  std::vector<std::string> tokens;
  SplitCommandLine(commandLine, tokens, std::nullopt);
  if (tokens.empty()) return false;
  start = {};
  start.program = WithoutQuotes(tokens.front());
  // A program named with a folder is found from our folder, not from the
  // folder the child starts in; a bare name is looked up on the PATH.
  if (start.program.find('/') != std::string::npos) start.program = AbsoluteName(start.program);
  for (std::size_t i = 1; i < tokens.size(); ++i) start.arguments.push_back(WithoutQuotes(tokens[i]));
  start.workingFolder = FolderOf(start.program);
  start.wait = wait;
  return !start.program.empty();
}

}  // namespace rolvane::haskfen
