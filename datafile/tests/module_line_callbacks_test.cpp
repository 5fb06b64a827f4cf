// A module's instance lines passing through the host's settings file.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "datafile/module_line_callbacks.h"
#include "test_helpers.h"

namespace {

using namespace test_tags;

// The module numbers its tags by its own table, apart from the host's: 1 is bet_amount here but
// table_min in kTable. The enum below must keep the order of these names, and the null pointer
// ends the table.
const char* const kModuleTags[] = {"flat_system", "bet_amount", "flat_end", nullptr};
enum ModuleTag { kModuleHeader, kBetAmount, kModuleEnd };

// The host writes a marker, lets the module write its lines through
// WriteModuleLine (the module always writes plain), then its own end tag.
void WriteHostFile(const std::string& path, bool hostScrambles, const std::string& amountLine) {
    DataFile host;
    ASSERT_TRUE(host.OpenWrite(path.c_str(), kTable, false));
    host.SetScrambleOnWrite(hostScrambles);
    host.WriteTag(kItemsStart);

    DataFile module;
    // The open host serves as the module's line target, so it must stay open until the module is
    // done. The order of the calls on the two objects is the order of the lines in the file.
    module.OpenCallback(&host, &WriteModuleLine, kModuleTags);
    module.SetScrambleOnWrite(false);
    module.WriteTag(kModuleHeader);
    // The line goes out as given, without a tag lookup, so the caller chooses its exact text.
    module.WriteLine(amountLine.c_str());
    module.WriteTag(kModuleEnd);

    host.WriteTag(kItemsEnd);
    ASSERT_TRUE(host.Close());
}

// The parameter tells whether the host scrambles its file.
class ModuleLines : public ::testing::TestWithParam<bool> {};

TEST_P(ModuleLines, ReachTheModulePlainWhateverTheHostStores) {
    const bool hostScrambles = GetParam();
    const std::string path = TempPath("host.dat");
    WriteHostFile(path, hostScrambles, "bet_amount: 25");
    // The host's flag alone decides the stored form: a line the module wrote plain is still
    // scrambled on its way into a scrambling host.
    EXPECT_EQ(ReadTextFile(path).find("bet_amount") == std::string::npos, hostScrambles);

    DataFile host;
    ASSERT_TRUE(host.OpenRead(path.c_str(), kTable));
    ASSERT_TRUE(host.ExpectTag(kItemsStart));

    DataFile module;
    // The module pulls its lines through the host, so both share one read position. The host has
    // to read its start tag first, and the module has to stop at its own end tag, or it would
    // swallow the host's items_end.
    module.OpenReadCallback(&host, &ReadModuleLine, kModuleTags);
    ASSERT_TRUE(module.ExpectTag(kModuleHeader)) << module.ErrorText();
    ASSERT_EQ(module.ReadTag(), kBetAmount);
    int32_t amount = 0;
    EXPECT_TRUE(module.ReadInt(amount, 1, 100));
    EXPECT_EQ(amount, 25);
    EXPECT_TRUE(module.ExpectTag(kModuleEnd));

    EXPECT_TRUE(host.ExpectTag(kItemsEnd)) << host.ErrorText();
}

INSTANTIATE_TEST_SUITE_P(HostFile, ModuleLines, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Scrambled" : "Plain"); });

TEST(ReadModuleLine, LongLineIsHeldUntilTheBufferIsLargeEnough) {
    // 12 + 588 = 600 characters, too many for the buffer of 500 but not for the one of 1000.
    const std::string longLine = "bet_amount: " + std::string(588, '7');
    LineArray lines({longLine, "flat_end:"});
    DataFile host;
    host.OpenLines(lines.data(), kTable);

    char small[500];
    EXPECT_EQ(ReadModuleLine(&host, small, sizeof small), 0);
    // Asking again with the same size gets the same refusal, which shows that the line is neither
    // dropped nor cut.
    EXPECT_EQ(ReadModuleLine(&host, small, sizeof small), 0);
    std::vector<char> larger(1000);
    ASSERT_EQ(ReadModuleLine(&host, larger.data(), 1000), 1);
    EXPECT_EQ(std::string(larger.data()), longLine);
    // Once delivered, the long line is released and the next one follows.
    ASSERT_EQ(ReadModuleLine(&host, small, sizeof small), 1);
    EXPECT_STREQ(small, "flat_end:");
}

TEST(ReadModuleLine, Line600LongPassesIntactIntoTheModulesDataFile) {
    const std::string longLine = "bet_amount: " + std::string(588, '7');
    LineArray lines({longLine});
    DataFile host;
    host.OpenLines(lines.data(), kTable);

    DataFile module;
    module.OpenReadCallback(&host, &ReadModuleLine, kModuleTags);
    // An answer of 0 asks for a larger buffer, so the module's DataFile must grow its own and
    // repeat the call until the line fits.
    ASSERT_TRUE(module.ReadLine());
    EXPECT_EQ(std::string(module.Line()), longLine);
    EXPECT_EQ(module.BufferSize(), 1000);
}

TEST(ReadModuleLine, EndOfTheHostFileEndsTheModulesRead) {
    LineArray lines({"flat_system:"});
    DataFile host;
    host.OpenLines(lines.data(), kTable);

    // The old text proves that the call at the end of the file really writes an empty line.
    char buffer[100] = "stale";
    ASSERT_EQ(ReadModuleLine(&host, buffer, sizeof buffer), 1);
    // The end is reported as 1 with an empty line. An answer of 0 would mean that the buffer is
    // too small and invite another try.
    ASSERT_EQ(ReadModuleLine(&host, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "");

    // A module reading until its end tag stops instead of asking for ever.
    DataFile module;
    module.OpenReadCallback(&host, &ReadModuleLine, kModuleTags);
    // The first ReadTag already meets the end, so the loop body never runs and the count stays 0.
    // The limit of 100 only keeps the test finite if that ever changes.
    int reads = 0;
    while (module.ReadTag() != kModuleEnd && !module.IsExhausted() && reads < 100) ++reads;
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(module.IsExhausted());
    EXPECT_STREQ(module.ErrorText(), "Premature end of file");
}

TEST(ModuleLineCallbacks, RefuseAMissingHostOrBuffer) {
    char buffer[10];
    EXPECT_EQ(WriteModuleLine(nullptr, "x:"), 0);
    EXPECT_EQ(ReadModuleLine(nullptr, buffer, sizeof buffer), 0);
    DataFile unopened;
    EXPECT_EQ(WriteModuleLine(&unopened, "x:"), 0);
    // A size of 0 leaves no room even for the terminator.
    EXPECT_EQ(ReadModuleLine(&unopened, buffer, 0), 0);
}

}  // namespace
