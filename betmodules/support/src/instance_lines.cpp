#include "module_support/instance_lines.h"

#include <datafile/data_file.h>

namespace module_support {

namespace {

// ReadTag's answers besides a tag number.
constexpr int kUnknownTag = -1;
constexpr int kNoTag = -2;  // no line with a colon: a bare line, or the input ran out

}  // namespace

bool ReadSettingLines(DataFile& file, const InstanceLinesFormat& format, std::string& error,
                      const SettingReader& readSetting) {
  if (!file.ExpectTag(format.headerTag)) {
    error = *file.ErrorText() != '\0'
                ? std::string(file.ErrorText())
                : "Expected tag '" + std::string(format.tags[format.headerTag]) + "', found '" + file.Line() + "'";
    return false;
  }
  for (;;) {
    const int tag = file.ReadTag();
    if (tag == kNoTag) {
      // The input ran out before the end tag: the settings are incomplete.
      if (file.IsExhausted()) {
        error = file.ErrorText();
        return false;
      }
      continue;  // a line without a colon
    }
    if (tag == kUnknownTag) {
      error = file.ErrorText();
      return false;
    }
    if (tag == format.endTag) return true;
    if (tag == format.versionTag) {
      int32_t version = format.settingsVersion;
      if (!file.ReadInt(version)) {
        error = file.ErrorText();
        return false;
      }
      if (version > format.settingsVersion) {
        error = "Unsupported " + std::string(format.kind) + " settings version in the line '" + file.Line() + "'";
        return false;
      }
    } else if (!readSetting(tag, error)) {
      return false;
    }
  }
}

void WriteInstanceLines(void* userData, WriteLineCallback writeLine, const char* const* tags,
                        const std::function<void(DataFile&)>& write) {
  DataFile file;
  file.OpenCallback(userData, writeLine, tags);
  file.SetScrambleOnWrite(false);
  write(file);
  file.Close();
}

bool ReadInstanceLines(void* userData, ReadLineCallback readLine, const char* const* tags,
                       const std::function<bool(DataFile&, std::string& error)>& read, std::string& error) {
  DataFile file;
  file.OpenReadCallback(userData, readLine, tags);
  // A value is read whole or refused, as the host's settings are: "12abc"
  // never stands for 12.
  file.SetWholeNumbersOnly(true);
  const bool loaded = read(file, error);
  file.Close();
  return loaded;
}

}  // namespace module_support
