// The flat betting dialog, driven through InstEdit as the program runs it:
// owned by the edit context's window, answered by a stand-in for the user.
#include "flat_bet_test_support.h"
#include "win_flat_bet.h"

#include <module_support/module_entries.h>
#include <test_support/fake_host_services.h>
#include <test_support/help_key.h>

#include "dialog_script.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace pondrel {

using rolvane::testing::WhenShown;

namespace {

// Gives each test a reset fake host, a new system with default settings and an owner window. A
// test changes the settings through Bet(), runs the dialog with Edit() and then looks at Bet()
// again.
class WinFlatBetTest : public ::testing::Test {
 protected:
  WinFlatBetTest() {
    ResetFakeHost();
    RVBetSystemSetHostServices(FakeHostServices());
    RVBetSystemInstNew(&system_);
    context_.mainWindow = &owner_;
    context_.ownerForm = &owner_;
  }
  // The instance is deleted while the host services are still set; only then are they withdrawn,
  // so the next test does not inherit them.
  ~WinFlatBetTest() override {
    RVBetSystemInstDel(&system_);
    RVBetSystemSetHostServices(nullptr);
  }

  RVFlatBet& Bet() { return *static_cast<RVFlatBet*>(system_.instance); }

  // Runs InstEdit; `act` plays the user in the open dialog.
  int32_t Edit(std::function<void(WinFlatBet&)> act) {
    bool shown = false;
    // Has to be arranged before InstEdit, which returns only when the dialog is closed. `act` must
    // therefore close the dialog itself. The locals captured by reference are still alive then,
    // because all of this happens inside the call below.
    WhenShown<WinFlatBet>([&](WinFlatBet& dialog) {
      shown = true;
      act(dialog);
    });
    const int32_t result = RVBetSystemInstEdit(0, &system_, &context_);
    // If no dialog appeared, the checks inside `act` would be passed over silently; this turns
    // that into a failure.
    EXPECT_TRUE(shown);
    return result;
  }

  QWidget owner_;
  BetSystem system_{};
  BetSystemEditContext context_{};
};

TEST_F(WinFlatBetTest, ADefaultSystemShowsItsDefaults) {
  const int32_t result = Edit([this](WinFlatBet& dialog) {
    EXPECT_EQ(dialog.objectName(), "ID_WinFlatBet");
    EXPECT_EQ(dialog.windowTitle(), "Flat betting system");
    EXPECT_EQ(dialog.parentWidget(), &owner_);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.combo_BetType->currentText(), RVGetBetTypeStr(BET_PASS));
    EXPECT_EQ(dialog.combo_BetType->count(), 15);
    EXPECT_EQ(dialog.combo_Point->currentText(), "6");
    EXPECT_EQ(dialog.combo_Die1->currentText(), "4");
    EXPECT_EQ(dialog.combo_Die2->currentText(), "5");
    EXPECT_TRUE(dialog.optb_BetOddsMax->isChecked());
    // The stored odds of -2 and the stored amount of -1 are markers, not sums of money. The option
    // buttons carry their meaning, and the text boxes show 0.
    EXPECT_EQ(dialog.textb_BetOddsAmount->text(), "0");
    EXPECT_TRUE(dialog.optb_BetMin->isChecked());
    EXPECT_EQ(dialog.textb_BetAmount->text(), "0");
    EXPECT_TRUE(dialog.optb_BetFreqComeOut->isChecked());
    EXPECT_TRUE(dialog.optb_DiceSetState->isChecked());
    EXPECT_FALSE(dialog.checkbox_Working->isChecked());
    EXPECT_EQ(dialog.combo_SRRComeOut->currentText(), "Minimum SRR");
    EXPECT_EQ(dialog.combo_SRRPoint->currentText(), "Maximum SRR");
    EXPECT_FALSE(dialog.checkbox_MaxBets->isChecked());
    // No limit is stored as -1 but shown as an empty box, so the marker never reaches the user.
    EXPECT_EQ(dialog.textb_MaxBets->text(), "");
    // Three of the dice set lists are sampled, with left and right sides among them. Each has the
    // 24 orientations, and the item data holds the orientation number that belongs to the text.
    for (QComboBox* list : {dialog.combo_SetSingleLeft, dialog.combo_SetComeOutRight, dialog.combo_Set68Left}) {
      ASSERT_EQ(list->count(), 24);
      EXPECT_EQ(list->currentText(), RVGetDieSetStr(0, 2));
      EXPECT_EQ(list->itemText(23), RVGetDieSetStr(23, 2));
      EXPECT_EQ(list->itemData(23).toInt(), 23);
    }
    dialog.cb_Cancel->click();
  });
  // InstEdit answers 1 when the dialog is cancelled and 0 when it is left with OK.
  EXPECT_EQ(result, 1);
}

// OK without changes stores what was there: "no limit" stays -1, and only a
// bet type that is not offered (come) comes back as pass.
TEST_F(WinFlatBetTest, OkWithoutChangesKeepsTheSystem) {
  std::vector<RVFlatBet> systems(2);
  systems[1] = NonDefaultFlatBet();
  for (const RVFlatBet& original : systems) {
    // Overwrites the settings inside the existing instance; the pointer held by the system stays
    // the same.
    Bet() = original;
    EXPECT_EQ(Edit([](WinFlatBet& dialog) { dialog.cb_OK->click(); }), 0);
    ExpectSameSettings(original, Bet());
  }
  // The loop ends with the second system, so a real limit of 3 has come through as well as the
  // missing one.
  EXPECT_EQ(Bet().max_bets, NonDefaultFlatBet().max_bets);

  Bet() = RVFlatBet();
  // The list has no item for this type, so the dialog cannot show it, and OK stores what the list
  // shows instead.
  Bet().bet_type = BET_COME;
  EXPECT_EQ(Edit([](WinFlatBet& dialog) { dialog.cb_OK->click(); }), 0);
  EXPECT_EQ(Bet().bet_type, BET_PASS);
  EXPECT_EQ(Bet().max_bets, RVFlatBet::kNoLimit);
}

TEST_F(WinFlatBetTest, TheLimitBoxFollowsTheUser) {
  // Ticking the box with no count shows 1.
  EXPECT_EQ(Edit([](WinFlatBet& dialog) {
              // A real mouse click is sent, so the box goes through the same handling as for a
              // user. The steps of this test build on each other through the stored settings.
              QTest::mouseClick(dialog.checkbox_MaxBets, Qt::LeftButton);
              EXPECT_TRUE(dialog.checkbox_MaxBets->isChecked());
              EXPECT_EQ(dialog.textb_MaxBets->text(), "1");
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Bet().max_bets, 1);

  // Typing a count ticks the box.
  Bet().max_bets = RVFlatBet::kNoLimit;
  EXPECT_EQ(Edit([](WinFlatBet& dialog) {
              // The letter is refused by the text box, so only the 3 arrives, and that first digit
              // is enough to tick the box.
              QTest::keyClicks(dialog.textb_MaxBets, "3x");
              EXPECT_TRUE(dialog.checkbox_MaxBets->isChecked());
              EXPECT_EQ(dialog.textb_MaxBets->text(), "3") << "digits only";
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Bet().max_bets, 3);

  // Unticking it again keeps the count on screen but stores no limit.
  EXPECT_EQ(Edit([](WinFlatBet& dialog) {
              // The 3 stored by the previous step opens the dialog with the box already ticked, so
              // one click unticks it.
              EXPECT_TRUE(dialog.checkbox_MaxBets->isChecked());
              QTest::mouseClick(dialog.checkbox_MaxBets, Qt::LeftButton);
              EXPECT_EQ(dialog.textb_MaxBets->text(), "3");
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Bet().max_bets, RVFlatBet::kNoLimit);

  // Clearing the count ticks the box, but an empty count is no limit: a
  // limit of 0 bets would never bet.
  Bet().max_bets = 3;
  EXPECT_EQ(Edit([](WinFlatBet& dialog) {
              dialog.textb_MaxBets->setFocus();
              // With the whole text selected, a single Delete key empties the box.
              dialog.textb_MaxBets->selectAll();
              QTest::keyClick(dialog.textb_MaxBets, Qt::Key_Delete);
              EXPECT_TRUE(dialog.checkbox_MaxBets->isChecked());
              EXPECT_EQ(dialog.textb_MaxBets->text(), "");
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Bet().max_bets, RVFlatBet::kNoLimit);
}

TEST_F(WinFlatBetTest, ChangesAreStoredByOkOnly) {
  // The same changes are made three times, and only the way out differs: Cancel, Escape, then OK.
  // This shows that the dialog works on its own copy until OK.
  const auto change = [](WinFlatBet& dialog) {
    dialog.combo_BetType->setCurrentIndex(dialog.combo_BetType->findData(BET_FIELD));
    // These numbers are places in a list, not values: place 2 stores point 4, place 2 of the SRR
    // list stores a random roll, and place 0 of the second die stores 1.
    dialog.combo_Point->setCurrentIndex(2);
    dialog.optb_BetAmount->click();
    // The box starts with a 0 in it, which would otherwise be mixed with the typed digits.
    dialog.textb_BetAmount->clear();
    QTest::keyClicks(dialog.textb_BetAmount, "15");
    dialog.optb_BetOddsNone->click();
    dialog.optb_BetFreqAlways->click();
    dialog.checkbox_Working->click();
    dialog.optb_DiceSetSingle->click();
    dialog.combo_SetSingleLeft->setCurrentIndex(5);
    dialog.combo_Set59Right->setCurrentIndex(17);
    dialog.combo_SRRPoint->setCurrentIndex(2);
    dialog.combo_Die2->setCurrentIndex(0);
  };
  // A copy, not a reference, so that it keeps the old settings whatever the dialog does.
  const RVFlatBet before = Bet();
  EXPECT_EQ(Edit([&](WinFlatBet& dialog) {
              change(dialog);
              dialog.cb_Cancel->click();
            }),
            1);
  ExpectSameSettings(before, Bet());
  EXPECT_EQ(Edit([&](WinFlatBet& dialog) {
              change(dialog);
              QTest::keyClick(&dialog, Qt::Key_Escape);
            }),
            1);
  ExpectSameSettings(before, Bet());

  EXPECT_EQ(Edit([&](WinFlatBet& dialog) {
              change(dialog);
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Bet().bet_type, BET_FIELD);
  EXPECT_EQ(Bet().point, 4);
  EXPECT_EQ(Bet().bet_amount, 15);
  EXPECT_EQ(Bet().bet_odds, RV_ODDS_NONE);
  EXPECT_TRUE(Bet().bet_always);
  EXPECT_TRUE(Bet().working_on_come_out);
  EXPECT_TRUE(Bet().use_single_set);
  EXPECT_EQ(Bet().single_left, 5);
  // The 5/9 set is stored although the single set is in use, so switching back later finds it
  // again.
  EXPECT_EQ(Bet().point_59_right, 17);
  EXPECT_EQ(Bet().srr_point, SRR_ROLL_RANDOM);
  EXPECT_EQ(Bet().die_2, 1);
}

// Each of the four values lies outside its list: point 1, die 9, orientation 40 and SRR type 7.
// The dialog shows the default item for each, and OK stores what is shown, so the result equals a
// new system.
TEST_F(WinFlatBetTest, StoredValuesOutsideTheListsShowAndStoreDefinedItems) {
  Bet().point = 1;
  Bet().die_1 = 9;
  Bet().come_out_left = 40;
  Bet().srr_come_out = 7;
  EXPECT_EQ(Edit([](WinFlatBet& dialog) {
              EXPECT_EQ(dialog.combo_Point->currentText(), "6");
              EXPECT_EQ(dialog.combo_Die1->currentText(), "4");
              EXPECT_EQ(dialog.combo_SetComeOutLeft->currentIndex(), 0);
              EXPECT_EQ(dialog.combo_SRRComeOut->currentText(), "Minimum SRR");
              dialog.cb_OK->click();
            }),
            0);
  ExpectSameSettings(RVFlatBet(), Bet());
}

TEST_F(WinFlatBetTest, F1AndHelpShowTheModulesTopicOverTheDialog) {
  QWidget* shownDialog = nullptr;
  Edit([&](WinFlatBet& dialog) {
    shownDialog = &dialog;
    PressHelpKey(dialog);
    // Help leaves the dialog open, so Cancel is still needed to end the edit.
    dialog.cb_Help->click();
    dialog.cb_Cancel->click();
  });
  // One request from the key and one from the button make the expected 2, both tied to the dialog
  // and not to its owner window.
  ExpectHelpShown(123, shownDialog, 2);
}

}  // namespace

}  // namespace pondrel
