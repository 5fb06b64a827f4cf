// A betting system's instance lines: the block a module writes into the
// host's settings file and reads back from it through the line callbacks.
// The block starts with a header tag, may hold a version line, and ends with
// an end tag; the lines between are the module's own settings.
#ifndef ROLVANE_MODULE_SUPPORT_INSTANCE_LINES_H
#define ROLVANE_MODULE_SUPPORT_INSTANCE_LINES_H

#include <rolvane/line_callbacks.h>

#include <cstdint>
#include <functional>
#include <string>

class DataFile;

namespace module_support {

struct InstanceLinesFormat {
  const char* const* tags;  // the module's tag table
  int headerTag;
  int versionTag;
  int endTag;
  int32_t settingsVersion;  // the newest version this module reads
  const char* kind;         // names the settings in load errors, as "flat bet"
};

// Stores the setting of one line; false with `error` set when it is damaged.
using SettingReader = std::function<bool(int tag, std::string& error)>;

// Reads a block from `file`: the header first, then lines up to the end tag,
// handing every other tag but the version to `readSetting`. False with
// `error` naming the reason (and the line) when the header is missing, a tag
// is unknown, the version is newer than ours, a setting is damaged or the
// input ends before the end tag.
bool ReadSettingLines(DataFile& file, const InstanceLinesFormat& format, std::string& error,
                      const SettingReader& readSetting);

// Opens a DataFile on the host's writer and lets `write` fill it. Always
// plain: whether the lines are scrambled in the settings file is the host's
// choice.
void WriteInstanceLines(void* userData, WriteLineCallback writeLine, const char* const* tags,
                        const std::function<void(DataFile&)>& write);

// Opens a DataFile on the host's reader and answers what `read` answers.
bool ReadInstanceLines(void* userData, ReadLineCallback readLine, const char* const* tags,
                       const std::function<bool(DataFile&, std::string& error)>& read, std::string& error);

}  // namespace module_support

#endif
