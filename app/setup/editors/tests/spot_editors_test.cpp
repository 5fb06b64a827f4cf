// The table spot list, the walkup list and the walkup editor, opened from
// the main window's menu as the user does.
#include "setup_editor_fixture.h"

#include "dialogs/up_down.h"
#include "spot_records.h"
#include "win_edit_spot.h"
#include "win_edit_walkup.h"
#include "win_spots.h"

#include <QAction>
#include <QMenu>

#include <settings/setup_limits.h>

#include <cstdio>
#include <cstring>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

using Answers = std::deque<QMessageBox::StandardButton>;

// Gives the texts of one top-level row in column order. A row that does not exist gives an empty
// list, so a comparison fails cleanly instead of reading through null.
QStringList Row(QTreeWidget* list, int row) {
  QStringList texts;
  QTreeWidgetItem* item = list->topLevelItem(row);
  if (item == nullptr) return texts;
  for (int column = 0; column < list->columnCount(); ++column) texts << item->text(column);
  return texts;
}

// Selects row alone, as a click does.
void Select(QTreeWidget* list, int row) {
  // Depending on the list's selection mode, setSelected(true) may only add to the selection, so
  // the old one is dropped first. The row must exist, as the item is used unchecked.
  list->clearSelection();
  list->topLevelItem(row)->setSelected(true);
}

// Finds a menu entry by its object name, so id 10000 looks for "menu_10000". findChild returns
// null for an unknown id, and the callers trigger the result at once.
QAction* MenuItem(QMenu& menu, int id) { return menu.findChild<QAction*>(QStringLiteral("menu_%1").arg(id)); }

// Each dialog is driven by a callback that runs while it is open, so nested dialogs need nested
// callbacks. The shooters are looked up through Sim() on every call, which keeps the pointers
// right after a reload.
class SpotEditors : public SetupEditorFixture {
 protected:
  // The shipped settings: one spot with walkups of both shooters.
  Shooter* RandomShooter() { return &Sim().shooters[0]; }
  // Index 1 is the place in the setup's records. The editor's shooter box sorts by name and shows
  // this same shooter in row 0.
  Shooter* ProTestShooter() { return &Sim().shooters[1]; }
  // Answers the next message boxes in turn (then their default buttons).
  void UseAnswers(Answers answers) { scripted.emplace(std::move(answers)); }
  // Opens the spot list and, in it, the walkup list of spot row.
  void OpenSpot(int row, std::function<void(WinEditSpot&)> act, std::function<void(WinSpots&)> after = {}) {
    // The callbacks are captured by value, so the nested lambda holds its own copies of them.
    OpenFromMenu<WinSpots>(kCmdTableSpots, [row, act, after](WinSpots& spots) {
      // Has to be registered before the click below: the spot editor is modal, so click() returns
      // only once act has closed it.
      WhenShown<WinEditSpot>(act);
      Select(spots.Controls().lv_Spots, row);
      spots.Controls().cb_EditSpot->click();
      if (after) after(spots);
      // Ends the list if the after callback left it open; a modal dialog still showing would keep
      // the test from going on.
      if (spots.isVisible()) spots.reject();
    });
  }
  // Each UseAnswers call replaces the whole object, so Boxes() counts only the message boxes shown
  // since the latest call.
  std::optional<ScriptedMessageBoxes> scripted;
};

// Adds spots by button and by context menu, then checks that Close asks about the empty ones in
// order and that they survive saving when the user insists.
TEST_F(SpotEditors, NewSpotsAreListedAndCloseAsksForTheirWalkups) {
  OpenFromMenu<WinSpots>(kCmdTableSpots, [this](WinSpots& spots) {
    QTreeWidget* list = spots.Controls().lv_Spots;
    // A failed ASSERT leaves only this lambda, not the test, so the checks after OpenFromMenu
    // still run.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The second column is the number of walkups in the spot.
    EXPECT_EQ(Row(list, 0), QStringList({"Spot #1", "2"}));
    EXPECT_TRUE(list->topLevelItem(0)->isSelected());
    spots.Controls().cb_NewSpot->click();
    MenuItem(spots.ContextMenu(), 10000)->trigger();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(Row(list, 2), QStringList({"Spot #3", "0"}));
    EXPECT_TRUE(list->topLevelItem(2)->isSelected());
    EXPECT_TRUE(main.session.SettingsModified());

    // Two spots without walkups: asked for each; OK stays in the list.
    UseAnswers({QMessageBox::Cancel, QMessageBox::Ok});
    // Spot #1 has two walkups and is passed over. Cancel at spot #2 moves on to spot #3, where OK
    // stops the closing, hence two boxes.
    spots.Controls().cb_Close->click();
    EXPECT_TRUE(spots.isVisible());
    // Asserted rather than expected, because the lines below index the boxes and would read past
    // the end of a shorter list.
    ASSERT_EQ(scripted->Boxes().size(), 2u);
    EXPECT_EQ(scripted->Boxes()[0].title, "Spot without walkups");
    EXPECT_EQ(scripted->Boxes()[0].text,
              "Spot #2 has no walkups defined. Each spot requires at\n"
              "least one walkup. Edit the spot to define walkups\n"
              "or click 'Cancel' to leave the setup as is");
    EXPECT_EQ(scripted->Boxes()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(scripted->Boxes()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(scripted->Boxes()[1].text.startsWith("Spot #3 has no walkups"));
    // Cancel at each goes on and closes.
    UseAnswers({QMessageBox::Cancel, QMessageBox::Cancel});
    spots.Controls().cb_Close->click();
    // Two and not four, since the second script started with an empty record of boxes.
    EXPECT_EQ(scripted->Boxes().size(), 2u);
    EXPECT_FALSE(spots.isVisible());
  });
  // Cancel in those questions means leaving the setup as it is, not undoing: both new spots stay.
  EXPECT_EQ(Sim().spotCount, 3);
  // A spot with a walkup count of zero has to come through the settings file as well, without
  // being dropped or filled.
  SaveAndReload();
  ASSERT_EQ(Sim().spotCount, 3);
  EXPECT_EQ(Sim().spots[0].walkupCount, 2);
  EXPECT_EQ(Sim().spots[2].walkupCount, 0);
}

TEST_F(SpotEditors, DeletingASpotAsksAndKeepsTheOthersWithTheirWalkups) {
  // Three spots: the shipped one, one without walkups, one with a walkup.
  AppendSpot(Sim());
  // AppendSpot returns the index of the new spot, here 2, as the shipped spot and the one just
  // added take 0 and 1.
  const int third = AppendSpot(Sim());
  // Without a walkup to copy from, a default one is added. The shooter and the frequency 9 set
  // next make it recognisable after the move.
  AppendWalkup(Sim(), Sim().spots[third], std::nullopt);
  Sim().spots[third].walkups[0].walkup_shooter = ProTestShooter();
  Sim().spots[third].walkups[0].walkup_freq = 9;
  // Remembers the address of the walkup array, to show later that deleting a spot moves the record
  // along with its array instead of rebuilding the array.
  Walkup* thirdWalkups = Sim().spots[third].walkups;

  OpenFromMenu<WinSpots>(kCmdTableSpots, [this](WinSpots& spots) {
    QTreeWidget* list = spots.Controls().lv_Spots;
    Select(list, 1);
    UseAnswers({QMessageBox::Cancel});
    spots.Controls().cb_DeleteSpot->click();
    EXPECT_EQ(list->topLevelItemCount(), 3);  // only OK deletes
    ASSERT_EQ(scripted->Boxes().size(), 1u);
    EXPECT_EQ(scripted->Boxes()[0].title, "Delete this spot?");
    EXPECT_EQ(scripted->Boxes()[0].text,
              "You are about to permanently delete spot #2.\n"
              "All walkups in in this spot will be deleted.\n"
              "Click on 'OK' if you are sure you\n"
              "want to delete this spot.");
    EXPECT_EQ(scripted->Boxes()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // The spots above were appended straight to the records, which does not mark the settings. The
    // flag would therefore be set here only if the cancelled deletion had set it.
    EXPECT_FALSE(main.session.SettingsModified());

    UseAnswers({QMessageBox::Ok});
    // The Delete key must do the same as the button. Row 1 is still selected, because the
    // cancelled deletion left the list alone.
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Row(list, 1), QStringList({"Spot #2", "1"}));  // the former spot 3
    EXPECT_TRUE(list->topLevelItem(1)->isSelected());
    EXPECT_TRUE(main.session.SettingsModified());
    // The only spot without walkups is gone and the remaining two have 2 and 1, so closing has
    // nothing to ask about.
    spots.Controls().cb_Close->click();
  });
  ASSERT_EQ(Sim().spotCount, 2);
  EXPECT_EQ(Sim().spots[0].walkupCount, 2);
  EXPECT_EQ(Sim().spots[0].walkups[1].walkup_shooter, ProTestShooter());
  ASSERT_EQ(Sim().spots[1].walkupCount, 1);
  // Same address as before the deletion: the former third spot brought its own array along to
  // index 1.
  EXPECT_EQ(Sim().spots[1].walkups, thirdWalkups);
  EXPECT_EQ(Sim().spots[1].walkups[0].walkup_freq, 9);
  EXPECT_EQ(Sim().spots[1].walkups[0].walkup_shooter, ProTestShooter());
}

TEST_F(SpotEditors, NoSelectionAndNoSpotsAreAnswered) {
  OpenFromMenu<WinSpots>(kCmdTableSpots, [this](WinSpots& spots) {
    // The list opens with its first row selected, so the case without a selection has to be made
    // by hand.
    spots.Controls().lv_Spots->clearSelection();
    // An empty script still records the boxes; each is answered with its default button.
    UseAnswers({});
    spots.Controls().cb_EditSpot->click();
    MenuItem(spots.ContextMenu(), 10002)->trigger();
    ASSERT_EQ(scripted->Boxes().size(), 2u);
    for (const MessageBoxRequest& box : scripted->Boxes()) {
      EXPECT_EQ(box.title, "No spot selected");
      EXPECT_EQ(box.text, "There is no spot selected, or none listed.\n");
      EXPECT_EQ(box.buttons, QMessageBox::Ok);
    }
    // Delete the only spot, then Close: asked about no spots at all.
    Select(spots.Controls().lv_Spots, 0);
    // The first OK confirms the deletion, the second answers the question about no spots and so
    // returns to the list.
    UseAnswers({QMessageBox::Ok, QMessageBox::Ok});
    spots.Controls().cb_DeleteSpot->click();
    EXPECT_EQ(spots.Controls().lv_Spots->topLevelItemCount(), 0);
    spots.Controls().cb_Close->click();
    ASSERT_EQ(scripted->Boxes().size(), 2u);
    // Index 1, because box 0 was the question about deleting the spot.
    EXPECT_EQ(scripted->Boxes()[1].title, "No spots defined");
    EXPECT_EQ(scripted->Boxes()[1].text,
              "A simulation required at least one betting spot\n"
              "with one or more walkups. Return and click the 'New spot'\n"
              "button, or click 'Cancel' to leave the setup as is");
    EXPECT_TRUE(spots.isVisible());
    UseAnswers({QMessageBox::Cancel});
    spots.Controls().cb_Close->click();
    EXPECT_FALSE(spots.isVisible());
  });
  // After Cancel even a setup without spots is left as it is.
  EXPECT_EQ(Sim().spotCount, 0);
}

TEST_F(SpotEditors, WalkupListNewCopiesTheSelectedWalkupOrAddsADefaultOne) {
  // Frequency 7 and alternate betting both differ from a default walkup, so a copy can be told
  // from a default one.
  Sim().spots[0].walkups[1].walkup_freq = 7;
  Sim().spots[0].walkups[1].walkup_bet_method = BET_METHOD_ALTERNATE;
  OpenSpot(0, [this](WinEditSpot& spot) {
    QTreeWidget* list = spot.Controls().lv_Walkups;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Row(list, 0), QStringList({"Walkup #1", "Random shooter", "With shooter"}));
    EXPECT_EQ(Row(list, 1), QStringList({"Walkup #2", "Pro Test shooter", "Alternate betting"}));
    EXPECT_TRUE(list->topLevelItem(0)->isSelected());

    Select(list, 1);
    spot.Controls().cb_NewWalkup->click();  // a copy of walkup 2
    // Adding selects the new row. Without clearing that selection, the next command would copy
    // walkup 3 instead of adding a default one.
    list->clearSelection();
    MenuItem(spot.ContextMenu(), 10000)->trigger();  // a default walkup
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(Row(list, 2), QStringList({"Walkup #3", "Pro Test shooter", "Alternate betting"}));
    EXPECT_EQ(Row(list, 3), QStringList({"Walkup #4", "Random shooter", "With shooter"}));
    EXPECT_TRUE(list->topLevelItem(3)->isSelected());
    EXPECT_TRUE(main.session.SettingsModified());
    spot.Controls().cb_Close->click();
  }, [](WinSpots& spots) {
    // The spot list shows the new count.
    EXPECT_EQ(Row(spots.Controls().lv_Spots, 0), QStringList({"Spot #1", "4"}));
  });
  const TableSpot& spot = Sim().spots[0];
  ASSERT_EQ(spot.walkupCount, 4);
  EXPECT_EQ(spot.walkups[2].walkup_freq, 7);
  EXPECT_EQ(spot.walkups[2].walkup_shooter, ProTestShooter());
  // Frequency 1 and duration 50 are the default values, which shows that nothing was taken over
  // from the walkup with frequency 7.
  EXPECT_EQ(spot.walkups[3].walkup_freq, 1);
  EXPECT_EQ(spot.walkups[3].walkup_duration, 50);
  // The two walkups present before must be untouched by the additions.
  EXPECT_EQ(spot.walkups[0].walkup_shooter, RandomShooter());
  EXPECT_EQ(spot.walkups[1].walkup_freq, 7);
}

// Every walkup number is shown whole, up to the most walkups a spot holds.
TEST_F(SpotEditors, WalkupListShowsEveryNumberWhole) {
  // The counts must rise, because walkups are only added: the spot grows from 2 to 9, then by 91
  // to 100, then to the limit. Each pass checks a longer number.
  for (const int count : {9, 100, kMostSetupRecords}) {
    TableSpot& spot = Sim().spots[0];
    while (spot.walkupCount < count) AppendWalkup(Sim(), spot, 0);
    OpenSpot(0, [count](WinEditSpot& editor) {
      QTreeWidget* list = editor.Controls().lv_Walkups;
      ASSERT_EQ(list->topLevelItemCount(), count);
      const QModelIndex last = list->model()->index(count - 1, 0);
      EXPECT_EQ(last.data().toString(), QStringLiteral("Walkup #%1").arg(count));
      // The size hint is the width the cell needs to draw its text whole; a narrower column would
      // cut the number off.
      EXPECT_GE(list->columnWidth(0), list->sizeHintForIndex(last).width()) << count;
      editor.Controls().cb_Close->click();
    });
  }
}

TEST_F(SpotEditors, DeletingAWalkupMovesTheOthersDownIntact) {
  // Three walkups: Random, Pro Test (freq 5), a copy of Random with freq 8.
  AppendWalkup(Sim(), Sim().spots[0], 0);
  // Frequencies 5 and 8 mark the two walkups that stay, so a mixed-up or half-copied record would
  // show.
  Sim().spots[0].walkups[1].walkup_freq = 5;
  Sim().spots[0].walkups[2].walkup_freq = 8;
  OpenSpot(0, [this](WinEditSpot& spot) {
    QTreeWidget* list = spot.Controls().lv_Walkups;
    // One answer for each attempt: the button's question is cancelled, the one from the Delete key
    // is confirmed.
    UseAnswers({QMessageBox::Cancel, QMessageBox::Ok});
    spot.Controls().cb_DeleteWalkup->click();
    EXPECT_EQ(list->topLevelItemCount(), 3);
    ASSERT_EQ(scripted->Boxes().size(), 1u);
    EXPECT_EQ(scripted->Boxes()[0].title, "Delete this walkup?");
    EXPECT_EQ(scripted->Boxes()[0].text,
              "You are about to permanently delete walkup #1.\n"
              "Click on 'OK' if you are sure you\n"
              "want to delete this walkup.");
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Numbers follow the position, so the former walkup 2 is now listed as number 1.
    EXPECT_EQ(Row(list, 0), QStringList({"Walkup #1", "Pro Test shooter", "With shooter"}));
    EXPECT_TRUE(list->topLevelItem(0)->isSelected());
    spot.Controls().cb_Close->click();
  });
  // Run before and after the reload. It fetches the spot and the shooters anew each time, since
  // addresses from before a reload may no longer hold.
  const auto expectKept = [this] {
    const TableSpot& spot = Sim().spots[0];
    ASSERT_EQ(spot.walkupCount, 2);
    EXPECT_EQ(spot.walkups[0].walkup_shooter, ProTestShooter());
    EXPECT_EQ(spot.walkups[0].walkup_freq, 5);
    EXPECT_EQ(spot.walkups[1].walkup_shooter, RandomShooter());
    EXPECT_EQ(spot.walkups[1].walkup_freq, 8);
  };
  expectKept();
  SaveAndReload();
  expectKept();
}

TEST_F(SpotEditors, WalkupListNoSelectionAndNoWalkupsAreAnswered) {
  OpenSpot(0, [this](WinEditSpot& spot) {
    QTreeWidget* list = spot.Controls().lv_Walkups;
    list->clearSelection();
    UseAnswers({});
    spot.Controls().cb_EditWalkup->click();
    MenuItem(spot.ContextMenu(), 10002)->trigger();
    ASSERT_EQ(scripted->Boxes().size(), 2u);
    for (const MessageBoxRequest& box : scripted->Boxes()) {
      EXPECT_EQ(box.title, "No walkup selected");
      EXPECT_EQ(box.text, "There is no walkup selected, or none listed.\n");
    }
    // Both walkups deleted, Close asks; OK stays, Cancel closes.
    UseAnswers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Cancel});
    Select(list, 0);
    spot.Controls().cb_DeleteWalkup->click();
    // Needs no new Select: after a deletion the list is filled again and the next walkup is
    // selected.
    spot.Controls().cb_DeleteWalkup->click();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    spot.Controls().cb_Close->click();
    EXPECT_TRUE(spot.isVisible());
    ASSERT_EQ(scripted->Boxes().size(), 3u);
    // Boxes 0 and 1 were the two deletion questions, so the one from Close is at index 2.
    EXPECT_EQ(scripted->Boxes()[2].title, "No walkups defined");
    EXPECT_EQ(scripted->Boxes()[2].text,
              "Each betting spot requires at least one walkup.\n"
              "Return and click the 'New walkup' button,\n"
              "or click 'Cancel' to leave the setup as is");
    spot.Controls().cb_Close->click();
    EXPECT_FALSE(spot.isVisible());
  });
  EXPECT_EQ(Sim().spots[0].walkupCount, 0);
}

// Opens the walkup editor on walkup row of spot 1.
class WalkupEditor : public SpotEditors {
 protected:
  // Goes through the spot list and the walkup list to the editor, and closes the walkup list
  // afterwards. act has to close the editor itself, or the modal call never returns.
  void EditWalkup(int row, std::function<void(WinEditWalkup&)> act) {
    OpenSpot(0, [row, act](WinEditSpot& spot) {
      WhenShown<WinEditWalkup>(act);
      QTreeWidget* list = spot.Controls().lv_Walkups;
      Select(list, row);
      // Emitting the signal stands in for a double click but selects nothing, and editing goes by
      // the selected row, hence the Select before it.
      emit list->itemDoubleClicked(list->topLevelItem(row), 0);
      spot.Controls().cb_Close->click();
    });
  }
};

TEST_F(WalkupEditor, ShowsTheWalkupAndOkStoresEveryFieldThroughSaveAndReload) {
  // A duration of -1 means the shooter never leaves. The editor shows it as 0 with the box
  // checked.
  Sim().spots[0].walkups[1].walkup_duration = -1;
  EditWalkup(1, [](WinEditWalkup& editor) {
    Ui::ID_WinEditWalkup& c = editor.Controls();
    ASSERT_EQ(c.combo_Shooter->count(), 2);
    EXPECT_EQ(c.combo_Shooter->itemText(0), "Pro Test shooter");  // sorted by name
    EXPECT_EQ(c.combo_Shooter->currentText(), "Pro Test shooter");
    EXPECT_EQ(c.combo_BetAlt->currentText(), "Pass line with odds");
    EXPECT_EQ(c.textb_Frequency->text(), "1");
    EXPECT_EQ(c.textb_Duration->text(), "0");
    EXPECT_TRUE(c.checkbox_Duration->isChecked());
    EXPECT_TRUE(c.optb_BetShooter->isChecked());

    // Row 1 of the sorted list is the random shooter, although that is record 0 in the setup.
    c.combo_Shooter->setCurrentIndex(1);
    QTest::keyClicks(c.textb_Frequency, "7");  // no typing into the frequency
    // Starting from 1, the ignored "7" changes nothing, the Up key gives 2 and the step gives 3,
    // the value expected below.
    QTest::keyClick(c.textb_Frequency, Qt::Key_Up);
    c.updown_Frequency->StepBy(1);
    // Puts the cursor behind the "0", so that the digits are appended and the text reads "025",
    // stored as 25.
    QTest::keyClick(c.textb_Duration, Qt::Key_End);
    QTest::keyClicks(c.textb_Duration, "25");
    EXPECT_FALSE(c.checkbox_Duration->isChecked());  // typing means it leaves
    c.optb_BetAlt->setChecked(true);
    c.cb_OK->click();
  });
  const auto expectStored = [this] {
    const Walkup& walkup = Sim().spots[0].walkups[1];
    EXPECT_EQ(walkup.walkup_shooter, RandomShooter());
    EXPECT_EQ(walkup.walkup_freq, 3);
    EXPECT_EQ(walkup.walkup_duration, 25);  // "0" with "25" typed after it
    EXPECT_EQ(walkup.walkup_bet_method, BET_METHOD_ALTERNATE);
    // Compared with the address in the current setup: after a reload the walkup must point to the
    // reloaded bet system.
    EXPECT_EQ(walkup.walkup_alt_system, &Sim().betSystems[0]);
  };
  expectStored();
  EXPECT_TRUE(main.session.SettingsModified());
  SaveAndReload();
  expectStored();
}

TEST_F(WalkupEditor, NeverLeavesNoBettingAndTheFrequencyWrap) {
  EditWalkup(0, [](WinEditWalkup& editor) {
    Ui::ID_WinEditWalkup& c = editor.Controls();
    // setText gets around the block on typing and puts the field at the top of its range, 1 to
    // 100. One step up wraps to 1, one step down from there wraps back to 100.
    c.textb_Frequency->setText("100");
    c.updown_Frequency->StepBy(1);
    EXPECT_EQ(c.textb_Frequency->text(), "1");
    c.updown_Frequency->StepBy(-1);
    EXPECT_EQ(c.textb_Frequency->text(), "100");
    // The checked box decides the stored duration: -1, whatever number the text field holds.
    c.checkbox_Duration->setChecked(true);
    c.optb_BetNone->setChecked(true);
    c.cb_OK->click();
  });
  const Walkup& walkup = Sim().spots[0].walkups[0];
  EXPECT_EQ(walkup.walkup_freq, 100);
  EXPECT_EQ(walkup.walkup_duration, -1);
  EXPECT_EQ(walkup.walkup_bet_method, BET_METHOD_NONE);
  // The alternate system is stored whatever the bet method.
  EXPECT_EQ(walkup.walkup_alt_system, &Sim().betSystems[0]);
}

TEST_F(WalkupEditor, ABetMethodWithoutOptionIsShownUnchosenAndKept) {
  // None of the three options stands for 7, so none may appear chosen, and OK must not replace the
  // value with one the user never picked.
  Sim().spots[0].walkups[0].walkup_bet_method = 7;
  EditWalkup(0, [](WinEditWalkup& editor) {
    Ui::ID_WinEditWalkup& c = editor.Controls();
    EXPECT_FALSE(c.optb_BetNone->isChecked() || c.optb_BetShooter->isChecked() || c.optb_BetAlt->isChecked());
    c.cb_OK->click();
  });
  EXPECT_EQ(Sim().spots[0].walkups[0].walkup_bet_method, 7);
}

TEST_F(WalkupEditor, DefaultsThenCancelLeavesTheWalkup) {
  Walkup& walkup = Sim().spots[0].walkups[1];
  walkup.walkup_freq = 9;
  walkup.walkup_duration = 12;
  walkup.walkup_bet_method = BET_METHOD_NONE;
  // A copy of the whole record, taken before the editor opens. The reference above stays usable
  // because this test neither adds walkups nor reloads.
  const Walkup before = walkup;
  for (bool escape : {false, true}) {
    EditWalkup(1, [escape](WinEditWalkup& editor) {
      Ui::ID_WinEditWalkup& c = editor.Controls();
      // Default changes only the fields of the dialog; the record would be written by OK, which
      // neither pass clicks.
      c.cb_Default->click();
      EXPECT_EQ(c.textb_Frequency->text(), "1");
      EXPECT_EQ(c.textb_Duration->text(), "50");
      EXPECT_FALSE(c.checkbox_Duration->isChecked());
      EXPECT_TRUE(c.optb_BetShooter->isChecked());
      EXPECT_EQ(c.combo_Shooter->currentText(), "Pro Test shooter");  // the lists keep their rows
      if (escape) {
        QTest::keyClick(&editor, Qt::Key_Escape);
      } else {
        c.cb_Cancel->click();
      }
    });
    // Compares the complete record, so a change to a field not checked by name would be noticed
    // too. It also means the second pass starts from the same values.
    EXPECT_EQ(std::memcmp(&walkup, &before, sizeof before), 0);
  }
  // The fields were set directly, which leaves the flag alone, and a cancelled edit must not set
  // it either.
  EXPECT_FALSE(main.session.SettingsModified());
}

TEST_F(WalkupEditor, ADurationBeyond32BitsIsRefused) {
  EditWalkup(0, [this](WinEditWalkup& editor) {
    Ui::ID_WinEditWalkup& c = editor.Controls();
    c.textb_Duration->clear();
    // 3000000000 is above 2147483647, the largest signed 32-bit value, and must be refused instead
    // of wrapping to a negative duration.
    QTest::keyClicks(c.textb_Duration, "3000000000");
    UseAnswers({});
    c.cb_OK->click();
    ASSERT_EQ(scripted->Boxes().size(), 1u);
    EXPECT_EQ(scripted->Boxes()[0].title, "Number out of range");
    EXPECT_EQ(scripted->Boxes()[0].text, "The roll duration must be a whole number from 0 to 2147483647.");
    // Refusing keeps the editor open for a correction, so the test has to leave it with Cancel.
    EXPECT_TRUE(editor.isVisible());
    c.cb_Cancel->click();
  });
  EXPECT_EQ(Sim().spots[0].walkups[0].walkup_duration, 50);
}

// A name up to the longest allowed keeps the editor's size: the list shows
// the name's start and end, and the whole name as its tip.
TEST_F(WalkupEditor, LongShooterNamesAreShortenedNotWidened) {
  // Renames the random shooter in the setup, opens the editor on a walkup that uses it and returns
  // the editor's width. snprintf keeps room for the terminator, so a name holds at most
  // RV_NAME_SIZE - 1 characters.
  const auto widthWithName = [this](const std::string& name) {
    std::snprintf(RandomShooter()->shooter_name, RV_NAME_SIZE, "%s", name.c_str());
    int width = 0;
    EditWalkup(0, [&width, name](WinEditWalkup& editor) {
      const QComboBox* list = editor.Controls().combo_Shooter;
      const QString shown = list->currentText();
      // The first ten and last five characters must both be visible, so the cut has to fall in the
      // middle of the name.
      EXPECT_TRUE(shown.startsWith(QString::fromStdString(name.substr(0, 10)))) << shown.toStdString();
      EXPECT_TRUE(shown.endsWith(QString::fromStdString(name.substr(name.size() - 5)))) << shown.toStdString();
      EXPECT_EQ(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(), QString::fromStdString(name));
      EXPECT_GE(list->width(), list->sizeHint().width());
      width = editor.width();
      editor.Controls().cb_Cancel->click();
    });
    return width;
  };
  // Longer than a list shows: shortened as much as the longest. Shortened
  // texts differ in width by less than a character.
  const int usual = widthWithName("Shooter 1 - random, the first of the table at the casino");
  // The widest character of the font serves as tolerance, since two shortened texts seldom have
  // exactly the same width.
  const int character = main.window.fontMetrics().maxWidth();
  for (const size_t length : {size_t{149}, size_t{RV_NAME_SIZE - 1}}) {
    // "Shooter " has 8 characters and " - end" has 6, together 14. For length 149 that leaves 135
    // times 'w', and 8 + 135 + 6 = 149.
    const std::string name = "Shooter " + std::string(length - 14, 'w') + " - end";
    ASSERT_EQ(name.size(), length);
    EXPECT_LE(widthWithName(name), usual + character) << length;
  }
}

TEST_F(WalkupEditor, WithoutShootersTheWalkupKeepsNoShooter) {
  // A setup without shooters: the new walkup refers to none, and so does the stored one.
  SimSetup& setup = Sim();
  // The array is only set aside, not freed, so the walkups of spot 1 keep pointing to valid
  // shooters while the setup claims to have none.
  Shooter* shooters = setup.shooters;
  const int shooterCount = setup.shooterCount;
  setup.shooters = nullptr;
  setup.shooterCount = 0;
  AppendSpot(setup);
  OpenSpot(1, [](WinEditSpot& spot) {
    // Registered ahead of time: New walkup opens no editor, so this runs at the Edit click further
    // down.
    WhenShown<WinEditWalkup>([](WinEditWalkup& editor) {
      ASSERT_EQ(editor.Controls().combo_Shooter->count(), 1);
      EXPECT_EQ(editor.Controls().combo_Shooter->currentText(), "<no shooters defined>");
      editor.Controls().cb_OK->click();
    });
    spot.Controls().cb_NewWalkup->click();
    EXPECT_EQ(Row(spot.Controls().lv_Walkups, 0), QStringList({"Walkup #1", "<none>", "With shooter"}));
    spot.Controls().cb_EditWalkup->click();
    spot.Controls().cb_Close->click();
  });
  // OK with only the placeholder row in the box must store null, not a pointer made from row 0.
  EXPECT_EQ(setup.spots[1].walkups[0].walkup_shooter, nullptr);
  // Pointer and count go back together, so that the setup has its shooters again when the fixture
  // is torn down.
  setup.shooters = shooters;
  setup.shooterCount = shooterCount;
}

}  // namespace
