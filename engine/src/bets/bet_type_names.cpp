#include <tumblecore/tumblecore.h>

#include <array>
#include <cstddef>

namespace tumblecore {

namespace {

// Sized by its own entries, so that a bet type without its word does not build.
constexpr auto kBetTypeWords = std::to_array<const char*>({
    "pass",  "don't pass", "odds",      "lay odds",   "come",      "don't come", "place",
    "buy",   "lay",        "field",     "big 6 or 8", "hardway",   "any seven",  "any craps",
    "craps 2", "craps 3",  "craps 12",  "yo 11",      "hop"});
static_assert(kBetTypeWords.size() == BET_TYPE_COUNT, "one word for each bet type");

} // namespace

extern "C" TUMBLECORE_API const char* RVGetBetTypeStr(int32_t betType) {
  if (betType < 0 || betType >= BET_TYPE_COUNT) return "unknown";
  return kBetTypeWords[static_cast<size_t>(betType)];
}

}  // namespace tumblecore
