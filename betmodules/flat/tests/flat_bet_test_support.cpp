/*
 * Keeps settings lines in memory, so that saving and loading can be tested without a file. Lines
 * saved into a LineSink can be handed to a LineSource, which gives them back one per successful
 * call and counts the calls. The remaining functions supply a system to send through this round
 * trip and compare it with what comes back.
 */
#include "flat_bet_test_support.h"

#include "flat_bet_io.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pondrel {

int LineSink::Write(void* sink, const char* line) {
  static_cast<LineSink*>(sink)->lines.emplace_back(line);
  return 1;
}

int LineSource::Read(void* userData, char* buffer, int bufferSize) {
  auto& source = *static_cast<LineSource*>(userData);
  ++source.calls;
  // The end is not reported by the return value, since 0 already means that the buffer is too
  // small. A reader has to stop at its own end tag, and the counter shows whether it did.
  if (source.next >= source.lines.size()) {
    ++source.callsPastTheEnd;
    buffer[0] = '\0';
    return 1;
  }
  const std::string& line = source.lines[source.next];
  // The terminating zero needs room too: 9 characters fit into a buffer of 10, but 10 do not.
  // `next` stays put, so the same line is offered again.
  if (static_cast<int>(line.size()) >= bufferSize) return 0;
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  ++source.next;
  return 1;
}

std::vector<std::string> SavedLines(const RVFlatBet& bet) {
  LineSink sink;
  SaveFlatBet(bet, &sink, LineSink::Write);
  return sink.lines;
}

// The ten orientations all differ, so mixing up two sides or two phases cannot go unnoticed.
RVFlatBet NonDefaultFlatBet() {
  RVFlatBet bet;
  bet.bet_type = BET_HOP;
  bet.bet_amount = 25;
  bet.bet_odds = 40;
  bet.point = 9;
  bet.single_left = 1;
  bet.single_right = 2;
  bet.come_out_left = 3;
  bet.come_out_right = 4;
  bet.point_410_left = 5;
  bet.point_410_right = 6;
  bet.point_59_left = 7;
  bet.point_59_right = 8;
  bet.point_68_left = 22;
  bet.point_68_right = 23;
  bet.use_single_set = true;
  bet.working_on_come_out = true;
  bet.bet_always = true;
  bet.srr_come_out = SRR_ROLL_RANDOM;
  bet.srr_point = SRR_ROLL_MINIMUM;
  bet.max_bets = 3;
  bet.die_1 = 2;
  bet.die_2 = 6;
  return bet;
}

void ExpectSameSettings(const RVFlatBet& expected, const RVFlatBet& actual) {
  EXPECT_EQ(actual.bet_type, expected.bet_type);
  EXPECT_EQ(actual.bet_amount, expected.bet_amount);
  EXPECT_EQ(actual.bet_odds, expected.bet_odds);
  EXPECT_EQ(actual.point, expected.point);
  // Five phases with two sides each make ten slots, one for each stored orientation.
  for (int phase = 0; phase <= 4; ++phase) {
    EXPECT_EQ(actual.DiceSetSlot(phase, true), expected.DiceSetSlot(phase, true)) << "phase " << phase;
    EXPECT_EQ(actual.DiceSetSlot(phase, false), expected.DiceSetSlot(phase, false)) << "phase " << phase;
  }
  EXPECT_EQ(actual.use_single_set, expected.use_single_set);
  EXPECT_EQ(actual.working_on_come_out, expected.working_on_come_out);
  EXPECT_EQ(actual.bet_always, expected.bet_always);
  EXPECT_EQ(actual.srr_come_out, expected.srr_come_out);
  EXPECT_EQ(actual.srr_point, expected.srr_point);
  EXPECT_EQ(actual.max_bets, expected.max_bets);
  EXPECT_EQ(actual.die_1, expected.die_1);
  EXPECT_EQ(actual.die_2, expected.die_2);
}

}  // namespace pondrel
