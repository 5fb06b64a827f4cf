// Damaged instance settings fail the load with a message that names the
// reason and, for a bad value, the line; they never leave a half-read system.
#include "flat_bet_io.h"
#include "flat_bet_test_support.h"

#include <module_support/module_entries.h>

#include <gtest/gtest.h>

namespace pondrel {

namespace {

// Feeds damaged settings, line by line, to the load and compares the whole error text. Each row
// runs twice: once through LoadFlatBet, which hands the message back directly, and once through
// RVBetSystemInstLoad, which keeps it for RVBetSystemLoadError to return. That kept message
// outlives the call, so a further test checks that a successful load clears it. The last test
// covers a load that is given no reader.
struct LoadErrorCase {
  const char* what;
  std::vector<std::string> lines;
  const char* error;
};

// Most rows hold the header, one bad line and the end tag, so the message can come from that line
// alone. Tag errors name the text before the colon, or the whole line if it has none; value errors
// quote the full line. Both ends of a range are tried where they matter: for the hop dice, 0 and 7
// fall just outside [1, 6]. When a range changes, its rows and their messages must change with it.
const LoadErrorCase kLoadErrorCases[] = {
    {"no header", {"version: 1", "flat_bet_end:"}, "Expected tag 'flat_bet', found 'version'"},
    {"a first line without a colon", {"flat bet", "flat_bet_end:"}, "Expected tag 'flat_bet', found 'flat bet'"},
    {"no lines at all", {}, "Premature end of file"},
    {"an input that ends before the end tag", {"flat_bet:", "point: 8"}, "Premature end of file"},
    {"a tag outside the table", {"flat_bet:", "bet_colour: 3", "flat_bet_end:"}, "unrecognized tag name: bet_colour"},
    {"a newer version", {"flat_bet:", "version: 2", "flat_bet_end:"},
     "Unsupported flat bet settings version in the line 'version: 2'"},
    {"hop die above 6", {"flat_bet:", "die_1: 7", "flat_bet_end:"}, "Data out of range [1, 6] in the line 'die_1: 7'"},
    {"hop die below 1", {"flat_bet:", "die_2: 0", "flat_bet_end:"}, "Data out of range [1, 6] in the line 'die_2: 0'"},
    {"bet type past hop", {"flat_bet:", "bet_type: 19", "flat_bet_end:"},
     "Data out of range [0, 18] in the line 'bet_type: 19'"},
    {"negative bet type", {"flat_bet:", "bet_type: -1", "flat_bet_end:"},
     "Data out of range [0, 18] in the line 'bet_type: -1'"},
    {"point above 12", {"flat_bet:", "point: 13", "flat_bet_end:"}, "Data out of range [2, 12] in the line 'point: 13'"},
    {"point below 2", {"flat_bet:", "point: 1", "flat_bet_end:"}, "Data out of range [2, 12] in the line 'point: 1'"},
    {"come-out roll type past random", {"flat_bet:", "srr_come_out: 3", "flat_bet_end:"},
     "Data out of range [0, 2] in the line 'srr_come_out: 3'"},
    {"negative point roll type", {"flat_bet:", "srr_point: -1", "flat_bet_end:"},
     "Data out of range [0, 2] in the line 'srr_point: -1'"},
    {"single-set orientation past 23", {"flat_bet:", "single_left: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'single_left: 24'"},
    {"come-out orientation", {"flat_bet:", "come_out_right: 99", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'come_out_right: 99'"},
    {"4/10 orientation", {"flat_bet:", "point_410_left: -1", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_410_left: -1'"},
    {"5/9 orientation", {"flat_bet:", "point_59_right: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_59_right: 24'"},
    {"6/8 orientation", {"flat_bet:", "point_68_left: 100000", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_68_left: 100000'"},
    {"single-set right orientation", {"flat_bet:", "single_right: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'single_right: 24'"},
    {"come-out left orientation", {"flat_bet:", "come_out_left: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'come_out_left: 24'"},
    {"4/10 right orientation", {"flat_bet:", "point_410_right: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_410_right: 24'"},
    {"5/9 left orientation", {"flat_bet:", "point_59_left: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_59_left: 24'"},
    {"6/8 right orientation", {"flat_bet:", "point_68_right: 24", "flat_bet_end:"},
     "Data out of range [0, 23] in the line 'point_68_right: 24'"},
    // A value is one number or nothing of use: never the number it starts with.
    {"an amount in words", {"flat_bet:", "bet_amount: lots", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'bet_amount: lots'"},
    {"an amount with letters after it", {"flat_bet:", "bet_amount: 12abc", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'bet_amount: 12abc'"},
    {"an amount with a comment", {"flat_bet:", "max_bets: 3 # three", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'max_bets: 3 # three'"},
    {"an exponent", {"flat_bet:", "bet_odds: 1e3", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'bet_odds: 1e3'"},
    {"an empty value", {"flat_bet:", "point:", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'point:'"},
    {"a flag in words", {"flat_bet:", "bet_always: yes", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'bet_always: yes'"},
    {"an empty flag", {"flat_bet:", "use_single_set:", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'use_single_set:'"},
    {"a version with letters after it", {"flat_bet:", "version: 1b", "flat_bet_end:"},
     "Data not an integer (digits only) in the line 'version: 1b'"},
};

// Gives a failing row its description in the test output; GoogleTest looks for it in the namespace
// of LoadErrorCase.
void PrintTo(const LoadErrorCase& c, std::ostream* out) { *out << c.what; }

class FlatBetLoadErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(FlatBetLoadErrorTest, FailsWithItsMessage) {
  const LoadErrorCase& c = GetParam();
  LineSource source(c.lines);
  RVFlatBet bet;
  std::string error;
  // The source is passed as the reader's handle and LineSource::Read as the function that fetches
  // the next line from it.
  EXPECT_FALSE(LoadFlatBet(bet, &source, LineSource::Read, error));
  EXPECT_EQ(error, c.error);
  // A reader at its end answers empty lines for ever; the load must not keep asking.
  EXPECT_LE(source.callsPastTheEnd, 1);
}

// The entry leaves no instance behind and keeps the message for the host.
TEST_P(FlatBetLoadErrorTest, InstLoadLeavesNoInstance) {
  const LoadErrorCase& c = GetParam();
  LineSource source(c.lines);
  BetSystem system{};
  EXPECT_EQ(RVBetSystemInstLoad(&system, &source, LineSource::Read), 0);
  // A caller may take a non-null instance for a loaded system, so a failed load must leave this
  // null.
  EXPECT_EQ(system.instance, nullptr);

  // Longer than any message in the table, so the comparison below sees the full text and not a cut
  // one.
  char message[300];
  const int32_t length = RVBetSystemLoadError(message, sizeof message);
  EXPECT_STREQ(message, c.error);
  // The length leaves out the closing null, as the description entry's does.
  EXPECT_EQ(length, static_cast<int32_t>(std::string(c.error).size()));
}

INSTANTIATE_TEST_SUITE_P(DamagedSettings, FlatBetLoadErrorTest, ::testing::ValuesIn(kLoadErrorCases));

// A plain test beside the table-driven ones: it runs once and takes no row.
TEST(FlatBetLoadErrorTest, ASuccessfulLoadClearsTheLastError) {
  // Fails on purpose, so that there is a message to clear; 9 lies outside the die range of 1 to 6.
  LineSource bad({"flat_bet:", "die_1: 9", "flat_bet_end:"});
  BetSystem system{};
  ASSERT_EQ(RVBetSystemInstLoad(&system, &bad, LineSource::Read), 0);

  // A header followed directly by the end tag is a complete input, so no setting is required.
  LineSource good({"flat_bet:", "flat_bet_end:"});
  ASSERT_EQ(RVBetSystemInstLoad(&system, &good, LineSource::Read), 1);
  // Filled beforehand to show that the entry writes an empty string and does not just answer 0.
  char message[300] = "unchanged";
  EXPECT_EQ(RVBetSystemLoadError(message, sizeof message), 0);
  EXPECT_STREQ(message, "");
  // The good load created an instance that has to be released here; the failed one left none.
  RVBetSystemInstDel(&system);
}

// A failed load always says why: LoadError answering 0 would tell the host it succeeded.
TEST(FlatBetLoadErrorTest, ALoadWithoutALineReaderFailsWithAReason) {
  BetSystem system{};
  EXPECT_EQ(RVBetSystemInstLoad(&system, nullptr, nullptr), 0);
  EXPECT_EQ(system.instance, nullptr);
  char message[300];
  // The length must be above 0, because that is what separates a failure from a success for a
  // caller that reads only this answer.
  EXPECT_GT(RVBetSystemLoadError(message, sizeof message), 0);
  EXPECT_STREQ(message, "No line reader for the flat bet settings");
}

}  // namespace

}  // namespace pondrel
