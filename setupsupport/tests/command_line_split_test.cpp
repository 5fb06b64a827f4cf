#include "command_line_split.h"
#include "program_launch.h"

#include <gtest/gtest.h>

using namespace rolvane::haskfen;

namespace {

struct Split {
  std::vector<std::string> tokens;
  bool replaced = false;
};

Split SplitOf(const std::string& text, std::optional<std::string> substitution = std::nullopt) {
  Split split;
  split.replaced = SplitCommandLine(text, split.tokens, substitution);
  return split;
}

using Tokens = std::vector<std::string>;

}  // namespace

TEST(SplitCommandLine, TokensAndQuotes) {
  const std::pair<const char*, Tokens> cases[] = {
      {"", {}},
      {" \t ", {}},
      {"app.exe", {"app.exe"}},
      {"  a \t b  ", {"a", "b"}},
      {"\"C:\\Program Files\\App\\app.exe\" -x", {"\"C:\\Program Files\\App\\app.exe\"", "-x"}},
      // A character after a closing quote begins the next token.
      {"\"a b\"c d", {"\"a b\"", "c", "d"}},
      // Without a closing quote the token runs to the end.
      {"run \"to the end", {"run", "\"to the end"}},
      // A quote inside a plain token does not group.
      {"ab\"c d\"", {"ab\"c", "d\""}},
      {"\"\" x", {"\"\"", "x"}},
  };
  for (const auto& [text, tokens] : cases) {
    const Split split = SplitOf(text);
    EXPECT_EQ(split.tokens, tokens) << text;
    EXPECT_FALSE(split.replaced) << text;
  }
}

TEST(SplitCommandLine, SubstitutesWholeTokensHoldingPercentOne) {
  // A quoted program and a quoted %1, the target given already quoted.
  Split split = SplitOf("\"/opt/viewer/bin/view\" \"%1\"", "\"/home/u/a b.txt\"");
  EXPECT_EQ(split.tokens, (Tokens{"\"/opt/viewer/bin/view\"", "\"/home/u/a b.txt\""}));
  EXPECT_TRUE(split.replaced);

  // Other characters around %1 are lost with the token; every such token is replaced.
  split = SplitOf("view --file=%1x -n %1", "T");
  EXPECT_EQ(split.tokens, (Tokens{"view", "T", "-n", "T"}));
  EXPECT_TRUE(split.replaced);

  // No %1: nothing replaced (the caller appends the target).
  split = SplitOf("view -n", "T");
  EXPECT_EQ(split.tokens, (Tokens{"view", "-n"}));
  EXPECT_FALSE(split.replaced);

  // Without a substitution %1 stays.
  split = SplitOf("view %1");
  EXPECT_EQ(split.tokens, (Tokens{"view", "%1"}));
  EXPECT_FALSE(split.replaced);

  // Tokens are appended to what the list already holds.
  Tokens tokens{"first"};
  SplitCommandLine("second", tokens, std::nullopt);
  EXPECT_EQ(tokens, (Tokens{"first", "second"}));
}

TEST(ProgramStart, CommandLineToArgumentVectorAndFolder) {
  ChildStart start;
  ASSERT_TRUE(ProgramStartOf("\"/opt/my tools/setup\" \"a b\" c", true, start));
  EXPECT_EQ(start.program, "/opt/my tools/setup");
  EXPECT_EQ(start.arguments, (Tokens{"a b", "c"}));
  EXPECT_EQ(start.workingFolder, "/opt/my tools");
  EXPECT_TRUE(start.wait);

  ASSERT_TRUE(ProgramStartOf("tool -v", false, start));
  EXPECT_EQ(start.program, "tool");
  EXPECT_TRUE(start.workingFolder.empty());  // found on the PATH, started in ours
  EXPECT_FALSE(start.wait);

  EXPECT_FALSE(ProgramStartOf("", true, start));
  EXPECT_FALSE(ProgramStartOf("  ", true, start));

  EXPECT_EQ(WithoutQuotes("\"x\""), "x");
  EXPECT_EQ(WithoutQuotes("\"unclosed"), "unclosed");
  EXPECT_EQ(WithoutQuotes("plain\""), "plain\"");
}

TEST(ProgramStart, FileTypesAndFolders) {
  EXPECT_EQ(FileTypeOf("/home/u/report.txt"), ".txt");
  EXPECT_EQ(FileTypeOf("/home/u/archive.tar.gz"), ".gz");
  EXPECT_EQ(FileTypeOf("/home/u/README"), "");
  EXPECT_EQ(FileTypeOf("/home/u.d/README"), "");  // a dot only in a folder name
  EXPECT_EQ(FolderOf("/home/u/report.txt"), "/home/u");
  EXPECT_EQ(FolderOf("/report.txt"), "/");
  EXPECT_EQ(FolderOf("report.txt"), "");
}
