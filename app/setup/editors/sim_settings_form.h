// The simulation options as the simulation options dialog edits them: how
// many rounds (in thousands) of which kind, the debug output, the report file
// and its type, and the random generator's seed.
#pragma once

#include "form_numbers.h"

#include <rolvane/bet_module.h>

#include <QString>

#include <filesystem>
#include <optional>

class RolvaneOptions;

namespace rolvane {

struct SimSettingsForm {
  QString rounds;      // thousands
  int roundsType = -1;  // list positions; -1: no item selected
  int debug = -1;
  QString outputFile;
  int overwrite = -1;
  int outputType = -1;
  QString seed;
  bool randomEachRun = false;
};

// Items of the dialog's lists, in position order (position = stored value).
inline constexpr int kRoundsTypeItems = 3;
inline constexpr int kDebugItems = 3;
inline constexpr int kOverwriteItems = 2;
inline constexpr int kOutputTypeItems = 2;

// The rounds the box takes: at least one thousand, and thousands whose
// product fits num_rounds.
inline constexpr int64_t kFewestThousandRounds = 1;
inline constexpr int64_t kLargestThousandRounds = std::numeric_limits<int64_t>::max() / 1000;

SimSettingsForm FillSimSettingsForm(const SimSetup& setup, const RolvaneOptions& options);

// The message that refuses the form, or none when it can be stored.
std::optional<RangeMessage> CheckSimSettingsForm(const SimSettingsForm& form);

// Stores a checked form. A list without a selection (a stored value with no
// item, such as output type "none") keeps the stored value.
void StoreSimSettingsForm(const SimSettingsForm& form, SimSetup& setup, RolvaneOptions& options);

// Where the report file box's text puts the report: a name without a folder
// goes to the per-user data folder (userDataFolder), as the report naming
// does; an empty text means that folder itself.
std::filesystem::path ReportBrowseStart(const QString& outputFileText, const std::filesystem::path& userDataFolder);

}  // namespace rolvane
