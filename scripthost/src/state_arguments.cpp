/*
 * Turns the values a script passes into C++ integers, booleans and strings, or raises a script
 * error that names the member. Required arguments go through Required and optional ones through
 * Argument, and they differ on Empty: the first passes it on to the conversion, the second treats
 * it as left out.
 */
#include "state_arguments.h"

namespace orvalin {

namespace {

// The dereference comes before the Empty test, so a reference to an Empty variable also selects
// the fallback.
const vbs::Value* Argument(vbs::Args args, std::size_t index) {
  if (index >= args.size()) return nullptr;
  const vbs::Value& value = args[index].deref();
  return value.isEmpty() ? nullptr : &value;
}

// The result refers to the caller's argument and is not a copy, so it must be used while args is
// alive.
const vbs::Value& Required(vbs::Args args, std::size_t index, std::string_view member) {
  if (index >= args.size()) {
    throw vbs::ScriptError(vbs::err::WrongArgumentCount,
                           vbs::describeError(vbs::err::WrongArgumentCount) + ": '" + std::string(member) + "'");
  }
  return args[index].deref();
}

}  // namespace

void RaiseInvalidArgument(std::string_view member, std::string_view why) {
  throw vbs::ScriptError(vbs::err::InvalidCall, vbs::describeError(vbs::err::InvalidCall) + ": '" +
                                                    std::string(member) + "' " + std::string(why));
}

int32_t LongArgument(vbs::Args args, std::size_t index, std::string_view member) {
  return Required(args, index, member).toLong();
}

std::string TextArgument(vbs::Args args, std::size_t index, std::string_view member) {
  return Required(args, index, member).toString();
}

int32_t OptionalLong(vbs::Args args, std::size_t index, int32_t fallback) {
  const vbs::Value* value = Argument(args, index);
  return value != nullptr ? value->toLong() : fallback;
}

bool OptionalBool(vbs::Args args, std::size_t index, bool fallback) {
  const vbs::Value* value = Argument(args, index);
  return value != nullptr ? value->toBool() : fallback;
}

// Both bounds are allowed. With 1 to 6 and the value 7, the message ends in "takes 1 to 6, not 7".
int32_t LongInRange(vbs::Args args, std::size_t index, std::string_view member, int32_t minimum, int32_t maximum) {
  const int32_t value = LongArgument(args, index, member);
  if (value < minimum || value > maximum) {
    RaiseInvalidArgument(member, "takes " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                                     ", not " + std::to_string(value));
  }
  return value;
}

}  // namespace orvalin
