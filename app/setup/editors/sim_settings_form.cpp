/*
 * Moves the simulation options between the stored setup and the texts and list positions of a
 * form. The order is fill, check, store: storing repeats the range reading but has no way to
 * report a refusal. The options come from two objects, SimSetup for the run and RolvaneOptions for
 * the report file and its overwrite choice.
 */
#include "sim_settings_form.h"

#include "dialogs/whole_number_text.h"

#include <settings/rolvane_options.h>

namespace rolvane {

namespace {

constexpr int kOverwritePosition = 1;

QString RoundsWhat() { return QStringLiteral("The number of rounds (in thousands)"); }

}  // namespace

SimSettingsForm FillSimSettingsForm(const SimSetup& setup, const RolvaneOptions& options) {
  SimSettingsForm form;
  // Whole thousands in 64 bits: rounds beyond 32 bits show as they are.
  form.rounds = QString::number(static_cast<qlonglong>(setup.num_rounds / 1000));
  // A stored value without an item becomes -1 here, which ListValue turns back into the stored
  // value.
  form.roundsType = ListPosition(setup.rounds_type, kRoundsTypeItems);
  form.debug = ListPosition(setup.debug_output, kDebugItems);
  form.outputType = ListPosition(setup.output_type, kOutputTypeItems);
  form.outputFile = QString::fromStdString(options.outputFile);
  form.seed = QString::number(setup.random_seed);
  form.overwrite = options.replaceFile ? kOverwritePosition : 0;
  form.randomEachRun = setup.random_sim != 0;
  return form;
}

std::optional<RangeMessage> CheckSimSettingsForm(const SimSettingsForm& form) {
  // A run refuses 0 rounds, which an empty box would store.
  if (!WholeNumberWithin(form.rounds, kFewestThousandRounds, kLargestThousandRounds))
    return OutOfRangeMessage(RoundsWhat(), kFewestThousandRounds, kLargestThousandRounds);
  return std::nullopt;
}

void StoreSimSettingsForm(const SimSettingsForm& form, SimSetup& setup, RolvaneOptions& options) {
  // The upper limit keeps the product within 64 bits. A form that skipped the check would store 0
  // rounds.
  setup.num_rounds = WholeNumberWithin(form.rounds, kFewestThousandRounds, kLargestThousandRounds).value_or(0) * 1000;
  setup.rounds_type = ListValue(form.roundsType, setup.rounds_type);
  setup.debug_output = ListValue(form.debug, setup.debug_output);
  options.outputFile = form.outputFile.toStdString();
  setup.output_type = ListValue(form.outputType, setup.output_type);
  // Any seed number serves: its low 16 bits are the seed.
  setup.random_seed = static_cast<uint16_t>(static_cast<uint64_t>(ReadWholeNumber(form.seed)) & 0xFFFFu);
  options.replaceFile = form.overwrite == kOverwritePosition;
  setup.random_sim = form.randomEachRun ? 1 : 0;
}

// "report.txt" becomes userDataFolder/report.txt, while "out/report.txt" has a folder of its own
// and is returned as typed, apart from outer blanks.
std::filesystem::path ReportBrowseStart(const QString& outputFileText, const std::filesystem::path& userDataFolder) {
  const std::filesystem::path text(outputFileText.trimmed().toStdString());
  if (text.empty()) return userDataFolder;
  return text.has_parent_path() ? text : userDataFolder / text;
}

}  // namespace rolvane
