// The scrambled line format, checked against an encoding made by hand, so a
// changed key or digit order (which would orphan every saved file) shows up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "datafile/data_file.h"
#include "test_helpers.h"

namespace {

// The key every deliverable shares, spelled out independently of the library.
constexpr char kKey[] = "rOlVaNe-DiCe-KeY-2024-Tag-File-Lines";

std::string EncodeByHand(const std::string& line) {
    std::string hex;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X",
                      static_cast<unsigned char>(line[i]) ^ static_cast<unsigned char>(kKey[i % 36]));
        hex += pair;
    }
    return hex;
}

std::vector<std::string> WriteScrambled(const std::vector<std::string>& lines) {
    LineSink sink;
    DataFile file;
    file.OpenCallback(&sink, &LineSink::Append, test_tags::kTable);
    for (const std::string& line : lines) file.WriteLine(line.c_str());
    return sink.lines;
}

TEST(Scramble, KnownLineHasTheHandMadeHexText) {
    // 't' 0x74 ^ 'r' 0x72 = 0x06, 'a' 0x61 ^ 'O' 0x4F = 0x2E, ...
    EXPECT_EQ(WriteScrambled({"table_min: 30"}), std::vector<std::string>{"062E0E3A041108442A5363561D"});
    EXPECT_EQ(EncodeByHand("table_min: 30"), "062E0E3A041108442A5363561D");
}

TEST(Scramble, KeyRepeatsAfter36BytesAndRestartsOnEveryLine) {
    const std::string line(40, 'x');
    const std::string expected = EncodeByHand(line);
    const auto written = WriteScrambled({line, line});
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], expected);
    EXPECT_EQ(written[1], expected);
    EXPECT_EQ(written[0].size(), 80u);
    EXPECT_EQ(written[0].substr(72, 8), written[0].substr(0, 8));
    EXPECT_EQ(written[0].find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(Scramble, ScrambledAndPlainFormsReadBackAsTheSameText) {
    const std::string plain = "name: A line of some length, with: colons and 123 digits";
    LineArray lines({EncodeByHand(plain), plain});
    DataFile file;
    file.OpenLines(lines.data(), test_tags::kTable);
    ASSERT_TRUE(file.ReadLine());
    EXPECT_STREQ(file.Line(), plain.c_str());
    ASSERT_TRUE(file.ReadLine());
    EXPECT_STREQ(file.Line(), plain.c_str());
}

TEST(Scramble, HexDigitValueKnowsOnlyUpperCaseDigits) {
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15},
                                          {'a', 0}, {'f', 0}, {'G', 0},  {':', 0}};
    for (const auto& [digit, value] : cases) EXPECT_EQ(DataFile::HexDigitValue(digit), value) << digit;
}

struct DecodeCase {
    const char* stored;
    std::string decoded;
};

class ScrambledLineDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ScrambledLineDecoding, FollowsThePairRules) {
    LineArray lines({GetParam().stored});
    DataFile file;
    file.OpenLines(lines.data(), test_tags::kTable);
    ASSERT_TRUE(file.ReadLine());
    EXPECT_EQ(std::string(file.Line()), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrambledLineDecoding,
    ::testing::Values(
        // An odd last digit takes a low half of 0: 0x70 ^ 'r' 0x72.
        DecodeCase{"7", std::string(1, '\x02')},
        // A character outside the digit table counts as 0: 0x00 ^ 'r'.
        DecodeCase{"0g", "r"},
        // Trailing line ends from a line array are not decoded into bytes.
        DecodeCase{"13\r\n", "a"},
        // A plain line that begins with a digit and has no colon is taken for
        // scrambled: "1a" = 0x10 ^ 'r' = 'b', "bc" = 0x00 ^ 'O' = 'O'.
        DecodeCase{"1abc", "bO"}));

}  // namespace
