// The fixed prefix: its line count and the constants it declares.
#include "script_prefix.h"
#include "state_object.h"

#include <gtest/gtest.h>
#include <vbscript/vbscript.h>

#include <algorithm>
#include <string>

namespace {

TEST(ScriptPrefixTest, SeventyNineLinesEachEndedByALineFeed) {
  const std::string_view prefix = orvalin::ScriptPrefix();
  EXPECT_EQ(std::count(prefix.begin(), prefix.end(), '\n'), 79);
  EXPECT_EQ(orvalin::kPrefixLines, 79);  // script line numbers are shifted by it
  // Without this last line feed the user's first line would run on from the last constant.
  EXPECT_EQ(prefix.back(), '\n');
  EXPECT_EQ(prefix.find('\r'), std::string_view::npos);
  EXPECT_TRUE(prefix.starts_with(
      "' This code is the automatic prefix code for the Rolvane Script Betting Module.\n"
      "' This is where the COM Object for the state info is stored\n"
      "Set RVState = CreateObject( \"RVBetScriptCM.RVBetScriptCOM.1\" )\n"
      "Sub SetRVState_( state )\n"
      "RVState.RVState = state\n"
      "End Sub\n"
      "Const BET_TYPE_PASS = 0\n"));
  EXPECT_TRUE(prefix.ends_with("Const ROLL_RANDOM = 0\nConst ROLL_PROTEST = 1\nConst ROLL_SRR = 2\n"));
}

struct ConstantCase {
  const char* name;
  int32_t value;
};

TEST(ScriptPrefixTest, TheConstantsHaveTheEngineNumbering) {
  vbs::Interpreter interpreter;
  const auto stateClass = orvalin::StateObjectClass();
  // Loading the prefix runs its CreateObject call, so the ProgID has to be registered before that.
  interpreter.registerProgId(orvalin::kStateObjectProgId,
                             [stateClass] { return vbs::Ref<vbs::Object>(new orvalin::StateObject(stateClass)); });
  ASSERT_TRUE(interpreter.load(orvalin::ScriptPrefix()));
  // Die sets are checked against plain numbers, the rest against the engine's constants. One
  // orientation can have two names: DIE_SET_T1_L2 and DIE_SET_T1_F3 are both 0, and 23, the
  // highest that LeftDie accepts, is both DIE_SET_T6_L3 and DIE_SET_T6_F2.
  const ConstantCase cases[] = {
      {"BET_TYPE_PASS", BET_PASS},         {"BET_TYPE_DONT_COME", BET_DONT_COME}, {"BET_TYPE_BIG_68", BET_BIG_6_8},
      {"BET_TYPE_ANY_SEVEN", BET_ANY_SEVEN}, {"BET_TYPE_YO_11", BET_YO_11},       {"BET_TYPE_HOP", BET_HOP},
      {"DIE_SET_T1_L2", 0},                {"DIE_SET_T2_L1", 4},                 {"DIE_SET_T3_L5", 11},
      {"DIE_SET_T4_L2", 15},               {"DIE_SET_T6_L3", 23},                {"DIE_SET_T1_F3", 0},
      {"DIE_SET_T2_F1", 7},                {"DIE_SET_T4_F5", 12},                {"DIE_SET_T6_F2", 23},
      {"SRR_ROLL_TYPE_MIN", SRR_ROLL_MINIMUM}, {"SRR_ROLL_TYPE_MAX", SRR_ROLL_MAXIMUM},
      {"SRR_ROLL_TYPE_RANDOM", SRR_ROLL_RANDOM}, {"ROLL_RANDOM", THROW_RANDOM}, {"ROLL_PROTEST", THROW_PRO_TEST},
      {"ROLL_SRR", THROW_SRR},
  };
  for (const ConstantCase& constant : cases) {
    EXPECT_EQ(interpreter.global(constant.name).toLong(), constant.value) << constant.name;
  }
  // The object and the procedure that assigns to it must both be there after loading, or a
  // simulation could not be handed to the script.
  EXPECT_TRUE(interpreter.global("RVState").isObject());
  EXPECT_TRUE(interpreter.findProcedure("SetRVState_", true).has_value());
}

}  // namespace
