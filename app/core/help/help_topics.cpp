/*
 * Maps help numbers to topic strings and splits such a string into the page file and the anchor on
 * it. A caller can take the table from HelpTopicTable, look a number up with FindHelpTopic and
 * pass the result to HelpPageOf, which also accepts the null of a failed search, so the steps
 * chain without a check between them. Several numbers may share one page and differ in the anchor
 * alone, as 114 to 116 do. The topic strings are literals that live as long as the program, while
 * a HelpPage holds its own copies.
 */
#include "help/help_topics.h"

#include <QString>

namespace rolvane {

namespace {

// Ended by an entry without topic.
const HelpTopicEntry kHelpTopics[] = {
    {100, "::/idh_main.htm#IDH_MAIN"},
    {101, "::/idh_what_is_rolvane.htm#IDH_WHAT_IS_ROLVANE"},
    {102, "::/idh_resources.htm#IDH_RESOURCES"},
    {103, "::/idh_product_history.htm#IDH_PRODUCT_HISTORY"},
    {105, "::/idh_how_to_play.htm#IDH_HOW_TO_PLAY"},
    {106, "::/idh_dice_control.htm#IDH_DICE_CONTROL"},
    {107, "::/idh_srr.htm#IDH_SRR"},
    {108, "::/idh_pro_test.htm#IDH_PRO_TEST"},
    {109, "::/idh_pro1_test.htm#IDH_PRO1_TEST"},
    {110, "::/idh_pro2_test.htm#IDH_PRO2_TEST"},
    {111, "::/idh_pro3_test.htm#IDH_PRO3_TEST"},
    {112, "::/idh_pro_test_practice.htm#IDH_PRO_TEST_PRACTICE"},
    {113, "::/idh_pro_test_edge.htm#IDH_PRO_TEST_EDGE"},
    {114, "::/idh_ror_calc.htm#IDH_ROR_CALC"},
    {115, "::/idh_ror_calc.htm#IDH_ROR_CALC_SB"},
    {116, "::/idh_ror_calc.htm#IDH_ROR_CALC_DB"},
    {117, "::/idh_rolvane_intro.htm#IDH_ROLVANE_INTRO"},
    {118, "::/idh_settings_sim.htm#IDH_SETTINGS_SIM"},
    {119, "::/idh_save_open.htm#IDH_SAVE_OPEN"},
    {120, "::/idh_settings_craps.htm#IDH_SETTINGS_CRAPS"},
    {121, "::/idh_settings_craps.htm#IDH_SETTINGS_ODDS"},
    {122, "::/idh_settings_betsys.htm#IDH_SETTINGS_BETSYS"},
    {123, "::/idh_betmod_flat.htm#IDH_BETMOD_FLAT"},
    {124, "::/idh_settings_betsys.htm#IDH_BETSYS_NEW"},
    {125, "::/idh_settings_betsys.htm#IDH_BETSYS_EDIT"},
    {126, "::/idh_settings_betsys.htm#IDH_BETSYS_RENAME"},
    {127, "::/idh_settings_betsys.htm#IDH_BETSYS_DELETE"},
    {128, "::/idh_settings_shooters.htm#IDH_SETTINGS_SHOOTERS"},
    {129, "::/idh_settings_shooters.htm#IDH_SHOOTERS_EDIT"},
    {130, "::/idh_pro_test_practice.htm#IDH_PROTEST_RECORDING"},
    {131, "::/idh_settings_shooters.htm#IDH_PROTEST_THROW"},
    {132, "::/idh_protest_summary.htm#IDH_PROTEST_SUMMARY"},
    {133, "::/idh_diceset_opt.htm#IDH_DICESET_OPT"},
    {134, "::/idh_examples.htm#IDH_EXAMPLES"},
    {135, "::/idh_settings_table.htm#IDH_SETTINGS_TABLE"},
    {136, "::/idh_settings_table.htm#IDH_SPOT_EDIT"},
    {137, "::/idh_settings_table.htm#IDH_WALKUP_EDIT"},
    {138, "::/idh_diceset_opt.htm#IDH_DICESET_COPY"},
    {139, "::/idh_protest_solver.htm#IDH_PROTEST_SOLVER"},
    {140, "::/idh_rolvane_cmdline.htm#IDH_ROLVANE_CMDLINE"},
    {141, "::/idh_example_createsim.htm#IDH_EXAMPLE_CREATESIM"},
    {142, "::/idh_example_recprotest.htm#IDH_EXAMPLE_RECPROTEST"},
    {143, "::/idh_example_optimize.htm#IDH_EXAMPLE_OPTIMIZE"},
    {144, "::/idh_example_ror.htm#IDH_EXAMPLE_ROR"},
    {145, "::/idh_diceset_opt.htm#IDH_DICESET_DEFN"},
    {146, "::/idh_settings_shooters.htm#IDH_SRR_THROWSTYLE"},
    {147, "::/idh_run_sim.htm#IDH_RUN_SIM"},
    {148, "::/idh_reports_desc.htm#IDH_REPORTS_DESC"},
    {149, "::/idh_ror_sim.htm#IDH_ROR_SIM"},
    {150, "::/idh_example_report.htm#IDH_EXAMPLE_REPORT"},
    {151, "::/idh_example_works.htm#IDH_EXAMPLE_WORKS"},
    {152, "::/idh_betmod_script.htm#IDH_BETMOD_SCRIPT"},
    {153, "::/idh_settings_sim.htm#IDH_OPTION_NUM_ROUNDS"},
    {154, "::/idh_setup_wizard.htm#IDH_SETUP_WIZARD"},
    {155, "::/idh_setup_wizard.htm#IDH_WIZARD_GAME"},
    {156, "::/idh_settings_sim.htm#IDH_OPTION_DEBUG"},
    {157, "::/idh_settings_craps.htm#IDH_OPTION_ODDS"},
    {158, "::/idh_settings_craps.htm#IDH_OPTION_TABLE_LIMITS"},
    {159, "::/idh_setup_wizard.htm#IDH_WIZARD_NUM_SHOOTERS"},
    {160, "::/idh_setup_wizard.htm#IDH_WIZARD_SHOOTER_TYPE"},
    {161, "::/idh_setup_wizard.htm#IDH_WIZARD_SHOOTER_BET"},
    {162, "::/idh_setup_wizard.htm#IDH_WIZARD_SHOOTER_PROTEST"},
    {163, "::/idh_protest_wizard.htm#IDH_PROTEST_WIZARD"},
    {164, "::/idh_tossbook.htm#IDH_TOSSBOOK"},
    {165, "::/idh_what_is_tossbook.htm#IDH_WHAT_IS_TOSSBOOK"},
    {167, "::/idh_what_is_tossbook.htm#IDH_PALM_TOSSBOOK"},
    {168, "::/idh_tossbook_main.htm#IDH_TOSSBOOK_MAIN"},
    {169, "::/idh_tossbook_shooters.htm#IDH_TOSSBOOK_SHOOTER_STATS"},
    {170, "::/idh_tossbook_shooters.htm#IDH_TOSSBOOK_SHOOTER_EDIT"},
    {171, "::/idh_tossbook_shooters.htm#IDH_TOSSBOOK_SHOOTER_DEL"},
    {172, "::/idh_tossbook_shooters.htm#IDH_TOSSBOOK_SHOOTER_NEW"},
    {173, "::/idh_tossbook_shooters.htm#IDH_TOSSBOOK_SHOOTERS"},
    {174, "::/idh_tossbook_rollsets.htm#IDH_TOSSBOOK_ROLLSET_EDIT"},
    {175, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_PREF"},
    {176, "::/idh_tossbook_rollsets.htm#IDH_TOSSBOOK_ROLLSET_NEW"},
    {177, "::/idh_tossbook_rollsets.htm#IDH_TOSSBOOK_ROLLSET_DEL"},
    {178, "::/idh_tossbook_rollsets.htm#IDH_TOSSBOOK_ROLLSETS"},
    {179, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_FILE"},
    {180, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_PREF_IMPORT_PALM"},
    {181, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_PREF_EXPIMP"},
    {182, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_IMPORT_PALM"},
    {183, "::/idh_tossbook_menu_edit.htm#IDH_TOSSBOOK_MENU_IMPORT_ROLLSET"},
    {184, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_EXPORT"},
    {185, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_PRINT"},
    {186, "::/idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_EXIT"},
    {187, "::/idh_tossbook_menu_edit.htm#IDH_TOSSBOOK_MENU_EDIT"},
    {188, "::/idh_tossbook_report.htm#IDH_TOSSBOOK_REPORT"},
    {0, nullptr},
};

}  // namespace

// Hands out the array without a length: the closing entry with the null topic is the only end
// mark. A new entry belongs before it, since a search stops there.
const HelpTopicEntry* HelpTopicTable() { return kHelpTopics; }

// Searches from the front, because the numbers have gaps (there is no 104 and no 166) and so
// cannot serve as indexes. If a number stood in the table twice, the first entry would win. The
// table must not be null and must end with a null topic, or the loop would run past its end.
const char* FindHelpTopic(const HelpTopicEntry* table, int helpId) {
  // The topic marks the end, not the number: an entry with id 0 and a real topic would still be
  // found.
  for (const HelpTopicEntry* entry = table; entry->topic != nullptr; ++entry)
    if (entry->id == helpId) return entry->topic;
  // Reached for an unlisted number such as 104; HelpPageOf turns this null into an empty page.
  return nullptr;
}

// Cuts the topic at its first '#'. In "::/idh_ror_calc.htm#IDH_ROR_CALC_SB" the prefix goes first,
// which leaves the '#' at position 16: the 16 characters before it are the file, and
// IDH_ROR_CALC_SB after it is the anchor.
HelpPage HelpPageOf(const char* topic) {
  HelpPage page;
  // Both strings are still empty here, and HelpWindow::ShowPage takes an empty file as the main
  // page.
  if (topic == nullptr) return page;
  QString text = QString::fromLatin1(topic);
  // The prefix is optional. It has to go before the search for '#', since hash is a position in
  // the shortened text.
  if (text.startsWith(QLatin1String("::/"))) text.remove(0, 3);
  const qsizetype hash = text.indexOf(QLatin1Char('#'));
  // Without a '#' the whole text is the file and the anchor stays empty.
  page.file = hash < 0 ? text : text.left(hash);
  if (hash >= 0) page.anchor = text.mid(hash + 1);
  return page;
}

}  // namespace rolvane
