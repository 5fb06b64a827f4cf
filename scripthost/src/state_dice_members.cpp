// Choosing the dice set and the SRR roll type of the coming throw: the
// outputs of the betting call under way.
#include "state_arguments.h"
#include "state_members.h"

namespace orvalin {

namespace {

constexpr int32_t kLastOrientation = 23;

void AddOutput(vbs::HostClass& cls, const char* name, int32_t BetContext::*output, int32_t maximum) {
  cls.get(name, [output](vbs::HostObject& self, vbs::Args) { return vbs::Value(State(self).Context().*output); });
  cls.let(name, [name, output, maximum](vbs::HostObject& self, vbs::Args, const vbs::Value& value) {
    const vbs::Value argument[] = {value.deref()};
    State(self).Context().*output = LongInRange(argument, 0, name, 0, maximum);
  });
}

}  // namespace

void AddDiceMembers(vbs::HostClass& cls) {
  AddOutput(cls, "LeftDie", &BetContext::leftDie, kLastOrientation);
  AddOutput(cls, "RightDie", &BetContext::rightDie, kLastOrientation);
  AddOutput(cls, "SrrRollType", &BetContext::srrRollType, SRR_ROLL_RANDOM);
  // SetDiceSet left, right: both dice of the coming throw at once.
  cls.method("SetDiceSet", [](vbs::HostObject& self, vbs::Args args) {
    const int32_t left = LongInRange(args, 0, "SetDiceSet", 0, kLastOrientation);
    const int32_t right = LongInRange(args, 1, "SetDiceSet", 0, kLastOrientation);
    BetContext& context = State(self).Context();
    context.leftDie = left;
    context.rightDie = right;
    return vbs::Value();
  });
}

}  // namespace orvalin
