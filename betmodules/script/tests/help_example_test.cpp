// The example script of the help page runs as the page says.
#include "script_module_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace velmora {

namespace {

// Turns the page's character entities back into the characters they stand for, so the script
// reaches the engine as a reader would copy it.
std::string Unescape(std::string text) {
  // "&amp;" stays last: decoded first, "&amp;lt;" would become "&lt;" and then "<", while in this
  // order it ends as the text "&lt;".
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    // The search goes on one character further, past the character just put in, so a decoded "&"
    // is not looked at again.
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::strlen(entity), character);
    }
  }
  return text;
}

// Cuts the text between the example's opening tag and the next closing tag. A page that cannot be
// read or lacks either tag gives an empty string, which the test's first assertion then reports.
std::string HelpExample() {
  std::ifstream page(ROLVANE_SCRIPT_HELP_PAGE);
  std::stringstream text;
  text << page.rdbuf();
  const std::string html = text.str();
  const std::string open = "<pre id=\"example\">";
  const std::size_t begin = html.find(open);
  const std::size_t end = html.find("</pre>", begin);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return Unescape(html.substr(begin + open.size(), end - begin - open.size()));
}

TEST(HelpExampleTest, TheExampleScriptRunsForAProTestShooterAndReportsItsLine) {
  const std::string example = HelpExample();
  ASSERT_NE(example.find("Sub Bet()"), std::string::npos);
  ScriptModuleRun run(example);
  run.Script().simStartFn = "StartRun";
  run.Script().simEndFn = "EndRun";
  run.Script().walkupStartFn = "NewHand";
  Shooter& shooter = run.ShooterRecord();
  shooter.shooter_throw_type = THROW_PRO_TEST;
  shooter.proTest = ProTestRecord{};
  shooter.proTest.shooter_k_num_rolls = 300;
  shooter.proTest.shooter_k1_pass = 180;
  shooter.proTest.shooter_k2_pass = 60;
  shooter.proTest.shooter_k3_fail = 25;
  shooter.proTest.shooter_k_conf = 95;
  shooter.proTest.shooter_use_k1 = 1;
  shooter.proTest.shooter_use_k2 = 1;
  shooter.proTest.shooter_use_k3 = 1;
  std::vector<std::string> lines;
  run.RunWithReport(5000, lines);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{});
  // The hand count comes from the engine's own statistics after the run, so the line is found when
  // the script counted the same number of hands.
  const std::string hands = "Hands played: " + std::to_string(run.Setup().handStats.count) + ", biggest pass line bet: $";
  bool found = false;
  for (const std::string& line : lines) found = found || line.find(hands) != std::string::npos;
  EXPECT_TRUE(found) << hands;
}

}  // namespace

}  // namespace velmora
