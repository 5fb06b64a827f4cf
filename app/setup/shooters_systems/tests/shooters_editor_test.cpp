// The shooters list and editor driven as a user would, from the menu.
#include "editor_fixture.h"
#include "dialog_script.h"
#include "dialogs/win_warning.h"
#include "win_edit_shooter.h"
#include "win_shooters.h"

#include <QMenu>
#include <QStyle>
#include <QTest>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

using Names = std::vector<std::string>;
using SpotNames = std::vector<std::vector<std::string>>;

// Drives the list and editor through their controls. The dialogs are modal, so the code that acts
// in one is handed to WhenShown before the click or menu command that opens it, and handlers nest
// where one dialog opens another. Results are read from the setup after the outermost dialog has
// closed.
class ShootersEditor : public EditorWindow {
 protected:
  // The shooter list, opened from the menu; act runs while it shows.
  void WithShooterList(std::function<void(WinShooters&)> act) {
    // Must be in place before the trigger below, which opens the list. Closing it here lets the
    // test go on.
    WhenShown<WinShooters>([act](WinShooters& list) {
      act(list);
      list.Controls().cb_Close->click();
    });
    commands->Action(kCmdShooters)->trigger();
  }
  static void SelectShooterNamed(WinShooters& list, const char* name) {
    const auto found = list.Controls().lv_Shooters->findItems(QString::fromUtf8(name), Qt::MatchExactly, 0);
    // A failed ASSERT leaves just this helper; the calling test carries on with whatever was
    // selected before.
    ASSERT_EQ(found.size(), 1) << name;
    list.Controls().lv_Shooters->setCurrentItem(found.first());
    found.first()->setSelected(true);
  }
  // Gives the names in the order shown, which is by name and can differ from the order of the
  // shooter array.
  static QStringList ListedNames(WinShooters& list) {
    QStringList names;
    for (int row = 0; row < list.Controls().lv_Shooters->topLevelItemCount(); ++row) {
      names << list.Controls().lv_Shooters->topLevelItem(row)->text(0);
    }
    return names;
  }
};

// Compares the list by name with the array by position: copies are appended behind C, while the
// list shows them beside B.
TEST_F(ShootersEditor, NewCopiesTheSelectedShooterUnderAFreeNameAndKeepsEveryWalkup) {
  BuildThreeOfEach();
  ASSERT_TRUE(commands->Action(kCmdShooters)->isEnabled());
  WithShooterList([](WinShooters& list) {
    SelectShooterNamed(list, "B");
    list.Controls().cb_NewShooter->click();
    // B is picked again so that the second copy is made from B whatever New left selected. "B
    // copy" is taken by then, so this one becomes "B copy 2".
    SelectShooterNamed(list, "B");
    list.Controls().cb_NewShooter->click();
    // With nothing selected New makes a default shooter, which bets with the first system, S1.
    list.Controls().lv_Shooters->clearSelection();
    list.Controls().cb_NewShooter->click();
    EXPECT_EQ(ListedNames(list), (QStringList{"A", "B", "B copy", "B copy 2", "C", "New shooter"}));
  });
  EXPECT_EQ(ShooterSystems(), (Names{"A:S1", "B:S3", "C:S2", "B copy:S3", "B copy 2:S3", "New shooter:S1"}));
  // Adding shooters can move their array, so the walkups are read back to show that they still
  // name A, B and C.
  EXPECT_EQ(Walkups(), (SpotNames{{"A/-", "B/S3", "C/-"}, {"B/S1"}}));
  EXPECT_TRUE(session.SettingsModified());
}

// The name column takes the room the window has: names that differ only at
// their end are shown whole, and a wider window widens the names.
TEST_F(ShootersEditor, TheNameColumnTakesTheRoomOfTheWindow) {
  SimSetup& setup = Sim();
  std::snprintf(setup.shooters[0].shooter_name, RV_NAME_SIZE, "Random shooter");
  WithShooterList([](WinShooters& list) {
    SelectShooterNamed(list, "Random shooter");
    list.Controls().cb_NewShooter->click();
    SelectShooterNamed(list, "Random shooter");
    list.Controls().cb_NewShooter->click();
    QTreeWidget& shooters = *list.Controls().lv_Shooters;
    ASSERT_TRUE(ListedNames(list).contains("Random shooter copy 2"));
    // Lets the pending layout run, so that the column widths read next are the ones on screen.
    QApplication::processEvents();
    // The width an item needs to show its text whole: the text and the
    // style's margin on either side.
    const int margin = shooters.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &shooters) + 1;
    // Measured with the widget's own font, so the test holds whatever font the platform supplies.
    const int needed = shooters.fontMetrics().horizontalAdvance("Random shooter copy 2") + 2 * margin;
    EXPECT_GE(shooters.columnWidth(0), needed) << "names are cut at the window's size";
    const int narrow = shooters.columnWidth(0);
    list.resize(list.width() + 200, list.height());
    QApplication::processEvents();
    // At least 150 of the 200 added pixels must reach the name column; the other 50 are leeway for
    // the rest of the layout.
    EXPECT_GE(shooters.columnWidth(0), narrow + 150);
  });
}

// The betting systems the setup wizard names ("Shooter 1 - any seven") are
// shown whole beside the shooters.
TEST_F(ShootersEditor, TheBetSystemColumnShowsEveryNameWhole) {
  BuildThreeOfEach();
  const char* const names[] = {"Shooter 1 - any seven", "Shooter 2 - hard way 10 bet", "Shooter 3 - don't pass line"};
  // The names are set before the list opens, so that its first filling already has to fit them.
  for (int i = 0; i < 3; ++i) std::snprintf(Sim().betSystems[i].name, RV_NAME_SIZE, "%s", names[i]);
  std::snprintf(Sim().shooters[0].shooter_name, RV_NAME_SIZE, "Random shooter copy 2");
  WithShooterList([](WinShooters& list) {
    QTreeWidget& shooters = *list.Controls().lv_Shooters;
    QApplication::processEvents();
    ASSERT_EQ(shooters.topLevelItemCount(), 3);
    // The shooters' names keep their room beside the systems' names.
    for (int row = 0; row < shooters.topLevelItemCount(); ++row) {
      for (int column : {0, 1}) {
        const QModelIndex cell = shooters.model()->index(row, column);
        // The view's own size hint for the cell is the measure, so text and margins both count.
        EXPECT_GE(shooters.columnWidth(column), shooters.sizeHintForIndex(cell).width())
            << cell.data().toString().toStdString();
      }
    }
  });
}

// The name column stretches to the window's width; filling the list must
// not read that width back as what the columns need, or the window grows
// each time it opens or its list is filled, short names or long.
TEST_F(ShootersEditor, OpensAtTheSameSizeEachTime) {
  BuildThreeOfEach();
  // A short and a long system name are tried, one that fits easily and one that pushes the columns
  // wide. Sizes are compared among the four openings under one name, not between the two names.
  for (const char* systemName : {"S1", "Shooter 1 - any seven, pressed after each win"}) {
    std::snprintf(Sim().betSystems[0].name, RV_NAME_SIZE, "%s", systemName);
    std::vector<QSize> sizes;
    for (int opening = 0; opening < 4; ++opening) {
      WithShooterList([&sizes](WinShooters& list) {
        QApplication::processEvents();
        sizes.push_back(list.size());
        SelectShooterNamed(list, "A");
        // Each opening also leaves one more copy of A behind, so the window has to keep its size
        // although the list gets longer: 3 shooters at the start, 7 after the first name, 11 after
        // the second.
        list.Controls().cb_NewShooter->click();  // fills the list again
        QApplication::processEvents();
        // Compared with the size taken before New, which catches growth within one opening; the
        // loop at the end catches growth from one opening to the next.
        EXPECT_EQ(list.size(), sizes.back()) << "after New";
      });
    }
    ASSERT_EQ(sizes.size(), 4u) << systemName;
    for (const QSize& size : sizes) EXPECT_EQ(size, sizes.front()) << systemName;
  }
}

// B sits at index 1, so C moves there from index 2. The first spot loses its middle walkup, and
// the second, which had B alone, stays as an empty spot.
TEST_F(ShootersEditor, DeletingAShooterTakesItsWalkupsAndMovesTheLastShooterIn) {
  BuildThreeOfEach();
  WithShooterList([](WinShooters& list) {
    SelectShooterNamed(list, "B");
    list.Controls().cb_DeleteShooter->click();
    EXPECT_EQ(ListedNames(list), (QStringList{"A", "C"}));
    // The row at the deleted row's place is selected.
    EXPECT_EQ(list.Controls().lv_Shooters->selectedItems().value(0)->text(0), "C");
  });
  ASSERT_TRUE(boxes.Shown("Delete this shooter?"));
  EXPECT_EQ(ShooterSystems(), (Names{"A:S1", "C:S2"}));
  EXPECT_EQ(Walkups(), (SpotNames{{"A/-", "C/-"}, {}}));
}

// The button and the context menu are separate ways in, and both have to give the same warning
// instead of acting on no shooter.
TEST_F(ShootersEditor, EditAndDeleteWithoutASelectionWarn) {
  WithShooterList([](WinShooters& list) {
    list.Controls().lv_Shooters->clearSelection();
    list.Controls().cb_EditShooter->click();
    list.ContextMenu().findChild<QAction*>("menu_10002")->trigger();
  });
  // The exact count is asserted first, since the loop below would pass on an empty list.
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const auto& box : boxes.Boxes()) {
    EXPECT_EQ(box.title, "No shooter selected");
    EXPECT_EQ(box.text, "There are no shooters selected, or none listed.\n");
  }
}

TEST_F(ShootersEditor, OkStoresEveryFieldWhichASaveAndReloadKeep) {
  BuildThreeOfEach();
  session.Options().warnProTest = false;  // the shooter is stored whatever the summary says
  WithShooterList([](WinShooters& list) {
    SelectShooterNamed(list, "C");
    WhenShown<WinEditShooter>([](WinEditShooter& editor) {
      Ui::ID_WinEditShooter& c = editor.Controls();
      c.textb_Name->setText("Carla");
      c.combo_BetSystem->setCurrentIndex(c.combo_BetSystem->findText("S3"));
      // Key presses reach the field as a user's typing does, which setText need not. The next line
      // then replaces the text.
      QTest::keyClicks(c.textb_KTestNumRolls, "0");  // typing picks the Pro Test style
      c.textb_KTestNumRolls->setText("300");
      c.textb_KTestK1Passes->setText("170");
      c.textb_KTestK2Passes->setText("40");
      // An unticked fail box puts the score beside it to use. The figures fit together: 40 and 20
      // make 60, well within 170 passes of 300 rolls.
      c.checkbox_KTestK2Fail->setChecked(false);
      c.textb_KTestK3Fails->setText("20");
      c.checkbox_KTestK3Fail->setChecked(false);
      c.checkbox_KTestK1Fail->setChecked(false);
      // One step up from 95 gives the 96 expected below.
      c.updown_KTestConf->StepBy(1);
      EXPECT_TRUE(c.optb_ThrowStyleKTest->isChecked());
      c.textb_SRRMin->setText("5.5");
      c.textb_SRRMax->setText("6.75");
      // Chosen again after the ratio fields were filled, so that OK finds the Pro Test style
      // whatever those fields did to it.
      c.optb_ThrowStyleKTest->setChecked(true);
      c.cb_OK->click();
    });
    list.Controls().cb_EditShooter->click();
    EXPECT_EQ(ListedNames(list), (QStringList{"A", "B", "Carla"}));
  });
  // Editing writes into the shooter's own slot, so Carla is still at index 2, where C was.
  const Shooter& carla = Sim().shooters[2];
  EXPECT_STREQ(carla.shooter_name, "Carla");
  EXPECT_STREQ(carla.shooter_system->name, "S3");
  EXPECT_EQ(carla.shooter_throw_type, THROW_PRO_TEST);
  EXPECT_EQ(carla.proTest.shooter_k_num_rolls, 300);
  EXPECT_EQ(carla.proTest.shooter_k1_pass, 170);
  EXPECT_EQ(carla.proTest.shooter_k2_pass, 40);
  EXPECT_EQ(carla.proTest.shooter_k3_fail, 20);
  EXPECT_EQ(carla.proTest.shooter_use_k2, 1);
  EXPECT_EQ(carla.proTest.shooter_k_conf, 96);
  EXPECT_DOUBLE_EQ(carla.shooter_srr, 5.5);
  EXPECT_DOUBLE_EQ(carla.shooter_srr_max, 6.75);
  EXPECT_TRUE(session.SettingsModified());

  const auto saved = folder.CurrentFolder() / "edited.rvs";
  ASSERT_TRUE(session.Options().Save(&saved)) << session.Options().LastError();
  // A second window reads the saved file into a session of its own, so the values below come from
  // the file and not from memory.
  WinStart reloaded;
  reloaded.StartUp("load_file: " + saved.string(), folder.ExecutablePath());
  const SimSetup& again = *reloaded.CurrentSession().CurrentSimSetup();
  // Asserted before index 2 is used.
  ASSERT_EQ(again.shooterCount, 3);
  const Shooter& back = again.shooters[2];
  EXPECT_STREQ(back.shooter_name, "Carla");
  EXPECT_STREQ(back.shooter_system->name, "S3");
  EXPECT_EQ(back.proTest.shooter_k3_fail, 20);
  EXPECT_EQ(back.proTest.shooter_k_conf, 96);
  EXPECT_EQ(back.proTest.shooter_k1_pass, 170);
  EXPECT_EQ(back.proTest.shooter_use_k3, 1);
  // The last walkup of the first spot pointed at C and must find the same shooter under the new
  // name.
  EXPECT_STREQ(again.spots[0].walkups[2].walkup_shooter->shooter_name, "Carla");
}

TEST_F(ShootersEditor, CancelStoresNothingAndEachCheckKeepsTheEditorOpen) {
  BuildThreeOfEach();
  // A copy, not a reference, so that it still holds the old values if the editor writes to the
  // shooter.
  const Shooter before = Sim().shooters[0];
  // Each case makes one wrong entry in an otherwise valid shooter and names the title of the
  // message it must bring.
  struct Case {
    std::function<void(Ui::ID_WinEditShooter&)> enter;
    const char* title;
  };
  const Case cases[] = {
      {[](Ui::ID_WinEditShooter& c) { c.textb_Name->setText("b"); }, "Shooter name already used"},
      {[](Ui::ID_WinEditShooter& c) { c.textb_Name->setText(""); }, "Invalid shooter name"},
      {[](Ui::ID_WinEditShooter& c) { c.textb_Name->setText("Ann\nBeth"); }, "Invalid shooter name"},
      {[](Ui::ID_WinEditShooter& c) {
         c.optb_ThrowStyleKTest->setChecked(true);
         c.textb_KTestNumRolls->setText("0");
       },
       "Invalid number of rolls"},
      {[](Ui::ID_WinEditShooter& c) {
         c.optb_ThrowStyleKTest->setChecked(true);
         c.textb_KTestNumRolls->setText("100");
         // The fail box is unticked so that the Pro 1 score is in use; -1 is then below the lowest
         // score allowed, 0.
         c.checkbox_KTestK1Fail->setChecked(false);
         c.textb_KTestK1Passes->setText("-1");
       },
       "Invalid shooter settings"},
      {[](Ui::ID_WinEditShooter& c) {
         c.optb_ThrowStyleSRR->setChecked(true);
         // A ratio of 1.0 is just under the lowest one accepted, 1.001.
         c.textb_SRRMin->setText("1.0");
       },
       "Invalid shooter settings"},
  };
  for (const Case& c : cases) {
    // Counted before each case, so that exactly one new message is required and one from an
    // earlier case cannot stand in for it.
    const std::size_t shown = boxes.Boxes().size();
    WithShooterList([&c](WinShooters& list) {
      SelectShooterNamed(list, "A");
      WhenShown<WinEditShooter>([&c](WinEditShooter& editor) {
        c.enter(editor.Controls());
        editor.Controls().cb_OK->click();
        // A refused OK leaves the editor open with the entries in it, so the test has to leave
        // through Cancel.
        EXPECT_TRUE(editor.isVisible());
        editor.Controls().cb_Cancel->click();
      });
      list.Controls().cb_EditShooter->click();
    });
    ASSERT_EQ(boxes.Boxes().size(), shown + 1) << c.title;
    EXPECT_EQ(boxes.Boxes().back().title, c.title);
  }
  EXPECT_STREQ(Sim().shooters[0].shooter_name, before.shooter_name);
  EXPECT_EQ(Sim().shooters[0].shooter_throw_type, before.shooter_throw_type);
  // Five refused edits in a row must not mark the settings as changed.
  EXPECT_FALSE(session.SettingsModified());
}

// OK writes the shooter before the warning appears, and neither declining the warning nor
// cancelling the editor takes that back. The list must therefore show the new name, and the
// settings must count as modified.
TEST_F(ShootersEditor, ADeclinedProTestWarningKeepsTheWrittenShooterAndMarksTheSettings) {
  BuildThreeOfEach();
  session.Options().warnProTest = true;
  ShooterEditorTools tools;
  // Returning false reports a failed test, which together with warnProTest brings up the warning.
  tools.summarizeProTest = [](ProTestRecord&, std::string& text) {
    text = "Pro 1 test: FAIL";
    return false;
  };
  // The list is built here rather than opened from the menu, because the menu's editors were
  // installed with the program's own tools.
  WinShooters shooters(session, tools, &window);
  WhenShown<WinShooters>([](WinShooters& list) {
    SelectShooterNamed(list, "A");
    WhenShown<WinEditShooter>([](WinEditShooter& editor) {
      Ui::ID_WinEditShooter& c = editor.Controls();
      c.textb_Name->setText("Weak");
      c.optb_ThrowStyleKTest->setChecked(true);
      c.textb_KTestNumRolls->setText("100");
      c.textb_KTestK1Passes->setText("10");
      c.checkbox_KTestK1Fail->setChecked(false);
      // The failed tests bring the warning; Cancel there, then in the editor.
      WhenShown<WinWarning>([](WinWarning& warning) { warning.reject(); });
      // The warning opens and is declined within this click, so the next line sees the editor
      // after both.
      c.cb_OK->click();
      EXPECT_TRUE(editor.isVisible());
      c.cb_Cancel->click();
    });
    list.Controls().cb_EditShooter->click();
    // Checked while the list is still open, to show that it was filled again although the editor
    // ended with Cancel.
    EXPECT_TRUE(ListedNames(list).contains("Weak"));
    list.Controls().cb_Close->click();
  });
  OpenWinShooters(shooters, &window);
  EXPECT_STREQ(Sim().shooters[0].shooter_name, "Weak");
  EXPECT_TRUE(session.SettingsModified());
}

TEST_F(ShootersEditor, TheToolsReceiveTheFormAndTheImportFillsIt) {
  BuildThreeOfEach();
  int summaries = 0;
  ShooterEditorTools tools;
  tools.summarizeProTest = [](ProTestRecord&, std::string& text) {
    text = "passes";
    return true;
  };
  tools.showProTestSummary = [&summaries](QWidget*, ProTestRecord& record) {
    ++summaries;
    // Nothing has been stored yet when the summary is asked for, so 250 rolls must come from the
    // form as the import filled it.
    EXPECT_EQ(record.shooter_k_num_rolls, 250);
    EXPECT_EQ(record.shooter_use_k1, 1);
  };
  // The figures are rolls, Pro 1 passes, Pro 2 passes and Pro 3 failures. 30 and 10 make 40,
  // within the 150 passes, so OK accepts them.
  tools.importFromTossbook = [](QWidget*) { return ImportedProTest{"Tossbook Tom", 250, 150, 30, 10}; };
  WinEditShooter editor(session, tools, &window);
  WhenShown<WinEditShooter>([](WinEditShooter& shown) {
    Ui::ID_WinEditShooter& c = shown.Controls();
    c.cb_Recorder->click();
    EXPECT_EQ(c.textb_Name->text(), "Tossbook Tom");
    EXPECT_TRUE(c.optb_ThrowStyleKTest->isChecked());
    // An imported Pro 2 score has to untick its fail box, or the score would be stored as unused.
    EXPECT_FALSE(c.checkbox_KTestK2Fail->isChecked());
    c.cb_CheckProTest->click();
    c.cb_OK->click();
  });
  // True means the editor was left with OK. The handler above has to be waiting already, as the
  // call returns once the editor closes.
  EXPECT_TRUE(OpenWinEditShooter(editor, &window, Sim().shooters[1]));
  // The one summary comes from the check button; OK must not show another.
  EXPECT_EQ(summaries, 1);
  EXPECT_STREQ(Sim().shooters[1].shooter_name, "Tossbook Tom");
  EXPECT_EQ(Sim().shooters[1].proTest.shooter_k2_pass, 30);
}

}  // namespace
