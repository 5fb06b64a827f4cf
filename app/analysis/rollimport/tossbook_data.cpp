/*
 * Fills in new shooters and roll sets and works out the Pro counts. CountProResults walks a
 * shooter's included sets and has ClassifyRoll judge each throw, so the rules for a Pro roll stand
 * in one place. Nothing here keeps state between calls.
 */
#include "rollimport/tossbook_data.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <limits>

namespace rolvane {

RecRollSet::RecRollSet() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the conversion fails, the date and time stay at the zeros of the field defaults.
  if (localtime_r(&now, &local) != nullptr) {
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
  }
}

void AddUniqueShooters(RecShooterList& shooters, int32_t count) {
  const QString base = QStringLiteral("New shooter");
  QSet<QString> taken;
  for (const std::unique_ptr<RecShooter>& shooter : shooters) {
    taken.insert(QString::fromStdString(shooter->name).toCaseFolded());
  }
  // Names are only ever added, so the next shooter's name never comes
  // before the last one's: the search goes on from there.
  int64_t number = 0;
  // With "New shooter" and "new shooter 2" taken, a count of 2 adds "New shooter 1" and "New
  // shooter 3". A count of zero or less adds nothing.
  for (int32_t added = 0; added < count; ++added) {
    QString name = base;
    for (; taken.contains(name.toCaseFolded()); ++number) name = base + ' ' + QString::number(number + 1);
    taken.insert(name.toCaseFolded());
    auto shooter = std::make_unique<RecShooter>();
    shooter->name = name.toStdString();
    shooters.push_back(std::move(shooter));
  }
}

// The reference is to the heap object, so it outlives a regrowth of the list.
RecShooter& AddUniqueShooter(RecShooterList& shooters) {
  AddUniqueShooters(shooters, 1);
  return *shooters.back();
}

bool ClassifyRoll(const RecRollSet& set, int32_t index, bool& pro1, bool& pro2, bool& pro3) {
  // On false the three results are left as the caller set them.
  if (index < 0 || static_cast<std::size_t>(index) >= set.rolls.size()) return false;
  const DiceRollDef& roll = set.rolls[static_cast<std::size_t>(index)];
  auto edge = [](int32_t die) { return die == 1 || die == 6; };
  pro1 = !edge(roll.die1) && !edge(roll.die2);
  // (3,3) is Pro 1 and 2, (2,5) is Pro 1 and 3; none is both 2 and 3, since a double never adds up
  // to 7.
  pro2 = pro1 && roll.die1 == roll.die2;
  pro3 = pro1 && roll.die1 + roll.die2 == 7;
  return true;
}

// The results come in the order 3, 1, 2, and being all int32_t, a mix-up at the call would still
// compile.
int32_t CountProResults(const RecShooter& shooter, int32_t& pro3, int32_t& pro1, int32_t& pro2) {
  int64_t rolls = 0;
  int64_t counts[3] = {};
  for (const std::unique_ptr<RecRollSet>& set : shooter.rollSets) {
    if (!set->included) continue;
    rolls += static_cast<int64_t>(set->rolls.size());
    for (std::size_t i = 0; i < set->rolls.size(); ++i) {
      bool one = false, two = false, three = false;
      ClassifyRoll(*set, static_cast<int32_t>(i), one, two, three);
      counts[0] += one;
      counts[1] += two;
      counts[2] += three;
    }
  }
  // Sums are kept in 64 bits and capped here, so a huge total cannot wrap to a negative one.
  auto clamp = [](int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
  };
  pro1 = clamp(counts[0]);
  pro2 = clamp(counts[1]);
  pro3 = clamp(counts[2]);
  return clamp(rolls);
}

}  // namespace rolvane
