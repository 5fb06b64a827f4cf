// Line sources and sinks that stand in for the host's settings file.
#ifndef PONDREL_TESTS_FLAT_BET_TEST_SUPPORT_H
#define PONDREL_TESTS_FLAT_BET_TEST_SUPPORT_H

#include "flat_bet.h"

#include <rolvane/line_callbacks.h>

#include <string>
#include <vector>

namespace pondrel {

// Collects the lines a module writes.
struct LineSink {
  std::vector<std::string> lines;
  static int Write(void* sink, const char* line);
};

// Offers lines the way the host does: a line that does not fit is answered
// with 0 and offered again; after the last line, empty lines for ever.
struct LineSource {
  explicit LineSource(std::vector<std::string> lines) : lines(std::move(lines)) {}
  std::vector<std::string> lines;
  std::size_t next = 0;
  int calls = 0;
  int callsPastTheEnd = 0;
  static int Read(void* source, char* buffer, int bufferSize);
};

// The instance lines of `bet`, as InstSave writes them.
std::vector<std::string> SavedLines(const RVFlatBet& bet);

// A flat system whose every setting differs from its default.
RVFlatBet NonDefaultFlatBet();

// Field-by-field comparison of the saved settings (openBets is not one).
void ExpectSameSettings(const RVFlatBet& expected, const RVFlatBet& actual);

}  // namespace pondrel

#endif
