/*
 * Turns numbers into report text in two steps: printf makes the plain digits, GroupDigits adds the
 * sign, "$" and separators, and the result is copied into the simulation's scratch buffer, whose
 * address the caller gets.
 */
#include "report/format_money.h"

#include "sim/craps_sim.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace tumblecore {

namespace {

const char* CopyToScratch(CrapsSim& sim, const std::string& text) {
  // Doubles until the text and its terminator fit, hence <= and not <: 2000 characters need a
  // buffer of 4000. Growing may move the buffer, which ends the life of pointers returned earlier.
  size_t size = sim.scratch.empty() ? 2000 : sim.scratch.size();
  while (size <= text.size()) size *= 2;
  if (size != sim.scratch.size()) sim.scratch.resize(size);
  std::memcpy(sim.scratch.data(), text.c_str(), text.size() + 1);
  return sim.scratch.data();
}

}  // namespace

std::string GroupDigits(std::string_view plain, bool dollarSign, bool grouping) {
  std::string text;
  text.reserve(plain.size() + plain.size() / 3 + 2);
  if (!plain.empty() && plain.front() == '-') {
    text += '-';
    plain.remove_prefix(1);
  }
  if (dollarSign) text += '$';
  const size_t point = plain.find('.');
  // Without a point, find gives npos and the whole rest is taken.
  const std::string_view whole = plain.substr(0, point);
  for (size_t i = 0; i < whole.size(); ++i) {
    // A separator before every digit that starts a group of three from the right.
    if (grouping && i > 0 && (whole.size() - i) % 3 == 0) text += ',';
    text += whole[i];
  }
  if (point != std::string_view::npos) text += plain.substr(point);
  return text;
}

const char* FormatMoney(CrapsSim& sim, double value, int32_t decimals, bool grouping) {
  // The first call only measures, so no value is too long; a failed one counts as length 0.
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string plain(static_cast<size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(plain.data(), plain.size() + 1, "%.*f", decimals, value);
  return CopyToScratch(sim, GroupDigits(plain, true, grouping));
}

const char* FormatCount(CrapsSim& sim, int64_t value) {
  char plain[32];
  std::snprintf(plain, sizeof plain, "%" PRId64, value);
  return CopyToScratch(sim, GroupDigits(plain, false, true));
}

}  // namespace tumblecore
