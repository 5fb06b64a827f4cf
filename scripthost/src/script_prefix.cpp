/*
 * Builds, once, the VBScript text that is loaded ahead of a user's script. It joins six fixed
 * lines, which create the state object and declare the hook, with one Const line for each name in
 * the tables, whose value is the name's position in its table. ScriptSite loads the result first
 * and numbers its lines from the fixed kPrefixLines, so the text and that count must change
 * together.
 */
#include "script_prefix.h"

#include <tumblecore/tumblecore.h>

#include <iterator>
#include <string>

namespace orvalin {

namespace {

// Numbered as the engine's BetType.
constexpr const char* kBetTypes[] = {
    "BET_TYPE_PASS",      "BET_TYPE_DONT_PASS", "BET_TYPE_ODDS",     "BET_TYPE_LAY_ODDS", "BET_TYPE_COME",
    "BET_TYPE_DONT_COME", "BET_TYPE_PLACE",     "BET_TYPE_BUY",      "BET_TYPE_LAY",      "BET_TYPE_FIELD",
    "BET_TYPE_BIG_68",    "BET_TYPE_HARDWAY",   "BET_TYPE_ANY_SEVEN", "BET_TYPE_ANY_CRAPS", "BET_TYPE_CRAPS_2",
    "BET_TYPE_CRAPS_3",   "BET_TYPE_CRAPS_12",  "BET_TYPE_YO_11",    "BET_TYPE_HOP"};

// Die orientations 0..23 named by top and left face.
constexpr const char* kDieSetsByLeft[] = {
    "DIE_SET_T1_L2", "DIE_SET_T1_L3", "DIE_SET_T1_L5", "DIE_SET_T1_L4", "DIE_SET_T2_L1", "DIE_SET_T2_L4",
    "DIE_SET_T2_L6", "DIE_SET_T2_L3", "DIE_SET_T3_L1", "DIE_SET_T3_L2", "DIE_SET_T3_L6", "DIE_SET_T3_L5",
    "DIE_SET_T4_L1", "DIE_SET_T4_L5", "DIE_SET_T4_L6", "DIE_SET_T4_L2", "DIE_SET_T5_L1", "DIE_SET_T5_L3",
    "DIE_SET_T5_L6", "DIE_SET_T5_L4", "DIE_SET_T6_L2", "DIE_SET_T6_L4", "DIE_SET_T6_L5", "DIE_SET_T6_L3"};

// The same orientations named by top and front face.
constexpr const char* kDieSetsByFront[] = {
    "DIE_SET_T1_F3", "DIE_SET_T1_F5", "DIE_SET_T1_F4", "DIE_SET_T1_F2", "DIE_SET_T2_F4", "DIE_SET_T2_F6",
    "DIE_SET_T2_F3", "DIE_SET_T2_F1", "DIE_SET_T3_F2", "DIE_SET_T3_F6", "DIE_SET_T3_F5", "DIE_SET_T3_F1",
    "DIE_SET_T4_F5", "DIE_SET_T4_F6", "DIE_SET_T4_F2", "DIE_SET_T4_F1", "DIE_SET_T5_F3", "DIE_SET_T5_F6",
    "DIE_SET_T5_F4", "DIE_SET_T5_F1", "DIE_SET_T6_F4", "DIE_SET_T6_F5", "DIE_SET_T6_F3", "DIE_SET_T6_F2"};

// The order is the value: SRR_ROLL_TYPE_RANDOM stands third and so becomes 2. Reordering the names
// would silently change what scripts pass.
constexpr const char* kSrrRollTypes[] = {"SRR_ROLL_TYPE_MIN", "SRR_ROLL_TYPE_MAX", "SRR_ROLL_TYPE_RANDOM"};

constexpr const char* kThrowStyles[] = {"ROLL_RANDOM", "ROLL_PROTEST", "ROLL_SRR"};

// A script numbers these constants by position: each list names every value
// of its engine enumeration, so a value added there without its name here
// does not build.
constexpr std::size_t kDieOrientations = 24;
static_assert(std::size(kBetTypes) == BET_TYPE_COUNT, "one constant for each bet type");
static_assert(std::size(kDieSetsByLeft) == kDieOrientations && std::size(kDieSetsByFront) == kDieOrientations,
              "one constant for each die orientation");
// This enumeration and the next are measured by their last value plus one: SRR_ROLL_RANDOM must be
// 2 for the three names above.
static_assert(std::size(kSrrRollTypes) == SRR_ROLL_RANDOM + 1, "one constant for each SRR roll type");
static_assert(std::size(kThrowStyles) == THROW_SRR + 1, "one constant for each throw style");

// N is deduced from the array itself, so a table's length is never passed separately. For
// kThrowStyles the last of the three lines reads "Const ROLL_SRR = 2".
template <std::size_t N>
void AppendNumbered(std::string& text, const char* const (&names)[N]) {
  for (std::size_t value = 0; value < N; ++value) {
    text += "Const ";
    text += names[value];
    text += " = ";
    text += std::to_string(value);
    text += '\n';
  }
}

// The line count is 6 fixed lines plus 19 + 24 + 24 + 3 + 3 constants, which makes the 79 of
// kPrefixLines. One more line here without raising that number would shift the user's first line
// away from 1. The Set line runs while the prefix loads, so the state object's ProgId must be
// registered before that, and the hook can then rely on RVState.
std::string BuildPrefix() {
  std::string text =
      "' This code is the automatic prefix code for the Rolvane Script Betting Module.\n"
      "' This is where the COM Object for the state info is stored\n"
      "Set RVState = CreateObject( \"RVBetScriptCM.RVBetScriptCOM.1\" )\n"
      "Sub SetRVState_( state )\n"
      "RVState.RVState = state\n"
      "End Sub\n";
  AppendNumbered(text, kBetTypes);
  AppendNumbered(text, kDieSetsByLeft);
  AppendNumbered(text, kDieSetsByFront);
  AppendNumbered(text, kSrrRollTypes);
  AppendNumbered(text, kThrowStyles);
  return text;
}

}  // namespace

// The static string is built on the first call, and C++ makes that initialization safe between
// threads. It is never changed afterwards, so the returned view stays valid.
std::string_view ScriptPrefix() {
  static const std::string prefix = BuildPrefix();
  return prefix;
}

}  // namespace orvalin
