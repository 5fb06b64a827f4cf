#include "program_launch.h"

#include "command_line_split.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace rolvane::haskfen {

namespace {

// The desktop's own opener, which looks up the program associated with an
// address or a document's type.
constexpr const char* kDesktopOpener = "xdg-open";

void SayNotStarted(const std::string& program, const QString& why) {
  std::fprintf(stderr, "haskfen: could not start %s: %s\n", program.c_str(), why.toLocal8Bit().constData());
}

}  // namespace

bool StartChild(const ChildStart& start) {
  QStringList arguments;
  for (const std::string& argument : start.arguments) arguments << QString::fromStdString(argument);
  const QString program = QString::fromStdString(start.program);
  const QString folder = QString::fromStdString(start.workingFolder);
  if (!start.wait) {
    if (QProcess::startDetached(program, arguments, folder)) return true;
    SayNotStarted(start.program, QStringLiteral("the program was not found or could not run"));
    return false;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  if (!process.waitForStarted(-1)) {
    SayNotStarted(start.program, process.errorString());
    return false;
  }
  process.waitForFinished(-1);
  return true;
}

bool LaunchAssociated(const std::string& target, const std::string& workingFolder) {
  return StartChild({kDesktopOpener, {target}, workingFolder, false});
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
  for (std::size_t i = 1; i < tokens.size(); ++i) start.arguments.push_back(WithoutQuotes(tokens[i]));
  start.workingFolder = FolderOf(start.program);
  start.wait = wait;
  return !start.program.empty();
}

}  // namespace rolvane::haskfen
