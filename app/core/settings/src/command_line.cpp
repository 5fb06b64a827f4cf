/*
 * Program arguments become settings lines here and go through the same reader as a settings file.
 * The arguments are joined into one text, cut into items at '#' and '!', and closed with an end
 * line before ReadSettings takes them. A quote left open stops the load before any setting
 * changes.
 */
#include "settings/command_line.h"

#include <datafile/data_file.h>

#include "settings/rolvane_options.h"
#include "settings/settings_tags.h"

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

}  // namespace

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return Trim(text);
}

std::vector<std::string> SplitCommandLineItems(const std::string& text, std::string* error) {
  std::vector<std::string> items;
  std::string item;
  char quote = 0;  // the quote character of the open pair, 0 outside quotes
  std::size_t itemStart = 0;
  // Trimming comes after the quotes are removed, so blanks at the ends of a quoted item are lost
  // too, and "##" adds no item.
  auto finishItem = [&] {
    std::string trimmed = Trim(item);
    if (!trimmed.empty()) items.push_back(std::move(trimmed));
    item.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (quote) {
      if (c == '\\' && (IsQuote(next) || next == '\\')) {
        item += next;
        ++i;
      } else if (c == quote) {
        quote = 0;
      } else {
        item += c;
      }
    } else if (c == '\\' && IsQuote(next)) {
      // An escaped quote outside quotes is an ordinary character.
      item += c;
      item += next;
      ++i;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == '#' || c == '!') {
      finishItem();
      // Serves only the error text: in a: 1#b: "x the '#' is at index 4, so the message starts at
      // 5 and names b: "x.
      itemStart = i + 1;
    } else {
      item += c;
    }
  }
  // On success error is left untouched, so a caller that tests it must pass in an empty string.
  if (quote && error) {
    // Every later item would be taken into this one's value.
    constexpr std::size_t kEchoLength = 80;
    std::string named = Trim(text.substr(itemStart));
    if (named.size() > kEchoLength) named = named.substr(0, kEchoLength) + "...";
    *error = "Unterminated quote in the command-line item: " + named;
  }
  finishItem();
  return items;
}

bool RolvaneOptions::LoadCommandLine(const std::string& commandLineText) {
  lastError.clear();
  warnings.clear();
  std::string splitError;
  std::vector<std::string> items = SplitCommandLineItems(commandLineText, &splitError);
  if (!splitError.empty()) return Fail(splitError);
  if (items.empty()) return true;
  // The end line makes the read stop when the items are used up.
  items.push_back(std::string(kSettingsTags[TagNumber(SettingsTag::kRolvaneEnd)]) + ":");
  // The pointers are taken after the last push_back, because growing items could move its strings
  // and leave them dangling.
  std::vector<const char*> lines;
  for (const std::string& item : items) lines.push_back(item.c_str());
  lines.push_back(nullptr);

  DataFile file;
  file.OpenLines(lines.data(), kSettingsTags);
  return ReadSettings(file, false);
}
