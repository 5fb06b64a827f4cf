/*
 * Checks how command-line text becomes settings: arguments are joined, split into "key: value"
 * items, then read as if they were lines of a settings file. The splitting and joining tests call
 * free functions and need no state. The others load into the fixture's options and look at the
 * current setup, the last error and the warnings.
 */
#include "settings/command_line.h"

#include <test_support/named_pipe.h>

#include "settings_fixture.h"

struct SplitCase {
  const char* text;
  std::vector<std::string> items;
};

TEST(CommandLineItems, SplitsQuotesAndEscapes) {
  // Both ! and # separate items, and empty items vanish. Quotes are removed and shield separators
  // inside them. Within double quotes a backslash escapes a quote or another backslash, but \n
  // stays as two characters. Outside quotes the backslash is kept, yet it stops the apostrophe in
  // it\'s from opening a quote.
  const SplitCase cases[] = {
      {"table_min: 10!table_max: 500", {"table_min: 10", "table_max: 500"}},
      {"table_min: 10#table_max: 500", {"table_min: 10", "table_max: 500"}},
      {"  ", {}},
      {"##a: 1##!b: 2#", {"a: 1", "b: 2"}},
      {"save_dir: \"/home/me/#1 dice\"#autorun:", {"save_dir: /home/me/#1 dice", "autorun:"}},
      {"output_file: 'a!b.txt'", {"output_file: a!b.txt"}},
      {"x: \"say \\\"hi\\\" \\\\ \\n\"", {"x: say \"hi\" \\ \\n"}},
      {"x: it\\'s", {"x: it\\'s"}},
      {"  num_rounds: 1000000  #  autorun:  ", {"num_rounds: 1000000", "autorun:"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLineItems(c.text), c.items) << c.text;
}

TEST_F(SettingsTest, UnterminatedQuoteFailsNamingItsItem) {
  // In the first text the apostrophe of "it's" opens a quote that swallows the rest, autorun
  // included. The error checked after the loop belongs to the second text.
  for (const char* text : {"output_file: it's.txt#autorun:", "num_rounds: 5#save_dir: \"/tmp/x#autorun:"}) {
    EXPECT_FALSE(options.LoadCommandLine(text)) << text;
    EXPECT_FALSE(options.autorun) << "the later items must not be half-read";
  }
  EXPECT_EQ(options.LastError(), "Unterminated quote in the command-line item: save_dir: \"/tmp/x#autorun:");
  std::string error;
  // Paired quotes must leave the error string empty, so a caller can use it to tell success from
  // failure.
  SplitCommandLineItems("a: 'closed'#b: 1", &error);
  EXPECT_EQ(error, "");
}

TEST(CommandLineItems, ArgumentsAreJoinedWithBlanks) {
  // The program name at index 0 is skipped, an item may span two arguments, and the blank last
  // argument leaves no trailing space.
  const char* argv[] = {"rolvane", "num_rounds:", "5#autorun:", " "};
  EXPECT_EQ(CommandLineText(4, argv), "num_rounds: 5#autorun:");
  EXPECT_EQ(CommandLineText(1, argv), "");
}

TEST_F(SettingsTest, CommandLineSetsValuesAndFlags) {
  ASSERT_TRUE(options.LoadCommandLine("table_min: 10!table_max: 500#autorun: 0#replace_file: 1#num_rounds: 1000000"))
      << options.LastError();
  EXPECT_EQ(CurrentSetup().tableRules.table_min, 10);
  EXPECT_EQ(CurrentSetup().tableRules.table_max, 500);
  EXPECT_TRUE(options.autorun) << "autorun acts by its presence, whatever its value";
  EXPECT_TRUE(options.replaceFile);
  EXPECT_EQ(CurrentSetup().num_rounds, 1000000);
}

TEST_F(SettingsTest, CommandLineErrors) {
  EXPECT_FALSE(options.LoadCommandLine("num_rounds: 5#bogus_key: 1"));
  EXPECT_EQ(options.LastError(), "unrecognized tag name: bogus_key");
  EXPECT_TRUE(options.LoadCommandLine("no colon here#num_rounds: 7")) << "an item without a colon is skipped";
  EXPECT_EQ(CurrentSetup().num_rounds, 7);
  // The block announces two systems and holds one, which is only noticed at its end line.
  EXPECT_FALSE(options.LoadCommandLine("bet_systems_start: 2#bet_system_start:#bet_system_end:#bet_systems_end:"));
  EXPECT_EQ(options.LastError(), "Number of bet systems is less than the number specified: 2");
  // A block left open still ends: the appended end line is the last input.
  EXPECT_FALSE(options.LoadCommandLine("bet_systems_start: 2#bet_system_start:"));
  EXPECT_EQ(options.LastError(), "Premature end of file");
}

// The command line's decimals are refused as a file's are.
TEST_F(SettingsTest, CommandLineDecimalThatIsNoFiniteNumberIsRefused) {
  // Starts away from zero, so the 0 expected below proves that the default was stored and the old
  // value was not just left alone. 1e400 is beyond the largest double, about 1.8e308.
  options.rorcalcSd = 2.5;
  ASSERT_TRUE(options.LoadCommandLine("rorcalc_sd: 1e400#rorcalc_earnings: 1.5")) << options.LastError();
  EXPECT_EQ(options.rorcalcSd, 0.0);
  EXPECT_EQ(options.rorcalcEarnings, 1.5);
  ASSERT_EQ(options.Warnings().size(), 1u);
  EXPECT_EQ(options.Warnings()[0],
            "Data out of range (not a finite number) in the line 'rorcalc_sd: 1e400'; the default 0 is used");
}

// load_file of a named pipe, on the command line or inside a settings file,
// ends at once with the file named instead of waiting for a writer.
TEST_F(SettingsTest, LoadFileOfANamedPipeFailsAtOnce) {
  const NamedPipe pipe(folder_ / "pipe.rvs");
  const std::string refused = "Could not open options file: " + pipe.Path().string() + "\nThe file '" +
                              pipe.Path().string() + "' is not a regular file";
  // Starts as true, so a false afterwards can only come from a load that returned.
  bool loaded = true;
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { loaded = options.LoadCommandLine("load_file: " + pipe.Path().string()); }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(options.LastError(), refused);

  const std::filesystem::path outer = folder_ / "outer.rvs";
  // The pipe is named without a folder here, yet the expected message holds its full path, because
  // load_file is resolved against the folder of outer.rvs.
  WriteFile(outer, "rolvane_v_1_0:\nload_file: pipe.rvs\nrolvane_end:\n");
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { loaded = options.Load(&outer); }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(options.LastError(), refused);
}

TEST_F(SettingsTest, CommandLineTagsStartingWithHexLettersAreTags) {
  ASSERT_TRUE(options.LoadCommandLine("Debug_output: 2#Ror_sessions: 10")) << options.LastError();
  EXPECT_EQ(CurrentSetup().debug_output, 2);
  EXPECT_EQ(CurrentSetup().ror_sessions, 10);
}

TEST_F(SettingsTest, CommandLineLoadFileThenOverrides) {
  // The name contains a #, which would split the item if the command line did not quote it.
  const std::filesystem::path saved = folder_ / "saved #1.rvs";
  CurrentSetup().num_rounds = 42;
  CurrentSetup().tableRules.table_min = 15;
  ASSERT_TRUE(options.Save(&saved));
  // Three values tell the sources apart: 42 is in the file, 1 is in memory and 1000000 comes after
  // load_file. Items act from left to right, so the last one wins, while table_min keeps the
  // file's 15.
  CurrentSetup().num_rounds = 1;
  ASSERT_TRUE(options.LoadCommandLine("load_file: \"" + saved.string() + "\"#num_rounds: 1000000#autorun:"))
      << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 1000000);
  EXPECT_EQ(CurrentSetup().tableRules.table_min, 15);
  EXPECT_EQ(options.currentSettingsFile, saved.string());
  EXPECT_TRUE(options.autorun);
}
