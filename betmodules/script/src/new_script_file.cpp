/*
 * Finds a free name for a new script, writes the template under it and explains why a typed name
 * cannot serve. The search only looks and reserves nothing, so the creating step opens the file
 * exclusively and fails if the name was taken in between. File system errors come back as results,
 * through error codes, not as exceptions from the status and remove calls.
 */
#include "new_script_file.h"

#include <cstdio>
#include <system_error>

namespace velmora {

namespace {

// Enough numbers for anyone's scripts; the search ends there.
constexpr int kLastScriptNumber = 9999;

}  // namespace

std::string NewScriptText(const std::string& betFn) {
  return "'Rolvane Script Betting file\n"
         "'Enter your betting subroutines below\n"
         "'You can use any names you want, and reference them from the\n"
         "'Betting System options page.\n"
         "'The Rolvane craps simulation object is RVState.\n"
         "\n"
         "Sub " +
         betFn +
         "\n"
         "\t'Enter your betting function code here\n"
         "End Sub\n"
         "\n";
}

std::optional<std::filesystem::path> FreeScriptFileName(const std::filesystem::path& folder) {
  for (int number = 1; number <= kLastScriptNumber; ++number) {
    char name[32];
    // Pads to at least two digits: 7 gives vbscript_07.vbs and 100 gives vbscript_100.vbs.
    std::snprintf(name, sizeof name, "vbscript_%02d.vbs", number);
    const std::filesystem::path candidate = folder / name;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    std::error_code error;
    // A name whose state cannot be told (no access) is not taken as free.
    if (std::filesystem::symlink_status(candidate, error).type() == std::filesystem::file_type::not_found) {
      return candidate;
    }
  }
  return std::nullopt;
}

bool CreateScriptFile(const std::filesystem::path& path, const std::string& betFn) {
  // "x": fails when the file exists, so nothing is ever written over.
  std::FILE* file = std::fopen(path.c_str(), "wx");
  if (file == nullptr) return false;
  const std::string text = NewScriptText(betFn);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Closing flushes buffered text, so a write error such as a full disk may show only here; both
  // results must be good.
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  // This call created the file, so a partly written one is removed again. A failed removal changes
  // nothing in the result.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

std::string MissingScriptFileText(const std::string& name) {
  // An empty name and one of only blanks or tabs both end up here, since neither has another
  // character to find.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    return "No script file is given.\r\n\r\nChoose an existing script file with 'Browse...', or create a new one "
           "with 'Edit file...'.";
  }
  std::error_code error;
  // A folder is refused too, because only a regular file passes.
  if (std::filesystem::is_regular_file(name, error)) return {};
  return "The script file does not exist:\r\n" + name +
         "\r\n\r\nChoose an existing script file with 'Browse...', or create a new one with 'Edit file...'.";
}

}  // namespace velmora
