/*
 * Builds the recordings the tests read, one as handheld database bytes and one as data file text.
 * The database is a run of big-endian records handed to a PdbImage, each announced count coming
 * from the vector it describes. The text is a fixed literal whose counts are kept by hand.
 */
#include "tossbook_files.h"

#include "pdb_image.h"

using glimreel::testing::Bytes;
using glimreel::testing::PdbImage;
using glimreel::testing::RecordSpec;

namespace rolvane::testing {

std::vector<uint8_t> TossbookDatabase(const std::vector<HandheldShooter>& shooters,
                                      const std::vector<HandheldRollSet>& sets) {
  PdbImage image;
  image.leadingBlocks.assign(42, 0);
  uint32_t id = 1;
  // Every record goes through here, so ids rise by one from 1 in the order the records are added.
  auto add = [&image, &id](const Bytes& bytes) { image.records.push_back(RecordSpec{bytes.bytes, 0x40, id++}); };
  add(Bytes().Be32(1));
  add(Bytes().Be32(static_cast<uint32_t>(shooters.size())));
  for (const HandheldShooter& shooter : shooters) {
    std::string name = shooter.name;
    // Pads or cuts the name to exactly 100 bytes: "Bob" gets 97 zeros, while a name of 100 or more
    // keeps no terminator.
    name.resize(100, '\0');
    add(Bytes().Chars(name).Be32(0).Text(shooter.notes));
  }
  add(Bytes().Be32(static_cast<uint32_t>(sets.size())));
  for (const HandheldRollSet& set : sets) {
    Bytes record;
    record.Be32(static_cast<uint32_t>(set.shooter)).Be16(static_cast<uint16_t>(set.included));
    // The same six values for every set, so the bytes depend on the arguments alone.
    for (uint16_t field : {2026, 12, 17, 10, 30, 5}) record.Be16(field);
    record.Be32(static_cast<uint32_t>(set.rolls.size()));
    for (const auto& [die1, die2] : set.rolls) {
      // Five 16-bit values a roll, as in the five numbers of a "diceroll:" line.
      record.Be16(static_cast<uint16_t>(die1)).Be16(static_cast<uint16_t>(die2)).Be16(0).Be16(0).Be16(0);
    }
    add(record.Text(set.notes));
  }
  return image.Build();
}

std::string TwoShooterRecorderFile() {
  // Whoever edits this must keep the counts in step: "start_rollset: 3" is followed by three
  // rolls, "start_shooter: 2" by two sets.
  return "tossbook_v_1_0:\n"
         "product_version: 3\n"
         "default_shooter_name: Shooter\n"
         "start_shooters: 2\n"
         "start_shooter: 2\n"
         "shooter_name: Alice\n"
         "shooter_notes: steady hands\n"
         "start_rollset: 3\n"
         "rollset_date: 2026 12 1\n"
         "rollset_time: 9 15 30\n"
         "rollset_included: 1\n"
         "rollset_notes: morning\n"
         "diceroll: 2 5 0 0 0\n"
         "diceroll: 3 3 0 0 0\n"
         "diceroll: 1 6 0 0 0\n"
         "end_rollset:\n"
         "start_rollset: 1\n"
         "rollset_included: 0\n"
         "diceroll: 4 4 0 0 0\n"
         "end_rollset:\n"
         "end_shooter:\n"
         "start_shooter: 1\n"
         "shooter_name: Bob\n"
         "start_rollset: 2\n"
         "rollset_included: 1\n"
         "diceroll: 4 3 1 2 3\n"
         "diceroll: 5 2 0 0 0\n"
         "end_rollset:\n"
         "end_shooter:\n"
         "end_shooters:\n"
         "tossbook_end:\n";
}

}  // namespace rolvane::testing
