// New in every list stops at the most records a settings file holds, and
// says so: a setup beyond it could be saved but never read again.
#include "editor_fixture.h"
#include "dialog_script.h"
#include "spot_records.h"
#include "win_bet_systems.h"
#include "win_edit_spot.h"
#include "win_shooters.h"
#include "win_spots.h"

#include <settings/setup_limits.h>

#include <QTreeWidget>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

class RecordLimit : public EditorWindow {
 protected:
  // Clicks the list's New button while act stands in for the user; the
  // list dialog is closed afterwards.
  template <typename List>
  void ClickNewIn(MainCommand command, std::function<void(List&)> clickNew) {
    WhenShown<List>([clickNew](List& list) {
      clickNew(list);
      list.reject();
    });
    commands->Action(command)->trigger();
  }

  void ExpectLimitMessage(const char* what) {
    ASSERT_TRUE(boxes.Shown("Limit reached")) << what;
    EXPECT_TRUE(boxes.Boxes().back().text.contains(QStringLiteral("at most 1,000 %1").arg(what)))
        << boxes.Boxes().back().text.toStdString();
  }
};

TEST_F(RecordLimit, NewShooterStopsAtTheLimit) {
  while (Sim().shooterCount < kMostSetupRecords) AddShooterRecord(Sim(), -1);
  ClickNewIn<WinShooters>(kCmdShooters, [](WinShooters& list) { list.Controls().cb_NewShooter->click(); });
  EXPECT_EQ(Sim().shooterCount, kMostSetupRecords);
  ExpectLimitMessage("shooters");
}

TEST_F(RecordLimit, NewBettingSystemStopsAtTheLimit) {
  BetSystem record{};
  ClearBetSystem(record);
  while (Sim().betSystemCount < kMostSetupRecords) {
    std::snprintf(record.name, RV_NAME_SIZE, "System %d", Sim().betSystemCount + 1);
    AddBetSystemRecord(Sim(), record);
  }
  // The New dialog is never reached.
  ClickNewIn<WinBetSystems>(kCmdBettingSystems, [](WinBetSystems& list) { list.Controls().cb_NewSystem->click(); });
  EXPECT_EQ(Sim().betSystemCount, kMostSetupRecords);
  ExpectLimitMessage("betting systems");
}

TEST_F(RecordLimit, NewSpotAndNewWalkupStopAtTheLimit) {
  while (Sim().spotCount < kMostSetupRecords) AppendSpot(Sim());
  TableSpot& first = Sim().spots[0];
  while (first.walkupCount < kMostSetupRecords) AppendWalkup(Sim(), first, std::nullopt);
  ClickNewIn<WinSpots>(kCmdTableSpots, [](WinSpots& spots) { spots.Controls().cb_NewSpot->click(); });
  EXPECT_EQ(Sim().spotCount, kMostSetupRecords);
  ExpectLimitMessage("table spots");

  ClickNewIn<WinSpots>(kCmdTableSpots, [](WinSpots& spots) {
    WhenShown<WinEditSpot>([](WinEditSpot& spot) {
      spot.Controls().cb_NewWalkup->click();
      spot.reject();
    });
    spots.Controls().lv_Spots->clearSelection();
    spots.Controls().lv_Spots->topLevelItem(0)->setSelected(true);
    spots.Controls().cb_EditSpot->click();
  });
  EXPECT_EQ(Sim().spots[0].walkupCount, kMostSetupRecords);
  ExpectLimitMessage("walkups per table spot");
}

}  // namespace
