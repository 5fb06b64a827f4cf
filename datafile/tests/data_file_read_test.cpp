// Reading lines, tags and values: sources, line rules and value parsing.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "test_helpers.h"

namespace {

using namespace test_tags;

// Opens file on lines held by the fixture.
class ReadFromLines : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this function and not the calling test, but it still marks that
    // test as failed.
    void Open(std::vector<std::string> text) {
        lines_ = std::make_unique<LineArray>(std::move(text));
        ASSERT_TRUE(file_.OpenLines(lines_->data(), kTable));
    }
    DataFile file_;
    // Kept in the fixture so the array handed to OpenLines still exists while the test body reads.
    std::unique_ptr<LineArray> lines_;
};

// Names match without regard to case, and the blank after the colon is not needed to find the tag,
// as "Table_Min:32" shows.
TEST_F(ReadFromLines, TagIsFoundWhateverTheCaseAndItsValueFollows) {
    Open({"table_min: 30", "TABLE_MIN: 31", "Debug_output: 2", "Table_Min:32"});
    for (int expected : {30, 31}) {
        EXPECT_EQ(file_.ReadTag(), kTableMin);
        int32_t value = 0;
        EXPECT_TRUE(file_.ReadInt(value));
        EXPECT_EQ(value, expected);
    }
    // Starts with a capital hex letter, but a line holding a colon is never scrambled.
    EXPECT_EQ(file_.ReadTag(), kDebugOutput);
    int32_t level = 0;
    file_.ReadInt(level);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(file_.ReadTag(), kTableMin);
}

// "B" is a hex digit, so a look at the first character alone could take the line for a scrambled
// one. The message keeps the spelling of the line.
TEST_F(ReadFromLines, UnknownNameWithCapitalHexLetterIsReportedByItsName) {
    Open({"Bogus_tag: 1"});
    EXPECT_EQ(file_.ReadTag(), -1);
    EXPECT_STREQ(file_.ErrorText(), "unrecognized tag name: Bogus_tag");
}

// ExpectTag leaves the read position at the end of the line, so "7 rest" is gone. ReadInt then
// finds no number, which is a success that keeps 99, while ReadString fails because the blank it
// needs is missing.
TEST_F(ReadFromLines, ExpectTagConsumesTheWholeMarkerLine) {
    Open({"shooter_start: 7 rest"});
    ASSERT_TRUE(file_.ExpectTag(kShooterStart));
    EXPECT_EQ(*file_.SkipBlanks(), '\0');
    int32_t value = 99;
    EXPECT_TRUE(file_.ReadInt(value));
    EXPECT_EQ(value, 99);
    std::string text;
    EXPECT_FALSE(file_.ReadString(text));
}

// ReadTag gives -2 both for a line without a colon and at the end of input. Only IsExhausted tells
// the two apart, and it turns true with the read that finds nothing more.
TEST_F(ReadFromLines, ColonlessLineIsMinusTwoButNotTheEnd) {
    Open({"no colon here", "table_min: 1"});
    EXPECT_EQ(file_.ReadTag(), -2);
    EXPECT_FALSE(file_.IsExhausted());
    EXPECT_EQ(file_.ReadTag(), kTableMin);
    EXPECT_EQ(file_.ReadTag(), -2);
    EXPECT_TRUE(file_.IsExhausted());
    EXPECT_STREQ(file_.ErrorText(), "Premature end of file");
}

// An entry holding nothing but a line end counts as empty and is skipped like "". "item:" has no
// value but is still a line.
TEST_F(ReadFromLines, EmptyEntriesAndLineEndsAreSkipped) {
    Open({"", "\r\n", "table_min: 4\r\n", "item:"});
    ASSERT_TRUE(file_.ReadLine());
    EXPECT_STREQ(file_.Line(), "table_min: 4");
    ASSERT_TRUE(file_.ReadLine());
    EXPECT_STREQ(file_.Line(), "item:");
    EXPECT_FALSE(file_.ReadLine());
}

// When ok is false, value is the text the target held before the read.
struct StringCase {
    const char* line;
    bool ok;
    const char* value;
};

// ReadFromLines already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReadStringCases : public ReadFromLines, public ::testing::WithParamInterface<StringCase> {};

// Exactly one blank belongs to the format and the rest is value: "name:  two" gives " two" and
// trailing blanks stay. "name: " is a valid empty string, whereas "name:" is refused and leaves
// the target alone.
TEST_P(ReadStringCases, NeedsExactlyOneBlankAfterTheColon) {
    Open({GetParam().line});
    ASSERT_EQ(file_.ReadTag(), kName);
    std::string value = "unchanged";
    EXPECT_EQ(file_.ReadString(value), GetParam().ok);
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Blanks, ReadStringCases,
                         ::testing::Values(StringCase{"name: abc", true, "abc"},
                                           StringCase{"name:abc", false, "unchanged"},
                                           StringCase{"name:  two", true, " two"},
                                           StringCase{"name: a: b c ", true, "a: b c "},
                                           StringCase{"name: ", true, ""},
                                           StringCase{"name:", false, "unchanged"}));

// An expected value of 77 means that the text holds no number, since the test starts its target at
// 77.
struct IntCase {
    const char* value;
    int32_t expected;
};

class ReadIntParsing : public ReadFromLines, public ::testing::WithParamInterface<IntCase> {};

// A missing number is not an error here: ReadInt answers true and leaves the target as it was, so
// a caller's default survives an empty value.
TEST_P(ReadIntParsing, ReadsLikePercentDAndKeepsTheTargetWithoutANumber) {
    Open({std::string("table_min:") + GetParam().value});
    ASSERT_EQ(file_.ReadTag(), kTableMin);
    int32_t value = 77;
    EXPECT_TRUE(file_.ReadInt(value));
    EXPECT_EQ(value, GetParam().expected);
}

// " 12abc" stops at the "a" and gives 12, while " -" has a sign but no digit and so counts as no
// number.
INSTANTIATE_TEST_SUITE_P(Texts, ReadIntParsing,
                         ::testing::Values(IntCase{" 12", 12}, IntCase{"\t -7", -7}, IntCase{" +5", 5},
                                           IntCase{" 12abc", 12}, IntCase{" abc", 77}, IntCase{"", 77},
                                           IntCase{" -", 77}));

// The target is deliberately shared by all three rounds: "x" holds no number, so the third round
// still sees the -0.125 of the second.
TEST_F(ReadFromLines, DoubleWithoutANumberKeepsTheTarget) {
    Open({"ratio: 2.5e3", "ratio: -0.125", "ratio: x"});
    double value = 1.0;
    for (double expected : {2500.0, -0.125, -0.125}) {
        ASSERT_EQ(file_.ReadTag(), kRatio);
        EXPECT_TRUE(file_.ReadDouble(value));
        EXPECT_EQ(value, expected);
    }
}

// Unlike the number readers, these two do not keep the target when the number is missing: "" and "
// x" store false. 2 and -1 are false for ReadBool but true for ReadNonZero.
TEST_F(ReadFromLines, BoolIsTrueOnlyForOneWhileNonZeroTakesAnyOtherNumber) {
    struct FlagCase {
        const char* value;
        bool asBool;
        bool asNonZero;
    };
    const FlagCase cases[] = {{" 1", true, true},   {" 2", false, true}, {" 0", false, false},
                              {" -1", false, true}, {"", false, false},  {" x", false, false}};
    std::vector<std::string> text;
    for (const auto& c : cases) text.push_back(std::string("flag:") + c.value);
    Open(text);
    for (const auto& c : cases) {
        ASSERT_EQ(file_.ReadTag(), kFlag);
        bool asBool = true;
        // Starts as the opposite of the expected answer, so a reader that stores nothing fails the
        // check.
        bool asNonZero = !c.asNonZero;
        // Both calls work on the same value, which shows that reading it does not move the read
        // position.
        EXPECT_TRUE(file_.ReadBool(asBool));
        EXPECT_TRUE(file_.ReadNonZero(asNonZero));
        EXPECT_EQ(asBool, c.asBool) << c.value;
        EXPECT_EQ(asNonZero, c.asNonZero) << c.value;
    }
}

// With SetWholeNumbersOnly a value is one number, blanks at its ends aside,
// or it is refused naming its line; the target keeps its value.
TEST_F(ReadFromLines, WholeNumbersOnlyRefusesWhatIsNotWhollyANumber) {
    // The integer and decimal answers are kept apart because a text such as " 1e6" is a valid
    // double but not an integer of digits only.
    struct WholeCase {
        const char* value;
        std::optional<int32_t> integer;  // none: refused by the integer readers
        std::optional<double> decimal;   // none: refused by ReadDouble
        const char* decimalRefusal;      // its reason
    };
    const char* const kNotANumber = "Data not a number";
    // Blanks around the number are allowed, but a comment, a comma or a letter after it refuses
    // the value. Empty and blank values are refused as well, where the default mode would keep the
    // target. "nan" parses as a double and is refused for not being finite, hence its own message.
    const WholeCase cases[] = {
        {" 12", 12, 12.0, nullptr},
        {"\t+7 \t", 7, 7.0, nullptr},
        {" -0", 0, -0.0, nullptr},
        {" 1", 1, 1.0, nullptr},
        {" 12abc", std::nullopt, std::nullopt, kNotANumber},
        {" 77 # my seed", std::nullopt, std::nullopt, kNotANumber},
        {" 1,5", std::nullopt, std::nullopt, kNotANumber},
        {" 1e6", std::nullopt, 1e6, nullptr},
        {" 1.5", std::nullopt, 1.5, nullptr},
        {" 1.5x", std::nullopt, std::nullopt, kNotANumber},
        {" nan", std::nullopt, std::nullopt, "Data out of range (not a finite number)"},
        {" -", std::nullopt, std::nullopt, kNotANumber},
        {" ", std::nullopt, std::nullopt, kNotANumber},
        {"", std::nullopt, std::nullopt, kNotANumber},
    };
    std::vector<std::string> text;
    for (const WholeCase& c : cases) text.push_back(std::string("seed:") + c.value);
    Open(text);
    file_.SetWholeNumbersOnly(true);
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(std::string("seed:") + c.value);
        ASSERT_EQ(file_.ReadTag(), kSeed);
        // 77 is in none of the lines as an accepted value, so finding it afterwards proves that a
        // refused read stored nothing.
        int32_t integer = 77;
        int64_t wide = 77;
        bool flag = true;
        bool nonZero = true;
        // The four integer readers must agree on each text, so the first answer serves as the
        // measure for the others.
        const bool read = file_.ReadInt(integer);
        EXPECT_EQ(file_.ReadInt64(wide), read);
        EXPECT_EQ(file_.ReadBool(flag), read);
        EXPECT_EQ(file_.ReadNonZero(nonZero), read);
        EXPECT_EQ(read, c.integer.has_value());
        if (c.integer) {
            EXPECT_EQ(integer, *c.integer);
            EXPECT_EQ(wide, *c.integer);
            EXPECT_EQ(flag, *c.integer == 1);
            EXPECT_EQ(nonZero, *c.integer != 0);
        } else {
            // Checked before ReadDouble runs, since a refusal there leaves a message of its own.
            EXPECT_EQ(std::string(file_.ErrorText()), "Data not an integer (digits only) in the line 'seed:" +
                                                          std::string(c.value) + "'");
            EXPECT_EQ(integer, 77);
            EXPECT_EQ(wide, 77);
            EXPECT_TRUE(flag);
        }
        double decimal = 0.25;
        EXPECT_EQ(file_.ReadDouble(decimal), c.decimal.has_value());
        if (c.decimal) {
            EXPECT_EQ(decimal, *c.decimal);
        } else {
            EXPECT_EQ(std::string(file_.ErrorText()),
                      std::string(c.decimalRefusal) + " in the line 'seed:" + c.value + "'");
            EXPECT_EQ(decimal, 0.25);
        }
    }
}

// The pair 0, 0 does not demand a zero: equal bounds switch the check off, and 50 passes. A range
// can therefore not be used to insist on one exact value. The second line does the same with the
// smallest int64_t.
TEST_F(ReadFromLines, EqualMinimumAndMaximumMeanNoCheck) {
    Open({"shooter_k_conf: 50", "big: -9223372036854775808"});
    ASSERT_EQ(file_.ReadTag(), kShooterKConf);
    int32_t conf = 0;
    EXPECT_TRUE(file_.ReadInt(conf, 0, 0));
    EXPECT_EQ(conf, 50);
    ASSERT_EQ(file_.ReadTag(), kBig);
    int64_t big = 0;
    EXPECT_TRUE(file_.ReadInt64(big, 5, 5));
    EXPECT_EQ(big, INT64_MIN);
}

// Scan starts after the tag's colon and answers the number of values stored, like sscanf. The
// pointers must match the format: int for "%d" and double for "%lf".
TEST_F(ReadFromLines, ScanReadsSeveralValuesFromTheRestOfTheLine) {
    Open({"item: 2024 5 17 0.25"});
    ASSERT_EQ(file_.ReadTag(), kItem);
    int year = 0, month = 0, day = 0;
    double fraction = 0;
    EXPECT_EQ(file_.Scan("%d %d %d %lf", &year, &month, &day, &fraction), 4);
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(month, 5);
    EXPECT_EQ(day, 17);
    EXPECT_EQ(fraction, 0.25);
}

// SkipBlanks only looks ahead: it returns the place of "x", yet NextChar afterwards still delivers
// the blank and the tab. At the end of the line NextChar repeats the terminator instead of
// stepping past it.
TEST_F(ReadFromLines, ReadPositionHelpersStayInsideTheLine) {
    Open({"name: \t x"});
    ASSERT_EQ(file_.ReadTag(), kName);
    EXPECT_STREQ(file_.SkipBlanks(), "x");
    EXPECT_EQ(file_.NextChar(), ' ');
    EXPECT_EQ(file_.NextChar(), '\t');
    file_.SkipRest();
    EXPECT_EQ(file_.NextChar(), '\0');
    EXPECT_EQ(file_.NextChar(), '\0');
}

// Eight bytes hold seven characters and the terminator, hence "a_very_". The cut affects only the
// copy: the read position is still behind the colon of the full name, so the value 1 follows.
TEST_F(ReadFromLines, TagNameIsCutToTheCallersBuffer) {
    Open({"a_very_long_tag_name_indeed: 1", "no colon"});
    char name[8] = "-------";
    EXPECT_TRUE(file_.ReadTagName(name, sizeof name));
    EXPECT_STREQ(name, "a_very_");
    EXPECT_STREQ(file_.SkipBlanks(), "1");
    EXPECT_FALSE(file_.ReadTagName(name, sizeof name));
}

// The line has 6 + 1194 = 1200 characters and needs 1201 bytes with its terminator. The buffer
// grows in steps of 500, so 1000 is too small and 1500 is the first size that fits.
TEST_F(ReadFromLines, LineOf1200CharactersIsReadWhole) {
    const std::string line = "name: " + std::string(1194, 'n');
    Open({line});
    ASSERT_TRUE(file_.ReadLine());
    EXPECT_EQ(std::string(file_.Line()), line);
    EXPECT_EQ(file_.BufferSize(), 1500);
}

// A carriage return alone ends a line too, so "\r\r" separates the name from the long last line.
// That line has no line end at all and must still be delivered before the input counts as
// exhausted.
TEST(DataFileRead, FileSkipsBlankLinesAndCrLfAndReadsALastLineWithoutLineEnd) {
    const std::string path = TempPath("in.dat");
    WriteTextFile(path, "\r\n\r\ntable_min: 5\r\n\r\n\nname: x y\r\r" + std::string(1194, 'q'));
    DataFile file;
    ASSERT_TRUE(file.OpenRead(path.c_str(), kTable));
    std::vector<std::string> read;
    while (file.ReadLine()) read.emplace_back(file.Line());
    EXPECT_EQ(read, (std::vector<std::string>{"table_min: 5", "name: x y", std::string(1194, 'q')}));
    EXPECT_EQ(file.BufferSize(), 1500);
    EXPECT_TRUE(file.IsExhausted());
    EXPECT_TRUE(file.Close());
}

// A callback answering 0 is asked again with 500 bytes more, and the source must offer the same
// line each time. After the long line the next one is read as usual, without a line lost or
// repeated.
TEST(DataFileRead, ReadCallbackGetsABiggerBufferUntilTheLineFits) {
    const std::string line = "name: " + std::string(1194, 'n');
    LineSource source({line, "item:"});
    DataFile file;
    file.OpenReadCallback(&source, &LineSource::Read, kTable);
    ASSERT_TRUE(file.ReadLine());
    EXPECT_EQ(std::string(file.Line()), line);
    EXPECT_EQ(source.calls, 3);  // 500 and 1000 bytes are too small
    EXPECT_EQ(file.BufferSize(), 1500);
    ASSERT_TRUE(file.ReadLine());
    EXPECT_STREQ(file.Line(), "item:");
}

// Without a limit, a callback that always answers 0 would make the buffer grow forever. After
// giving up, the read looks like the end of input to the caller.
TEST(DataFileRead, ReadCallbackThatNeverFitsGivesUpAfter99Calls) {
    int calls = 0;
    // The lambda captures nothing, so it converts to the plain function pointer the callback
    // needs; the counter travels through the void pointer.
    auto neverFits = [](void* counter, char*, int) {
        ++*static_cast<int*>(counter);
        return 0;
    };
    DataFile file;
    file.OpenReadCallback(&calls, neverFits, kTable);
    EXPECT_FALSE(file.ReadLine());
    EXPECT_EQ(calls, 99);
    EXPECT_STREQ(file.ErrorText(), "Premature end of file");
    // The buffer grows between calls, so 99 calls mean 98 steps: 49500 bytes.
    EXPECT_EQ(file.BufferSize(), 500 + 98 * 500);
}

// A callback left over from the first mode would supply the line in place of the array, so the
// source must not be called even once.
TEST(DataFileRead, ReopeningForgetsTheCallbackOfTheEarlierMode) {
    LineSource source({"name: from callback"});
    LineArray lines({"name: from lines"});
    DataFile file;
    file.OpenReadCallback(&source, &LineSource::Read, kTable);
    file.Close();
    file.OpenLines(lines.data(), kTable);
    ASSERT_TRUE(file.ReadLine());
    EXPECT_STREQ(file.Line(), "name: from lines");
    EXPECT_EQ(source.calls, 0);
}

// Close on a caller's stream answers true but must not close it, for the writer as well as the
// reader; the test goes on using the stream after both.
TEST(DataFileRead, StreamOfTheCallerIsReadAndLeftOpen) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    DataFile writer;
    writer.OpenStream(stream, kTable);
    writer.WriteInt(kTableMin, 8);
    writer.WriteString(kName, "s");
    EXPECT_TRUE(writer.Close());
    // The position stands behind the written lines, and the C standard requires a repositioning
    // between writing and reading the same stream.
    std::rewind(stream);

    DataFile reader;
    reader.OpenStream(stream, kTable);
    ASSERT_EQ(reader.ReadTag(), kTableMin);
    int32_t value = 0;
    reader.ReadInt(value);
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(reader.Close());
    // Still open: the caller closes it.
    EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
    EXPECT_NE(std::fgetc(stream), EOF);
    std::fclose(stream);
}

// The copy starts behind the line that first has read and moves on by itself: both objects then
// read "table_min: 2", each from its own position. The scramble setting is copied along.
TEST(DataFileRead, CopyStateContinuesFromTheSameSourcePosition) {
    LineArray lines({"table_min: 1", "table_min: 2", "table_min: 3"});
    DataFile first;
    first.OpenLines(lines.data(), kTable);
    first.SetScrambleOnWrite(false);
    ASSERT_TRUE(first.ReadLine());

    DataFile second;
    second.CopyState(first);
    EXPECT_FALSE(second.ScrambleOnWrite());
    EXPECT_EQ(second.ReadTag(), kTableMin);
    EXPECT_STREQ(second.Line(), "table_min: 2");
    ASSERT_TRUE(first.ReadLine());
    EXPECT_STREQ(first.Line(), "table_min: 2");
}

// Every source ends its input with a failed read, however often it is asked.
class EndOfInput : public ::testing::TestWithParam<int> {};

// The parameter picks the source: 0 is a file, 1 an array of lines and 2 a callback. All hold the
// same two lines and have to end in the same way.
TEST_P(EndOfInput, EndsTheReadWithAnErrorAndKeepsEndingIt) {
    const std::vector<std::string> text = {"table_min: 1", "item:"};
    const std::string path = TempPath("end.dat");
    WriteTextFile(path, "table_min: 1\nitem:\n");
    LineArray lines(text);
    LineSource source(text);
    DataFile file;
    switch (GetParam()) {
        case 0: ASSERT_TRUE(file.OpenRead(path.c_str(), kTable)); break;
        case 1: ASSERT_TRUE(file.OpenLines(lines.data(), kTable)); break;
        default: ASSERT_TRUE(file.OpenReadCallback(&source, &LineSource::Read, kTable)); break;
    }
    // The limit of 100 turns a source that never ends into a failed check instead of a test that
    // hangs.
    int read = 0;
    while (file.ReadLine() && read < 100) ++read;
    EXPECT_EQ(read, 2);
    // Asking again must neither restart the source nor bring back the last line.
    for (int again = 0; again < 3; ++again) {
        EXPECT_FALSE(file.ReadLine());
        EXPECT_EQ(file.ReadTag(), -2);
        EXPECT_FALSE(file.ExpectTag(kItem));
    }
    EXPECT_TRUE(file.IsExhausted());
    EXPECT_STREQ(file.ErrorText(), "Premature end of file");
    EXPECT_STREQ(file.Line(), "");
}

INSTANTIATE_TEST_SUITE_P(Sources, EndOfInput, ::testing::Values(0, 1, 2),
                         [](const auto& info) {
                             // Replaces the bare numbers in the test names, in the same order as
                             // the switch above.
                             return std::string(info.param == 0 ? "File" : info.param == 1 ? "LineArray" : "Callback");
                         });

}  // namespace
