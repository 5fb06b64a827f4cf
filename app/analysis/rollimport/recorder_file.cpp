/*
 * Reads a Tossbook data file, made of tagged lines, into TossbookData. ReadRecorderFile chooses
 * the file and checks its version tag, then RecorderReader applies tag after tag until
 * tossbook_end. Start tags move a shooter cursor and a roll-set cursor, and the lines that follow
 * fill whatever those point at, so the order of lines matters. Announced counts and file-wide
 * limits bound how much is accepted. The first fault stops the reading and ends up in errorText.
 */
#include "rollimport/recorder_file.h"

#include <datafile/data_file.h>
#include <handheld_sync/windows_text.h>

#include <cstdio>
#include <limits>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The data file's keyword table: a tag's number is its position.
enum RecorderTag {
  TAG_TOSSBOOK_V_1_0,
  TAG_PRODUCT_VERSION,
  TAG_SHOW_HTML_SEPARATE,
  TAG_ROLLS_ADDED,
  TAG_EXPORT_FILE,
  TAG_EXPORT_HEADER,
  TAG_EXPORT_SEPARATOR,
  TAG_EXPORT_QUALIFIER,
  TAG_DEFAULT_SHOOTER_NAME,
  TAG_CURR_SHOOTER,
  TAG_START_SHOOTERS,
  TAG_END_SHOOTERS,
  TAG_START_SHOOTER,
  TAG_END_SHOOTER,
  TAG_SHOOTER_NAME,
  TAG_SHOOTER_NOTES,
  TAG_START_ROLLSET,
  TAG_END_ROLLSET,
  TAG_ROLLSET_DATE,
  TAG_ROLLSET_TIME,
  TAG_ROLLSET_INCLUDED,
  TAG_ROLLSET_NOTES,
  TAG_DICEROLL,
  TAG_TOSSBOOK_END,
};

// Must keep the order of RecorderTag: "diceroll" is entry 22, as TAG_DICEROLL is 22. A name added
// to only one of the two shifts the meaning of every tag after it.
const char* const kRecorderTags[] = {
    "tossbook_v_1_0", "product_version", "show_html_separate", "rolls_added", "export_file", "export_header",
    "export_separator", "export_qualifier", "default_shooter_name", "curr_shooter", "start_shooters",
    "end_shooters", "start_shooter", "end_shooter", "shooter_name", "shooter_notes", "start_rollset",
    "end_rollset", "rollset_date", "rollset_time", "rollset_included", "rollset_notes", "diceroll",
    "tossbook_end", nullptr,
};

// Works as a range test only while the option tags stay next to each other in the enum.
bool IsOptionTag(int tag) { return tag >= TAG_PRODUCT_VERSION && tag <= TAG_CURR_SHOOTER; }

// Walks the file's blocks: the shooter and roll-set cursors and the counts
// their start tags announced.
class RecorderReader {
 public:
  RecorderReader(DataFile& file, TossbookData& data, bool storeOptions, const RecorderLimits& limits)
      : file_(file), data_(data), storeOptions_(storeOptions), limits_(limits) {}

  // True at tossbook_end.
  bool Read() {
    for (;;) {
      const int tag = file_.ReadTag();
      // -2 stands for both a line without a tag and the end of the file; IsExhausted tells them
      // apart, otherwise the loop would not end on a truncated file.
      if (tag == -2) {
        if (file_.IsExhausted()) return false;  // ended before tossbook_end
        continue;                               // a line without a tag
      }
      if (tag < 0) return false;
      if (tag == TAG_TOSSBOOK_END) return true;
      // When options are not wanted, their lines are passed over and data_ keeps the values it
      // already had.
      if (IsOptionTag(tag) && !storeOptions_) continue;
      if (!Apply(tag)) {
        // The general text is used only when neither a check here nor the DataFile has left a more
        // exact one.
        if (error_.empty() && *file_.ErrorText() == '\0') Fail("A value could not be read");
        return false;
      }
    }
  }

 private:
  // Returns false so that a check can report and stop in one statement, as in return Fail(...).
  bool Fail(const char* what) {
    error_ = std::string(what) + " in the line '" + file_.Line() + "'";
    return false;
  }

  // Texts of a file written on Windows are in its code page unless UTF-8.
  bool ReadText(std::string& target) {
    if (!file_.ReadString(target)) return false;
    target = handheld::TextFromWindows(target);
    return true;
  }

  bool ReadChar(char& target) {
    // The character is stored in the file as a number. Going through unsigned char keeps the
    // preset within 0 to 255 where char is signed: -28 becomes 228.
    int32_t value = static_cast<unsigned char>(target);
    if (!file_.ReadInt(value, 0, 255)) return false;
    target = static_cast<char>(value);
    return true;
  }

  bool ReadCount(int32_t& count, int32_t maximum) {
    // The preset -1 lies outside the permitted range, so it shows when the line held no number and
    // ReadInt still succeeded.
    count = -1;
    if (!file_.ReadInt(count, 0, maximum)) return false;
    return count >= 0 || Fail("A count is missing");
  }

  // Fields of a shooter or roll set are refused while the matching cursor is null, which catches
  // lines that come before their start tag.
  bool Apply(int tag) {
    switch (tag) {
      case TAG_PRODUCT_VERSION: return file_.ReadInt(data_.productVersion);
      case TAG_SHOW_HTML_SEPARATE: return file_.ReadBool(data_.showHtmlSeparate);
      case TAG_ROLLS_ADDED: return file_.ReadInt(data_.rollsAdded);
      case TAG_EXPORT_FILE: return ReadText(data_.exportFile);
      case TAG_EXPORT_HEADER: return file_.ReadBool(data_.exportHeader);
      case TAG_EXPORT_SEPARATOR: return ReadChar(data_.exportSeparator);
      case TAG_EXPORT_QUALIFIER: return ReadChar(data_.exportQualifier);
      case TAG_DEFAULT_SHOOTER_NAME: return ReadText(data_.defaultShooterName);
      case TAG_CURR_SHOOTER: return file_.ReadInt(data_.currentShooter);
      case TAG_START_SHOOTERS: return StartShooters();
      case TAG_START_SHOOTER: return StartShooter();
      case TAG_SHOOTER_NAME: return shooter_ ? ReadText(shooter_->name) : Fail("A shooter name outside a shooter");
      case TAG_SHOOTER_NOTES:
        return shooter_ ? ReadText(shooter_->notes) : Fail("Shooter notes outside a shooter");
      case TAG_START_ROLLSET: return StartRollSet();
      case TAG_ROLLSET_DATE: return ReadThree("A roll set date", true);
      case TAG_ROLLSET_TIME: return ReadThree("A roll set time", false);
      case TAG_ROLLSET_INCLUDED: return set_ ? file_.ReadBool(set_->included) : Fail("A flag outside a roll set");
      case TAG_ROLLSET_NOTES: return set_ ? ReadText(set_->notes) : Fail("Notes outside a roll set");
      case TAG_DICEROLL: return DiceRoll();
      // These tags leave the cursors alone; only the next start tag moves them.
      default: return true;  // the end tags of the blocks
    }
  }

  bool StartShooters() {
    int32_t count = 0;
    if (!ReadCount(count, kMaxTossbookShooters)) return false;
    // Unlike roll sets, the shooters are made in advance, and only as many as are lacking: with 1
    // present and 3 announced, 2 are added. StartShooter relies on the list being at least this
    // long.
    if (data_.shooters.size() < static_cast<std::size_t>(count)) {
      AddUniqueShooters(data_.shooters, count - static_cast<int32_t>(data_.shooters.size()));
    }
    shootersAnnounced_ = count;
    nextShooter_ = 0;
    // Both cursors are cleared so that a name or roll before the next start_shooter is refused
    // instead of landing in an earlier shooter.
    shooter_ = nullptr;
    set_ = nullptr;
    return true;
  }

  // The roll sets and rolls are made as their lines are read: a start tag's
  // count only bounds how many may follow, so a small file cannot claim
  // memory it never fills.
  bool StartShooter() {
    int32_t sets = 0;
    if (!ReadCount(sets, kMaxTossbookRollSets)) return false;
    // This check comes before the indexing and keeps it in range. Without a start_shooters line
    // the announced count is 0, so the first start_shooter already fails.
    if (nextShooter_ >= shootersAnnounced_) return Fail("More shooters than announced");
    shooter_ = data_.shooters[static_cast<std::size_t>(nextShooter_++)].get();
    setsAnnounced_ = sets;
    nextSet_ = 0;
    // The new shooter has no current set yet; a roll that came now would otherwise go into the
    // previous shooter's last set.
    set_ = nullptr;
    return true;
  }

  bool StartRollSet() {
    int32_t rolls = 0;
    if (!ReadCount(rolls, kMaxTossbookRollsPerSet)) return false;
    if (shooter_ == nullptr) return Fail("A roll set outside a shooter");
    if (nextSet_ >= setsAnnounced_) return Fail("More roll sets than announced");
    // nextSet_ restarts for each shooter, while this counter runs through the whole file, so many
    // shooters with permitted counts still cannot exceed the total.
    if (++rollSetsRead_ > limits_.rollSets) return Fail("More roll sets in the file than a recording holds");
    auto& sets = shooter_->rollSets;
    const auto index = static_cast<std::size_t>(nextSet_++);
    // The index rises by one from 0 and each gap is filled at once, so it never passes the size.
    // An index below the size reuses the set already there.
    if (index == sets.size()) sets.push_back(std::make_unique<RecRollSet>());
    set_ = sets[index].get();
    // Only the rolls actually read count: a set that ends early has no
    // made-up throws.
    set_->rolls.clear();
    rollsAnnounced_ = rolls;
    return true;
  }

  bool ReadThree(const char* what, bool date) {
    if (set_ == nullptr) return Fail((std::string(what) + " outside a roll set").c_str());
    int32_t a = 0, b = 0, c = 0;
    // The date is read as year, month, day and the time as hour, minute, second. Only the number
    // of values is checked here, not their ranges.
    if (file_.Scan("%d %d %d", &a, &b, &c) != 3) return Fail((std::string(what) + " is not three numbers").c_str());
    if (date) {
      set_->year = a, set_->month = b, set_->day = c;
    } else {
      set_->hour = a, set_->minute = b, set_->second = c;
    }
    return true;
  }

  bool DiceRoll() {
    if (set_ == nullptr) return Fail("A roll outside a roll set");
    // With 2 rolls announced, the third one fails here. The limit after it counts the rolls of the
    // whole file.
    if (set_->rolls.size() >= static_cast<std::size_t>(rollsAnnounced_)) return Fail("More rolls than the roll set announced");
    if (++rollsRead_ > limits_.rolls) return Fail("More rolls in the file than a recording holds");
    int values[5] = {};
    if (file_.Scan("%d %d %d %d %d", &values[0], &values[1], &values[2], &values[3], &values[4]) != 5) {
      return Fail("A roll is not five numbers");
    }
    if (!IsDieValue(values[0]) || !IsDieValue(values[1])) return Fail("A die is outside 1 to 6");
    DiceRollDef roll;
    roll.die1 = values[0];
    roll.die2 = values[1];
    for (int i = 0; i < 3; ++i) {
      const int value = values[2 + i];
      // Checked before the cast, since 40000 does not fit an int16_t and would be stored as a
      // different number.
      if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        return Fail("A roll value is out of range");
      }
      roll.further[i] = static_cast<int16_t>(value);
    }
    // The roll is added only after all five values have passed, so a faulty line leaves no partial
    // roll behind.
    set_->rolls.push_back(roll);
    return true;
  }

 public:
  const std::string& Error() const { return error_; }
  // Memory ran out on a file still within the bounds: said like any other
  // fault of the file, never an abort.
  void FailForMemory() { Fail("Not enough memory to read the recording"); }

 private:
  DataFile& file_;
  TossbookData& data_;
  bool storeOptions_;
  // Held by reference, so the limits must outlive the reader; ReadRecorderFile keeps both within
  // one call.
  const RecorderLimits& limits_;
  std::string error_;
  int64_t rollSetsRead_ = 0;
  int64_t rollsRead_ = 0;
  int32_t shootersAnnounced_ = 0;
  int32_t nextShooter_ = 0;
  // This cursor and set_ are borrowed: the objects belong to data_, and the pointers are void once
  // its shooters are cleared.
  RecShooter* shooter_ = nullptr;
  int32_t setsAnnounced_ = 0;
  int32_t nextSet_ = 0;
  RecRollSet* set_ = nullptr;
  int32_t rollsAnnounced_ = 0;
};

}  // namespace

bool ReadRecorderFile(TossbookData& data, const std::optional<fs::path>& path, const fs::path& programFolder,
                      const RecorderLimits& limits) {
  // Only the shooters and the error text are reset; the options keep their values unless the file
  // supplies new ones.
  data.shooters.clear();
  data.errorText.clear();
  std::error_code error;
  fs::path file;
  if (path) {
    file = *path;
  } else {
    file = kRecorderFileName;
    // Without a given path the current directory is tried first, then the program folder. If
    // neither has the file, that is no error: the data starts with one shooter under the default
    // name.
    if (!fs::exists(file, error)) file = programFolder / kRecorderFileName;
    if (!fs::exists(file, error)) {
      AddUniqueShooter(data.shooters).name = data.defaultShooterName;
      data.currentShooter = 0;
      return true;
    }
  }

  DataFile tags;
  if (!tags.OpenRead(file.c_str(), kRecorderTags)) {
    data.errorText = "Could not open options file: " + file.string();
    if (tags.NoRegularFile()) data.errorText += std::string("\n") + tags.ErrorText();
    return false;
  }
  // The version tag has to be the first one read; any other answer marks the file as not a
  // Tossbook file.
  if (tags.ReadTag() != TAG_TOSSBOOK_V_1_0) {
    data.errorText = "Invalid Rolvane Tossbook file: " + file.string();
    return false;
  }
  // Options are taken over only when no path was given; a file named by the caller supplies just
  // shooters and their rolls.
  RecorderReader reader(tags, data, !path.has_value(), limits);
  try {
    if (reader.Read()) return true;
  } catch (const std::bad_alloc&) {
    // The shooters are released first, because the error text needs memory too. The reader must
    // not read on after this, as its cursors pointed into them.
    data.shooters.clear();
    reader.FailForMemory();
  }
  // The reader's own text wins; the DataFile's is used when the fault arose there.
  data.errorText = !reader.Error().empty() ? reader.Error() : std::string(tags.ErrorText());
  // Many lines of a recording look alike: the number tells which one. A
  // file that ended early, or a line too long, says so by itself.
  if (!tags.IsExhausted() && !tags.LineTooLong()) {
    data.errorText = file.string() + ", line " + std::to_string(tags.LineNumber()) + ": " + data.errorText;
  }
  // Apart from the case of exhausted memory, shooters read before the fault are still in data, so
  // the caller has to go by the return value.
  return false;
}

}  // namespace rolvane
