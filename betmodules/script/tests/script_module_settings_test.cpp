// A script system's instance settings through the host's line callbacks.
#include "bet_script.h"

#include <module_support/module_entries.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmora {

namespace {

// The input of a load. "next" is the line to hand out next and stops at the end of the list, while
// "calls" goes on counting reads past the end, so a test can tell whether a load gave up.
struct LineSource {
  std::vector<std::string> lines;
  std::size_t next = 0;
  int calls = 0;
};

// Hands out the lines one by one, then empty lines: the host's reader at
// the end of its input.
int32_t ReadFromSource(void* user, char* buffer, int32_t size) {
  auto& source = *static_cast<LineSource*>(user);
  ++source.calls;
  const std::string line = source.next < source.lines.size() ? source.lines[source.next] : "";
  // A buffer too small for the line and its terminating zero is refused with 0, and the line is
  // not used up: a caller that comes back with a larger buffer gets the same line again.
  if (static_cast<int32_t>(line.size()) + 1 > size) return 0;
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  if (source.next < source.lines.size()) ++source.next;
  return 1;
}

// Keeps a copy of the line, so the list stays valid whatever the module does with its own buffer
// after the call.
int32_t WriteToLines(void* user, const char* line) {
  static_cast<std::vector<std::string>*>(user)->push_back(line);
  return 1;
}

std::string LoadError() {
  char buffer[400];
  RVBetSystemLoadError(buffer, sizeof buffer);
  return buffer;
}

// Names that are not set are saved with an empty value, so the block has the same nine lines for
// any system. The closing tag is "flat_bet_end:" although the header is "script_bet:"; saved
// settings depend on that pair.
TEST(ScriptModuleSettingsTest, SavedLinesComeInTheirOrderAndLoadBack) {
  BetSystem system{};
  RVBetSystemInstNew(&system);
  BetScript& script = *static_cast<BetScript*>(system.instance);
  script.scriptFile = "/home/ann/bets/press 100%.vbs";
  script.betFn = "Bet";
  script.simStartFn = "StartRun";
  script.walkupEndFn = "HandOver";
  std::vector<std::string> lines;
  ASSERT_EQ(RVBetSystemInstSave(&system, &lines, WriteToLines), 1);
  const std::vector<std::string> expected = {
      "script_bet:",         "version: 1",      "script_file: /home/ann/bets/press 100%.vbs",
      "bet_fn: Bet",         "walkup_start_fn: ", "walkup_end_fn: HandOver",
      "sim_start_fn: StartRun", "sim_end_fn: ",  "flat_bet_end:"};
  EXPECT_EQ(lines, expected);

  // The saved lines are fed straight back into a system without an instance. The load creates one,
  // so both systems have to be deleted at the end.
  BetSystem loaded{};
  LineSource source{lines};
  ASSERT_EQ(RVBetSystemInstLoad(&loaded, &source, ReadFromSource), 1) << LoadError();
  const BetScript& copy = *static_cast<BetScript*>(loaded.instance);
  EXPECT_EQ(copy.scriptFile, script.scriptFile);
  EXPECT_EQ(copy.betFn, "Bet");
  EXPECT_EQ(copy.simStartFn, "StartRun");
  EXPECT_EQ(copy.simEndFn, "");
  EXPECT_EQ(copy.walkupStartFn, "");
  EXPECT_EQ(copy.walkupEndFn, "HandOver");
  RVBetSystemInstDel(&loaded);
  RVBetSystemInstDel(&system);
}

// Blanks are skipped after the colon but kept inside a value, as in "a b.vbs". A line without a
// tag and a second header are passed over, and a block without a version line is accepted.
TEST(ScriptModuleSettingsTest, TagsComeInAnyOrderWithBlanksAndTabsSkipped) {
  LineSource source{{"script_bet:", "sim_end_fn:\t  Finish", "bet_fn:Bet", "not a tag line", "script_bet:",
                     "script_file:   a b.vbs", "flat_bet_end:", "bet_fn: never read"}};
  BetSystem system{};
  ASSERT_EQ(RVBetSystemInstLoad(&system, &source, ReadFromSource), 1) << LoadError();
  const BetScript& script = *static_cast<BetScript*>(system.instance);
  EXPECT_EQ(script.simEndFn, "Finish");
  EXPECT_EQ(script.betFn, "Bet");
  EXPECT_EQ(script.scriptFile, "a b.vbs");
  // Seven of the eight lines are used. The one after the end tag stays with the host, whose own
  // settings may follow there.
  EXPECT_EQ(source.next, 7u) << "the end tag ends the load";
  RVBetSystemInstDel(&system);
}

TEST(ScriptModuleSettingsTest, DamagedSettingsFailWithoutAnInstance) {
  const std::vector<std::vector<std::string>> damaged = {
      {"flat_bet:", "flat_bet_end:"},                       // another module's header
      {"script_bet:", "version: 2", "flat_bet_end:"},       // a newer version
      {"script_bet:", "version: 1x", "flat_bet_end:"},      // a version that is not wholly a number
      {"script_bet:", "version:", "flat_bet_end:"},         // no version at all
      {"script_bet:", "bet_amount: 5", "flat_bet_end:"},    // a tag outside the table
      {"script_bet:", "bet_fn: Bet"},                       // the input ends before the end tag
      {},
  };
  for (const std::vector<std::string>& lines : damaged) {
    LineSource source{lines};
    BetSystem system{};
    // The pointer starts as a value that is not null and must never be followed, so the null found
    // afterwards was put there by the failed load.
    system.instance = reinterpret_cast<void*>(1);
    EXPECT_EQ(RVBetSystemInstLoad(&system, &source, ReadFromSource), 0) << testing::PrintToString(lines);
    EXPECT_EQ(system.instance, nullptr);
    EXPECT_NE(LoadError(), "") << testing::PrintToString(lines);
    // At its end the source hands out empty lines and reports success, so the load cannot wait for
    // a failed read; it has to give up by itself.
    EXPECT_LT(source.calls, 200) << "the load returns instead of waiting for more lines";
  }
}

// With its tag the line has 1413 characters. A refused read leaves the source at the same line, so
// the load can ask again with a larger buffer and lose nothing.
TEST(ScriptModuleSettingsTest, AValueLongerThanTheFirstBufferIsReadWhole) {
  const std::string longPath(1400, 'p');
  LineSource source{{"script_bet:", "script_file: " + longPath, "flat_bet_end:"}};
  BetSystem system{};
  ASSERT_EQ(RVBetSystemInstLoad(&system, &source, ReadFromSource), 1) << LoadError();
  EXPECT_EQ(static_cast<BetScript*>(system.instance)->scriptFile, longPath);
  RVBetSystemInstDel(&system);
}

}  // namespace

}  // namespace velmora
