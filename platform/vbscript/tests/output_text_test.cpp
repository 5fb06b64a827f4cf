// Script text as it leaves the interpreter: whole, and UTF-8.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct TextCase {
    const char* name;
    std::string scriptText;  // as a string holds it
    std::string utf8;
};

class OutputTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(OutputTextTest, IsWholeUtf8) { EXPECT_EQ(vbs::outputText(GetParam().scriptText), GetParam().utf8); }

const std::string kNulSymbol = "\xE2\x90\x80";
const std::string kReplacement = "\xEF\xBF\xBD";
// The halves of U+1F600 as ChrW makes them, each a character of its own.
const std::string kHigh = "\xED\xA0\xBD";
const std::string kLow = "\xED\xB8\x80";

const TextCase kTexts[] = {
    {"PlainTextStays", "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80", "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"NulIsShownAndTheRestKept", std::string("a\0b\0", 4), "a" + kNulSymbol + "b" + kNulSymbol},
    {"LoneHighHalf", "x\xED\xA0\x80y", "x" + kReplacement + "y"},
    {"HighHalfAtTheEnd", "x" + kHigh, "x" + kReplacement},
    {"LoneLowHalf", kLow + "y", kReplacement + "y"},
    {"PairIsItsCharacter", kHigh + kLow, "\xF0\x9F\x98\x80"},
    {"HalvesTheWrongWayRound", kLow + kHigh, kReplacement + kReplacement},
    {"HighHalfBeforeAnotherCharacter", kHigh + "\xC3\xA9", kReplacement + "\xC3\xA9"},
    {"ByteOfAnotherCodePage", "caf\xE9!", "caf" + kReplacement + "!"},
    {"CutSequence", "ab\xE2\x82", "ab" + kReplacement + kReplacement},
    {"OverlongForm", "\xC0\xAF", kReplacement + kReplacement},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
};
INSTANTIATE_TEST_SUITE_P(Texts, OutputTextTest, ::testing::ValuesIn(kTexts), vbs::testing::caseName<TextCase>);

// Errors and MsgBox prompts reach the host in that form already.
TEST(OutputText, ErrorsAndPromptsLeaveWhole) {
    const auto r = vbs::testing::run(
        "MsgBox \"m\" & Chr(0) & ChrW(&HD800)\nErr.Raise 5, , \"x\" & Chr(0) & \"y\" & ChrW(&HDC00)");
    EXPECT_EQ(r.output, "m" + kNulSymbol + kReplacement);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].description, "x" + kNulSymbol + "y" + kReplacement);
}

}  // namespace
