// Every error text a read can leave, each on the smallest file that causes it,
// and the block-with-count reading pattern the settings readers follow.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <test_support/named_pipe.h>

#include "datafile/data_file.h"
#include "test_helpers.h"

namespace {

using namespace test_tags;

// One file text, the read that must fail on it and the message it must leave. The name in what
// becomes the test's suffix, so it must be unique and hold only letters, digits and underscores.
struct ErrorCase {
    const char* what;
    std::string text;                         // the file
    std::function<bool(DataFile&)> read;      // answers whether the read succeeded
    std::string error;
};

class ReadErrors : public ::testing::TestWithParam<ErrorCase> {};

// Opening must succeed here, so that the error text compared at the end comes from the read and
// not from the open.
TEST_P(ReadErrors, FailWithTheExactText) {
    const std::string path = TempPath("errors.dat");
    WriteTextFile(path, GetParam().text);
    DataFile file;
    ASSERT_TRUE(file.OpenRead(path.c_str(), kTable));
    EXPECT_FALSE(GetParam().read(file));
    EXPECT_EQ(std::string(file.ErrorText()), GetParam().error);
}

// Reads the value only when the expected tag came first. A wrong tag also answers false, but the
// test still fails then, because the error text would not be the one about the value.
bool ReadTagThen(DataFile& file, int tag, const std::function<bool(DataFile&)>& value) {
    return file.ReadTag() == tag && value(file);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadErrors,
    ::testing::Values(
        ErrorCase{"EmptyFile", "\n\r\n", [](DataFile& f) { return f.ExpectTag(kVersion); }, "Premature end of file"},
        ErrorCase{"EndBeforeEndTag", "rolvane_v_1_0:\ntable_min: 3\n",
                  [](DataFile& f) { return f.ExpectTag(kVersion) && f.ReadTag() == kTableMin && f.ReadTag() >= 0; },
                  "Premature end of file"},
        ErrorCase{"WrongTag", "shooter_end:\n", [](DataFile& f) { return f.ExpectTag(kShooterStart); },
                  "Expected tag 'shooter_start', found 'shooter_end'"},
        ErrorCase{"UnknownTag", "shooter_k_confidence: 80\n", [](DataFile& f) { return f.ReadTag() >= 0; },
                  "unrecognized tag name: shooter_k_confidence"},
        ErrorCase{"IntBelowRange", "shooter_k_conf: 50\n",
                  [](DataFile& f) {
                      // 50 fits the type and is refused only by the caller's lower bound of 70.
                      int32_t v = 0;
                      return ReadTagThen(f, kShooterKConf, [&](DataFile& d) { return d.ReadInt(v, 70, 99); });
                  },
                  "Data out of range [70, 99] in the line 'shooter_k_conf: 50'"},
        ErrorCase{"IntTooLargeForTheType", "table_min: 3000000000\n",
                  [](DataFile& f) {
                      // 3000000000 is above the int32_t maximum of 2147483647, yet the message
                      // names the caller's range and not the limits of the type.
                      int32_t v = 0;
                      return ReadTagThen(f, kTableMin, [&](DataFile& d) { return d.ReadInt(v, -5, 5); });
                  },
                  "Data out of range [-5, 5] in the line 'table_min: 3000000000'"},
        ErrorCase{"ShortAboveRange", "small: 6\n",
                  [](DataFile& f) {
                      // 6 is just one above the upper bound, so a check that is off by one would
                      // let it through.
                      int16_t v = 0;
                      return ReadTagThen(f, kSmall, [&](DataFile& d) { return d.ReadShort(v, -5, 5); });
                  },
                  "Data out of range [-5, 5] in the line 'small: 6'"},
        ErrorCase{"UShortTooLarge", "seed: 70000\n",
                  [](DataFile& f) {
                      // 70000 does not fit 16 bits, whose maximum is 65535; the message still
                      // shows the caller's range and the number as it was written.
                      uint16_t v = 0;
                      return ReadTagThen(f, kSeed, [&](DataFile& d) { return d.ReadUShort(v, 1, 1000); });
                  },
                  "Data out of range [1, 1000] in the line 'seed: 70000'"},
        ErrorCase{"UIntComparedUnsigned", "rounds: 4294967295\n",
                  [](DataFile& f) {
                      // 4294967295 is the largest uint32_t, so it parses and only the bound
                      // refuses it. The bound must be printed unsigned too: as an int32_t,
                      // 3000000000 would come out as -1294967296.
                      uint32_t v = 0;
                      return ReadTagThen(f, kRounds, [&](DataFile& d) { return d.ReadUInt(v, 1, 3000000000u); });
                  },
                  "Data out of range [1, 3000000000] in the line 'rounds: 4294967295'"},
        ErrorCase{"Int64AboveRange", "big: 9223372036854775807\n",
                  [](DataFile& f) {
                      // This is the largest int64_t, so it parses and fails only against the upper
                      // bound.
                      int64_t v = 0;
                      return ReadTagThen(f, kBig, [&](DataFile& d) { return d.ReadInt64(v, -1, 1'000'000'000'000); });
                  },
                  "Data out of range [-1, 1000000000000] in the line 'big: 9223372036854775807'"},
        // The message quotes the decoded line, never the hex text.
        ErrorCase{"ScrambledLineOutOfRange", "062E0E3A041108442A5363561D\n",
                  [](DataFile& f) {
                      // The 26 hex digits stand for the 13 characters of "table_min: 30". The tag
                      // has to be found through the decoding before 30 can miss the range from 40
                      // to 50.
                      int32_t v = 0;
                      return ReadTagThen(f, kTableMin, [&](DataFile& d) { return d.ReadInt(v, 40, 50); });
                  },
                  "Data out of range [40, 50] in the line 'table_min: 30'"},
        // Without a range of its own a value must still fit its field.
        ErrorCase{"IntTooLargeWithoutRange", "table_min: 3000000000\n",
                  [](DataFile& f) {
                      // With no range passed, the message falls back to the limits of int32_t.
                      int32_t v = 0;
                      return ReadTagThen(f, kTableMin, [&](DataFile& d) { return d.ReadInt(v); });
                  },
                  "Data out of range [-2147483648, 2147483647] in the line 'table_min: 3000000000'"},
        ErrorCase{"NegativeUShortWithoutRange", "seed: -1\n",
                  [](DataFile& f) {
                      // Wrapped to 16 bits, -1 would be 65535 and pass as a valid value, so the
                      // minus sign itself has to be refused.
                      uint16_t v = 0;
                      return ReadTagThen(f, kSeed, [&](DataFile& d) { return d.ReadUShort(v); });
                  },
                  "Data out of range [0, 65535] in the line 'seed: -1'"},
        // A line beyond the bound stops the read, naming the line, before
        // the whole of it is held in memory.
        ErrorCase{"LineAboveTheBound", "table_min: 1\n\r\n" + std::string(3u << 20, 'x') + "\n",
                  [](DataFile& f) { return f.ReadTag() == kTableMin && f.ReadTag() >= 0; },
                  "Line 3 is longer than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.what); });

// The three bytes EF BB BF are the UTF-8 byte order mark. Left in place they would become part of
// the first tag's name, and ExpectTag would not recognize it.
TEST(ReadLines, ByteOrderMarkBeforeTheFirstTagIsDropped) {
    const std::string path = TempPath("bom.dat");
    WriteTextFile(path, "\xEF\xBB\xBFrolvane_v_1_0:\ntable_min: 3\n");
    DataFile file;
    ASSERT_TRUE(file.OpenRead(path.c_str(), kTable));
    EXPECT_TRUE(file.ExpectTag(kVersion)) << file.ErrorText();
    EXPECT_EQ(file.ReadTag(), kTableMin);
}

// The line has 11 + 1000000 characters, which is under the bound of 1048576. The value is compared
// by its length alone, since it is far too long for any number type.
TEST(ReadLines, LongLineBelowTheBoundIsReadWhole) {
    const std::string path = TempPath("long.dat");
    WriteTextFile(path, "table_min: " + std::string(1000000, '7') + "\n");
    DataFile file;
    ASSERT_TRUE(file.OpenRead(path.c_str(), kTable));
    ASSERT_EQ(file.ReadTag(), kTableMin);
    EXPECT_EQ(std::string(file.SkipBlanks()).size(), 1000000u);
}

TEST(ReadErrorsOpen, MissingFileNamesThePath) {
    DataFile file;
    EXPECT_FALSE(file.OpenRead("/nonexistent-folder/Rolvane.dat", kTable));
    EXPECT_STREQ(file.ErrorText(), "Could not open file '/nonexistent-folder/Rolvane.dat'");
}

// A named pipe would hold the open until a writer came; it, a device and a
// folder are refused at once, while a link to a file is read.
TEST(ReadErrorsOpen, WhatIsNoRegularFileIsRefusedAtOnce) {
    // The pipe has no writer, so an open that waited for one would not return; the opens below
    // therefore run inside ReadEndsInTime.
    const NamedPipe pipe(TempPath("pipe.dat"));
    const std::string folder = TempPath("folder");
    std::filesystem::create_directories(folder);
    for (const std::string& path : {pipe.Path().string(), std::string("/dev/zero"), folder}) {
        // Starts as true, so the check below fails if the lambda never stores a result.
        bool opened = true;
        std::string error;
        bool noFile = false;
        EXPECT_TRUE(pipe.ReadEndsInTime([&] {
            DataFile file;
            opened = file.OpenRead(path.c_str(), kTable);
            error = file.ErrorText();
            noFile = file.NoRegularFile();
        })) << path;
        EXPECT_FALSE(opened) << path;
        EXPECT_TRUE(noFile) << path;
        EXPECT_EQ(error, "The file '" + path + "' is not a regular file");
    }
    // Removes the folder only because it is empty; std::filesystem::remove throws on a folder with
    // content.
    std::filesystem::remove(folder);

    const std::string target = TempPath("target.dat");
    WriteTextFile(target, "table_min: 5\n");
    const std::string link = TempPath("link.dat");
    // create_symlink throws when the name exists, so a link left by an earlier run has to go
    // first. Removing a missing path is no error.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    DataFile file;
    ASSERT_TRUE(file.OpenRead(link.c_str(), kTable));
    EXPECT_EQ(file.ReadTag(), kTableMin);
}

// The failed open leaves a message on the same object, which the next successful open has to
// clear; otherwise a caller that checks the text would see an old error.
TEST(ReadErrorsOpen, OpeningAModeEmptiesTheErrorText) {
    LineArray lines({"x: 1"});
    DataFile file;
    file.OpenRead("/nonexistent-folder/x.dat", kTable);
    ASSERT_STRNE(file.ErrorText(), "");
    file.OpenLines(lines.data(), kTable);
    EXPECT_STREQ(file.ErrorText(), "");
}

// 80 lies inside the range and differs from the 50 in the line, so the last check shows whether
// the refused value was stored anyway.
TEST(ReadErrorsRange, FailedRangeCheckLeavesTheTargetUnchanged) {
    LineArray lines({"shooter_k_conf: 50"});
    DataFile file;
    file.OpenLines(lines.data(), kTable);
    ASSERT_EQ(file.ReadTag(), kShooterKConf);
    int32_t value = 80;
    EXPECT_FALSE(file.ReadInt(value, 70, 99));
    EXPECT_EQ(value, 80);
}

// How a caller reads "items_start: n", n item lines and "items_end:". The
// count messages belong to the caller; the end of the input is told apart
// from a colon-less line by IsExhausted.
struct BlockResult {
    // Set only at the end tag, when the number of items equals announced; each other way out
    // leaves it false and error filled from the file or the count.
    bool ok = false;
    int announced = 0;
    std::vector<std::string> items;
    std::string error;
};

// Reads the version line, the announced count and then items until the end tag. Known tags other
// than the item and end tags are passed over without an error.
BlockResult ReadBlock(const std::vector<std::string>& text) {
    LineArray lines(text);
    DataFile file;
    file.OpenLines(lines.data(), kTable);
    BlockResult result;
    // The order matters: each read takes the next line or the value of the current one, and the
    // first failure skips the rest. The limit of 1000 refuses an absurd count before the loop
    // starts.
    if (!file.ExpectTag(kVersion) || file.ReadTag() != kItemsStart ||
        !file.ReadInt(result.announced, 0, 1000)) {
        result.error = file.ErrorText();
        return result;
    }
    for (;;) {
        const int tag = file.ReadTag();
        // The end of input gives -2 again on each further read, so without the IsExhausted test
        // this line would loop forever.
        if (tag == -2 && !file.IsExhausted()) continue;  // a line without a colon
        if (tag < 0) break;                               // end of input or unknown name
        if (tag == kItem) {
            // An item whose string cannot be read is left out, which then shows up as a wrong
            // count at the end tag.
            std::string item;
            if (file.ReadString(item)) result.items.push_back(item);
        } else if (tag == kItemsEnd) {
            result.ok = static_cast<int>(result.items.size()) == result.announced;
            if (!result.ok) result.error = "counted " + std::to_string(result.items.size());
            return result;
        }
    }
    result.error = file.ErrorText();
    return result;
}

// "junk" has no colon, gives -2 and is skipped, so two items meet the announced two.
TEST(BlockWithCount, ReadsTheAnnouncedItems) {
    const auto result = ReadBlock({"rolvane_v_1_0:", "items_start: 2", "item: a", "junk", "item: b", "items_end:"});
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.items, (std::vector<std::string>{"a", "b"}));
}

// A missing item cannot be noticed earlier, as only the end tag tells that no more will follow.
TEST(BlockWithCount, WrongCountIsSeenAtTheEndTag) {
    const auto result = ReadBlock({"rolvane_v_1_0:", "items_start: 3", "item: a", "item: b", "items_end:"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.announced, 3);
    EXPECT_EQ(result.error, "counted 2");
}

// 5000 is above the limit of 1000, so the read fails at the start tag and no item line is looked
// at.
TEST(BlockWithCount, CountOutOfRangeFailsWithTheLine) {
    const auto result = ReadBlock({"rolvane_v_1_0:", "items_start: 5000"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Data out of range [0, 1000] in the line 'items_start: 5000'");
}

// The last line and the end of input both give -2, and only the second may stop the loop. The
// error is then the file's own text and not a count.
TEST(BlockWithCount, InputEndingInsideTheBlockEndsTheRead) {
    const auto result = ReadBlock({"rolvane_v_1_0:", "items_start: 2", "item: a", "junk"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Premature end of file");
}

}  // namespace
