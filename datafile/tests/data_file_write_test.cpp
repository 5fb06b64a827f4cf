// The exact plain text of every kind of written line, and where lines go.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "datafile/data_file.h"
#include "test_helpers.h"

namespace {

using namespace test_tags;

// The what text becomes the test's name suffix, so it must be unique and free of blanks and
// punctuation.
struct WriteCase {
    const char* what;
    std::function<bool(DataFile&)> write;
    const char* line;
};

// Runs one write against an in-memory sink and hands back whatever lines arrived. The file is not
// closed first, which works because a callback target receives each line during the write call
// itself.
std::vector<std::string> WritePlain(const std::function<bool(DataFile&)>& write, bool* result = nullptr) {
    LineSink sink;
    DataFile file;
    file.OpenCallback(&sink, &LineSink::Append, kTable);
    // Needed because a DataFile scrambles its lines unless told otherwise.
    file.SetScrambleOnWrite(false);
    const bool written = write(file);
    if (result != nullptr) *result = written;
    return sink.lines;
}

class PlainLineText : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlainLineText, IsExactlyTheFormattedLine) {
    bool result = false;
    // Comparing with a one-element vector also proves that a single line was written, not two and
    // not none.
    EXPECT_EQ(WritePlain(GetParam().write, &result), std::vector<std::string>{GetParam().line});
    EXPECT_TRUE(result);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlainLineText,
    ::testing::Values(
        WriteCase{"Int", [](DataFile& f) { return f.WriteInt(kTableMin, 30); }, "table_min: 30"},
        WriteCase{"IntMin", [](DataFile& f) { return f.WriteInt(kTableMin, INT32_MIN); }, "table_min: -2147483648"},
        WriteCase{"Short", [](DataFile& f) { return f.WriteShort(kSmall, -32768); }, "small: -32768"},
        WriteCase{"UShort", [](DataFile& f) { return f.WriteUShort(kSeed, 65535); }, "seed: 65535"},
        WriteCase{"UInt", [](DataFile& f) { return f.WriteUInt(kSeed, UINT32_MAX); }, "seed: 4294967295"},
        WriteCase{"Int64", [](DataFile& f) { return f.WriteInt64(kBig, INT64_MIN); }, "big: -9223372036854775808"},
        WriteCase{"DoubleSixDecimals", [](DataFile& f) { return f.WriteDouble(kRatio, 6.0); }, "ratio: 6.000000"},
        WriteCase{"DoubleRounded", [](DataFile& f) { return f.WriteDouble(kRatio, 2.0000006); }, "ratio: 2.000001"},
        WriteCase{"BoolTrue", [](DataFile& f) { return f.WriteBool(kFlag, true); }, "flag: 1"},
        WriteCase{"BoolFalse", [](DataFile& f) { return f.WriteBool(kFlag, false); }, "flag: 0"},
        WriteCase{"StringVerbatim", [](DataFile& f) { return f.WriteString(kName, " two  blanks: x "); },
                  "name:  two  blanks: x "},
        WriteCase{"StringCutAtLineBreak", [](DataFile& f) { return f.WriteString(kName, "first\nsecond"); },
                  "name: first"},
        WriteCase{"TagAsSpelledInTable", [](DataFile& f) { return f.WriteTag(kMixedCase); }, "Mixed_Case:"},
        WriteCase{"ValueNameInLowerCase", [](DataFile& f) { return f.WriteInt(kMixedCase, 1); }, "mixed_case: 1"},
        WriteCase{"TagValueFormat", [](DataFile& f) { return f.WriteTagValue(kName, "%d %s %.2lf", 5, "x", 1.5); },
                  "name: 5 x 1.50"},
        WriteCase{"PlainLineIgnoresFlag", [](DataFile& f) { return f.WritePlainLine("anything at all"); },
                  "anything at all"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DataFileWrite, DoublesMatchPercentLfOfTheCLocale) {
    // The values cover rounding, many digits before the point and a tiny negative number: -1e-300
    // has to keep its sign and print as -0.000000.
    const double values[] = {0.0, -0.0000005, 0.1, 1.0 / 3.0, -1234.5678905, 1e20, 123456789.0000004, -1e-300};
    for (double value : values) {
        // The largest double needs 309 digits, a sign, a point and six decimals; with the 7
        // characters of "ratio: " and the terminator that is 325, so any double fits.
        char expected[400];
        std::snprintf(expected, sizeof expected, "ratio: %lf", value);
        EXPECT_EQ(WritePlain([&](DataFile& f) { return f.WriteDouble(kRatio, value); }),
                  std::vector<std::string>{expected});
    }
}

TEST(DataFileWrite, TagNumbersOutsideTheTableWriteNothing) {
    // kTagCount is the position of the table's closing null pointer, the first number past the
    // last tag; -1 and -5 lie below the first one.
    const std::function<bool(DataFile&)> writes[] = {
        [](DataFile& f) { return f.WriteTag(-1); },
        [](DataFile& f) { return f.WriteTag(kTagCount); },
        [](DataFile& f) { return f.WriteInt(kTagCount, 1); },
        [](DataFile& f) { return f.WriteString(-5, "x"); },
        [](DataFile& f) { return f.WriteTagValue(kTagCount, "%d", 1); },
        [](DataFile& f) { return f.WriteTagData(kTagCount, "x", 1); },
    };
    for (const auto& write : writes) {
        // Starting from true means that a false afterwards must come from the write.
        bool result = true;
        EXPECT_TRUE(WritePlain(write, &result).empty());
        EXPECT_FALSE(result);
    }
}

TEST(DataFileWrite, FormattedValueLongerThanTheBufferIsWrittenWhole) {
    // With the 6 characters of "name: " the line is 1206 long and must arrive uncut and in one
    // piece.
    const std::string value(1200, 'v');
    const auto lines = WritePlain([&](DataFile& f) { return f.WriteTagValue(kName, "%s", value.c_str()); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "name: " + value);
}

TEST(DataFileWrite, FileLinesEndWithLineFeedAndAppendKeepsEarlierLines) {
    const std::string path = TempPath("out.dat");
    // One object is opened three times in turn, with a Close before each reopening. The last
    // argument of OpenWrite decides between keeping the file's text (true) and starting empty
    // (false).
    DataFile file;
    ASSERT_TRUE(file.OpenWrite(path.c_str(), kTable, false));
    file.SetScrambleOnWrite(false);
    file.WriteTag(kShooterStart);
    file.WriteInt(kTableMin, 5);
    EXPECT_TRUE(file.Close());
    ASSERT_TRUE(file.OpenWrite(path.c_str(), kTable, true));
    file.SetScrambleOnWrite(true);
    file.WriteTag(kShooterEnd);
    EXPECT_TRUE(file.Close());
    // The appended line has 24 hex digits, two for each of the 12 characters of the end tag and
    // its colon. The plain lines before it stay as they were.
    EXPECT_EQ(ReadTextFile(path), "shooter_start:\ntable_min: 5\n01270339152B17722107275F\n");

    // Opening without append empties the file even when nothing is written afterwards.
    ASSERT_TRUE(file.OpenWrite(path.c_str(), kTable, false));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadTextFile(path), "");
}

TEST(DataFileWrite, OpenWriteFailsWithoutErrorTextWhenTheFolderIsMissing) {
    DataFile file;
    EXPECT_FALSE(file.OpenWrite("/nonexistent-folder/out.dat", kTable, false));
    // The error text stays empty here, so the caller has only the false result to go by.
    EXPECT_STREQ(file.ErrorText(), "");
}

TEST(DataFileWrite, CloseReportsAFailedWrite) {
    DataFile file;
    // On Linux this device can be opened, but every write to it fails for lack of space. The short
    // line still waits in a buffer when WriteInt answers true, so the error first appears when
    // Close flushes it. Callers that need to know their data is stored must check Close.
    ASSERT_TRUE(file.OpenWrite("/dev/full", kTable, false));
    EXPECT_TRUE(file.WriteInt(kTableMin, 5));
    EXPECT_FALSE(file.Close());
}

TEST(DataFileWrite, WritingWithoutAnOpenSinkFails) {
    DataFile file;
    EXPECT_FALSE(file.WriteLine("table_min: 1"));
    EXPECT_FALSE(file.WriteInt(kTableMin, 1));
}

TEST(DataFileWrite, TagDataIsOneScrambledLineHoldingTheRawBytes) {
    // A zero byte would end a C string and a line feed would cut it, which is why the length is
    // passed separately.
    const char bytes[] = {'a', '\0', '\n', '\xFF'};
    LineSink sink;
    DataFile file;
    file.OpenCallback(&sink, &LineSink::Append, kTable);
    // The data line is scrambled even with the flag off, because raw bytes such as a line feed
    // could not stand in a plain line.
    file.SetScrambleOnWrite(false);
    ASSERT_TRUE(file.WriteTagData(kName, bytes, 4));
    ASSERT_EQ(sink.lines.size(), 1u);
    // Two digits per byte: 5 for "name:", which has no blank after the colon here, and 4 for the
    // data make 18.
    EXPECT_EQ(sink.lines[0].size(), 2u * (5 + 4));

    LineArray lines(sink.lines);
    DataFile reader;
    reader.OpenLines(lines.data(), kTable);
    // The line is taken as stored and decoded pair by pair, since a zero-terminated text would
    // seem to end at the zero byte after "name:a".
    ASSERT_TRUE(reader.ReadRawLine());
    std::string decoded;
    for (int pair = 0; pair < 9; ++pair) decoded.push_back(static_cast<char>(reader.UnscrambleAt(pair)));
    // The explicit length of 9 keeps the zero byte and what follows it in the expected string.
    EXPECT_EQ(decoded, std::string("name:a\0\n\xFF", 9));
}

}  // namespace
