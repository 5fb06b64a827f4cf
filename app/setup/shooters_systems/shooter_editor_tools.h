// The windows of other parts of the program that the shooter editor opens:
// the Pro Test summary, the edge calculator and the Tossbook import. They
// come in as functions, so the editor is tested without them.
#pragma once

#include <rolvane/bet_module.h>
#include <settings/imported_pro_test.h>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace rolvane {

struct ShooterEditorTools {
  // Builds the summary text of record (computing its outputs in place);
  // true when the tests in use pass.
  std::function<bool(ProTestRecord& record, std::string& summary)> summarizeProTest;
  // Shows the summary window of record over owner.
  std::function<void(QWidget* owner, ProTestRecord& record)> showProTestSummary;
  // Opens the edge calculator over owner (on the last shooter).
  std::function<void(QWidget* owner)> openEdgeCalculator;
  // Asks for a shooter of the Tossbook's records; none when cancelled.
  std::function<std::optional<ImportedProTest>(QWidget* owner)> importFromTossbook;
};

}  // namespace rolvane
