/*
 * Formats warnings and errors, keeps them in the simulation's lists and copies each to the report.
 * The internal functions and the exported ones meet in AddWarningV and AddErrorV, which share one
 * scratch buffer for formatting. An error also raises the cancel flag that the run polls. The
 * lists stay readable after a run, until the next one clears them.
 */
#include "sim/sim_messages.h"

#include "report/html_escape.h"
#include "sim/shared_fields.h"

#include <algorithm>
#include <cstdio>

namespace tumblecore {

namespace {

// Formats "<prefix>: <text>" into the scratch buffer, doubling it until the
// whole text fits; a text is never cut.
const char* FormatMessage(CrapsSim& sim, const char* prefix, const char* format, va_list args) {
  for (;;) {
    const int prefixLength = std::snprintf(sim.scratch.data(), sim.scratch.size(), "%s: ", prefix);
    va_list copy;
    // Formatting uses up an argument list, so each attempt needs a fresh copy; the original must
    // last for a retry.
    va_copy(copy, args);
    const int textLength = std::vsnprintf(sim.scratch.data() + prefixLength,
                                          sim.scratch.size() - static_cast<size_t>(prefixLength),
                                          format, copy);
    va_end(copy);
    if (textLength < 0) { // a broken format: list the prefix alone
      sim.scratch[static_cast<size_t>(prefixLength)] = '\0';
      return sim.scratch.data();
    }
    // The returned length leaves out the closing zero, so the sum must stay below the size. After
    // the 9 characters of "Warning: ", a text of 1990 fits a buffer of 2000, while 1991 doubles it
    // to 4000.
    if (static_cast<size_t>(prefixLength + textLength) < sim.scratch.size()) return sim.scratch.data();
    sim.scratch.resize(sim.scratch.size() * 2);
  }
}

void List(CrapsSim& sim, std::vector<std::string>& list, const char* text) {
  // The list takes its own copy, because the next message overwrites the scratch buffer that the
  // text usually lies in.
  list.emplace_back(text);
  // Messages are plain text and often carry names from the settings.
  if (sim.report.Mode() == OUTPUT_HTML) {
    sim.report.WriteText(HtmlEscape(text));
  } else {
    sim.report.WriteText(text);
  }
}

} // namespace

void AddWarningV(CrapsSim& sim, bool unique, const char* format, va_list args) {
  const char* text = FormatMessage(sim, "Warning", format, args);
  // The finished text is compared, so one format with different values counts as different
  // warnings. A repeat is neither listed nor written to the report.
  if (unique && std::find(sim.warnings.begin(), sim.warnings.end(), text) != sim.warnings.end()) return;
  List(sim, sim.warnings, text);
}

void AddErrorV(CrapsSim& sim, const char* format, va_list args) {
  List(sim, sim.errors, FormatMessage(sim, "ERROR", format, args));
  // The run therefore ends through the same polling as a cancel from the UI thread.
  StoreShared(sim.setup.cancel, int32_t{1});
}

void AddWarning(CrapsSim& sim, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AddWarningV(sim, false, format, args);
  va_end(args);
}

void AddWarningUnique(CrapsSim& sim, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AddWarningV(sim, true, format, args);
  va_end(args);
}

void AddError(CrapsSim& sim, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AddErrorV(sim, format, args);
  va_end(args);
}

// The cancel flag is left alone here; StartClocks resets it before a run clears its messages.
void ClearMessages(CrapsSim& sim) {
  sim.warnings.clear();
  sim.errors.clear();
}

namespace {

// An index past the end gives null, so a caller can count up from 0 until then. The text belongs
// to the list and may move or vanish when a message is added or the list is cleared.
const char* ListedText(const std::vector<std::string>& list, uint32_t index) {
  return index < list.size() ? list[index].c_str() : nullptr;
}

} // namespace

extern "C" {

TUMBLECORE_API const char* RVGetError(CrapsSim* sim, uint32_t index) {
  return sim != nullptr ? ListedText(FromHandle(sim)->errors, index) : nullptr;
}

TUMBLECORE_API const char* RVGetWarning(CrapsSim* sim, uint32_t index) {
  return sim != nullptr ? ListedText(FromHandle(sim)->warnings, index) : nullptr;
}

TUMBLECORE_API void RVAddWarning(CrapsSim* sim, const char* format, ...) {
  if (sim == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  AddWarningV(*FromHandle(sim), false, format, args);
  va_end(args);
}

TUMBLECORE_API void RVAddWarningUnique(CrapsSim* sim, const char* format, ...) {
  if (sim == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  AddWarningV(*FromHandle(sim), true, format, args);
  va_end(args);
}

TUMBLECORE_API void RVAddError(CrapsSim* sim, const char* format, ...) {
  if (sim == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  AddErrorV(*FromHandle(sim), format, args);
  va_end(args);
}

TUMBLECORE_API void RVPrintDebugLine(CrapsSim* sim, const char* format, ...) {
  if (sim == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  ReportWriter& report = FromHandle(sim)->report;
  // The test sits between va_start and va_end so that the two stay paired when debug output is
  // off.
  if (report.DebugOn()) report.PrintPlainTextV(format, args);
  va_end(args);
}

TUMBLECORE_API void RVPrintReportLine(CrapsSim* sim, const char* format, ...) {
  if (sim == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  // Unlike a debug line, this does not depend on the debug switch, and it is not added to the
  // message lists.
  FromHandle(sim)->report.PrintPlainTextV(format, args);
  va_end(args);
}

} // extern "C"

}  // namespace tumblecore
