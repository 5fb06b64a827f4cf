#include "handheld_sync/windows_text.h"

#include <gtest/gtest.h>

using rolvane::handheld::TextFromWindows;

namespace {

TEST(TextFromWindows, Utf8StandsAndAnythingElseIsTheWindowsCodePage) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"Bob", "Bob"},
      {"", ""},
      {"Jos\u00e9 \u20ac", "Jos\u00e9 \u20ac"},       // UTF-8 as it is
      {"Jos\xe9", "Jos\u00e9"},                       // é in the code page
      {"\x80 \x93q\x94 \x8a", "\u20ac \u201cq\u201d \u0160"},  // the code page's own 0x80..0x9F
      {"Jos\xc3", "Jos\u00c3"},                       // a UTF-8 sequence cut short is no UTF-8
      {"\xc3\xa9\xe9", "\u00c3\u00a9\u00e9"},         // one stray byte makes the whole text the code page
  };
  for (const auto& c : cases) EXPECT_EQ(TextFromWindows(c.bytes), c.text) << c.bytes;
}

}  // namespace
