// The betting systems list and its New and Rename dialogs, from the menu.
#include "editor_fixture.h"
#include "dialog_script.h"
#include "win_bet_systems.h"
#include "win_new_system.h"
#include "win_rename_system.h"

#include <QMenu>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

using Names = std::vector<std::string>;
using SpotNames = std::vector<std::vector<std::string>>;

class BetSystemsEditor : public EditorWindow {
 protected:
  // The script is registered before the action is triggered, because triggering is what opens the
  // list. It ends by closing the list, so that the test can go on to check the setup.
  void WithSystemList(std::function<void(WinBetSystems&)> act) {
    WhenShown<WinBetSystems>([act](WinBetSystems& list) {
      act(list);
      list.Controls().cb_Close->click();
    });
    commands->Action(kCmdBettingSystems)->trigger();
  }
  static void SelectSystemNamed(WinBetSystems& list, const char* name) {
    const auto found = list.Controls().lv_Systems->findItems(QString::fromUtf8(name), Qt::MatchExactly, 0);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the selection it asked for.
    ASSERT_EQ(found.size(), 1) << name;
    list.Controls().lv_Systems->setCurrentItem(found.first());
    found.first()->setSelected(true);
  }
  // Gives each row as "name | module" in the order shown, which need not be the order of the
  // setup's array.
  static QStringList Listed(WinBetSystems& list) {
    QStringList rows;
    for (int row = 0; row < list.Controls().lv_Systems->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = list.Controls().lv_Systems->topLevelItem(row);
      rows << item->text(0) + " | " + item->text(1);
    }
    return rows;
  }
};

// The fourth system forces a new, larger array. Shooters and walkups that still name their old
// systems afterwards show that the pointers were re-aimed at it.
TEST_F(BetSystemsEditor, NewMakesTheModulesInstanceAndKeepsShootersOnTheirSystems) {
  BuildThreeOfEach();
  ASSERT_TRUE(commands->Action(kCmdBettingSystems)->isEnabled());
  WithSystemList([](WinBetSystems& list) {
    // Scripted before the click on cb_NewSystem below, which opens the dialog.
    WhenShown<WinNewSystem>([](WinNewSystem& dialog) {
      EXPECT_EQ(dialog.Controls().textb_SystemName->text(), "New bet system");
      EXPECT_EQ(dialog.Controls().combo_Module->currentText(), "Flat Betting Module");
      EXPECT_FALSE(dialog.Controls().textb_ModuleDesc->toPlainText().isEmpty());
      dialog.Controls().textb_SystemName->setText("Pressing");
      dialog.Controls().cb_OK->click();
    });
    list.Controls().cb_NewSystem->click();
    EXPECT_EQ(list.Controls().lv_Systems->selectedItems().value(0)->text(0), "Pressing");
  });
  ASSERT_EQ(Sim().betSystemCount, 4);
  EXPECT_STREQ(Sim().betSystems[3].name, "Pressing");
  EXPECT_NE(Sim().betSystems[3].instance, nullptr);
  // A shooter reads as name:system and a walkup as shooter/alternate system, with "-" for no
  // alternate.
  EXPECT_EQ(ShooterSystems(), (Names{"A:S1", "B:S3", "C:S2"}));
  EXPECT_EQ(Walkups(), (SpotNames{{"A/-", "B/S3", "C/-"}, {"B/S1"}}));
  EXPECT_TRUE(session.SettingsModified());
}

// Tries three names that must be refused, two in the New dialog and one in Rename, then one that
// only changes the case of the system's own name. A refused dialog stays open, so the next name
// can go into the same one.
TEST_F(BetSystemsEditor, NamesDifferingOnlyInCaseAreRefusedButARenameToItsOwnNameIsNot) {
  BuildThreeOfEach();
  WithSystemList([](WinBetSystems& list) {
    WhenShown<WinNewSystem>([](WinNewSystem& dialog) {
      // Clashes with the existing S2, as A to Z are compared without case.
      dialog.Controls().textb_SystemName->setText("s2");
      dialog.Controls().cb_OK->click();
      EXPECT_TRUE(dialog.isVisible());
      // The settings files' marker for "no system": NameRefusal turns it down before other systems
      // are searched, hence the different title in the second box.
      dialog.Controls().textb_SystemName->setText("<_NULL_>");
      dialog.Controls().cb_OK->click();
      EXPECT_TRUE(dialog.isVisible());
      dialog.Controls().cb_Cancel->click();
    });
    list.Controls().cb_NewSystem->click();
    SelectSystemNamed(list, "S2");
    WhenShown<WinRenameSystem>([](WinRenameSystem& dialog) {
      EXPECT_EQ(dialog.Controls().textb_Name->text(), "S2");
      dialog.Controls().textb_Name->setText("S3");
      dialog.Controls().cb_OK->click();
      EXPECT_TRUE(dialog.isVisible());
      // Accepted although it equals S2 without case, because the system being renamed is left out
      // of the search.
      dialog.Controls().textb_Name->setText("s2");
      dialog.Controls().cb_OK->click();
    });
    list.ContextMenu().findChild<QAction*>("menu_10003")->trigger();
  });
  // One box for each refused name; the accepted rename adds none.
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Boxes()[0].title, "System name already in use");
  EXPECT_EQ(boxes.Boxes()[0].text,
            "The name for this system is already used for an existing\nbetting system. Please modify the name, and try again");
  EXPECT_EQ(boxes.Boxes()[1].title, "Invalid system name");
  EXPECT_EQ(boxes.Boxes()[2].title, "System name already in use");
  EXPECT_EQ(Sim().betSystemCount, 3);
  EXPECT_STREQ(Sim().betSystems[1].name, "s2");
}

// S1 is both a shooter's own system and another shooter's alternate, so one deletion goes through
// both ways of removing walkups as well as the move of the last record.
TEST_F(BetSystemsEditor, DeletingTheFirstOfThreeMovesTheThirdInWithEveryReference) {
  BuildThreeOfEach();
  WithSystemList([](WinBetSystems& list) {
    SelectSystemNamed(list, "S1");
    list.Controls().cb_DeleteSystem->click();
    // The list shows S2 first although the array now starts with S3, so rows and array indexes do
    // not correspond.
    EXPECT_EQ(Listed(list), (QStringList{"S2 | Flat Betting Module", "S3 | Flat Betting Module"}));
  });
  ASSERT_TRUE(boxes.Shown("Delete this bet system?"));
  ASSERT_EQ(Sim().betSystemCount, 2);
  // S3 moved from slot 2 into the freed slot 0, while S2 stayed in slot 1.
  EXPECT_STREQ(Sim().betSystems[0].name, "S3");
  // A (on S1) and its walkup are gone; B's walkup with S1 as alternate is gone.
  EXPECT_EQ(ShooterSystems(), (Names{"C:S2", "B:S3"}));
  // C comes before B because deleting A moved C, the last shooter, into slot 0, and C's walkup
  // likewise filled the place of A's in the first spot. The second spot stays, with no walkups
  // left.
  EXPECT_EQ(Walkups(), (SpotNames{{"C/-", "B/S3"}, {}}));
  EXPECT_EQ(session.Options().lastBetSystem, 1);  // Close keeps the selected S2
}

TEST_F(BetSystemsEditor, EditOpensTheModulesDialogAndCommandsNeedASelection) {
  BuildThreeOfEach();
  WithSystemList([](WinBetSystems& list) {
    // Edit, Rename and Delete are then each clicked with nothing selected, and each must answer
    // with a box of its own.
    list.Controls().lv_Systems->clearSelection();
    list.Controls().cb_EditSystem->click();
    list.Controls().cb_RenameSystem->click();
    list.Controls().cb_DeleteSystem->click();
  });
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.title, "No systems selected");
  // Closing the list without a selection leaves the first system as the remembered one.
  EXPECT_EQ(session.Options().lastBetSystem, 0);
}

// Opens the New dialog directly rather than through the list, with a setup that holds no systems.
// OK is disabled, so the script leaves by Cancel.
TEST_F(BetSystemsEditor, WithoutModulesNoSystemCanBeCreated) {
  WinNewSystem dialog(&window);
  SimSetup empty{};
  WhenShown<WinNewSystem>([](WinNewSystem& shown) {
    EXPECT_FALSE(shown.Controls().cb_OK->isEnabled());
    EXPECT_TRUE(shown.Controls().textb_ModuleDesc->toPlainText().contains("No betting module"));
    shown.Controls().cb_Cancel->click();
  });
  std::string name;
  // A cancelled dialog answers -1 instead of an index.
  EXPECT_EQ(OpenWinNewSystem(dialog, &window, empty, name), -1);
}

}  // namespace
