#include "rollimport/tossbook_data.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace rolvane {

RecRollSet::RecRollSet() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) {
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
  }
}

RecShooter& AddUniqueShooter(RecShooterList& shooters) {
  const std::string base = "New shooter";
  auto taken = [&shooters](const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    return std::any_of(shooters.begin(), shooters.end(), [&wanted](const std::unique_ptr<RecShooter>& shooter) {
      return QString::fromStdString(shooter->name).compare(wanted, Qt::CaseInsensitive) == 0;
    });
  };
  std::string name = base;
  for (int64_t number = 1; taken(name); ++number) name = base + " " + std::to_string(number);
  auto shooter = std::make_unique<RecShooter>();
  shooter->name = name;
  shooters.push_back(std::move(shooter));
  return *shooters.back();
}

bool ClassifyRoll(const RecRollSet& set, int32_t index, bool& pro1, bool& pro2, bool& pro3) {
  if (index < 0 || static_cast<std::size_t>(index) >= set.rolls.size()) return false;
  const DiceRollDef& roll = set.rolls[static_cast<std::size_t>(index)];
  auto edge = [](int32_t die) { return die == 1 || die == 6; };
  pro1 = !edge(roll.die1) && !edge(roll.die2);
  pro2 = pro1 && roll.die1 == roll.die2;
  pro3 = pro1 && roll.die1 + roll.die2 == 7;
  return true;
}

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
  auto clamp = [](int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
  };
  pro1 = clamp(counts[0]);
  pro2 = clamp(counts[1]);
  pro3 = clamp(counts[2]);
  return clamp(rolls);
}

}  // namespace rolvane
