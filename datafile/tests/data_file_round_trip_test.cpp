// Every value type written and read back equal, plain and scrambled, through
// files, line arrays and line callbacks.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>

#include "datafile/data_file.h"
#include "test_helpers.h"

namespace {

using namespace test_tags;

// The defaulted comparison covers every member, so a value that is never read back stays at its
// default and shows up as soon as a record holds something else there. A new field needs a line in
// both WriteRecord and ReadRecord.
struct Record {
    int32_t tableMin = 0;
    int16_t small = 0;
    uint16_t seed = 0;
    uint32_t rounds = 0;
    int64_t big = 0;
    double ratio = 0;
    bool flag = false;
    std::string name;
    bool operator==(const Record&) const = default;
};

// The numbers sit at the limits of their types. The doubles must survive being written with six
// decimals: 0.000001 is the smallest step that does, while 0.0000001 would come back as 0 and fail
// the comparison. The names try an empty text, leading and trailing blanks, a colon, a tab, bytes
// beyond ASCII and a text that looks like hex digits.
const Record kRecords[] = {
    {30, -2, 7, 100, 1'000'000'000'000, 6.0, true, "Flat Betting Module"},
    {INT32_MIN, INT16_MIN, 0, 0, INT64_MIN, -1234.5, false, ""},
    {INT32_MAX, INT16_MAX, UINT16_MAX, UINT32_MAX, INT64_MAX, 0.000001, true, "  a: b\tc, W\xC3\xBCrfel 0x1F "},
    {-1, 1, 1, 1, -1, 1e15, false, "ABCDEF 0123456789"},
};

// The end tag has to come last, because ReadRecord returns on it and a value after it would be
// taken for the start of the next record. Write results are not checked here; a lost line shows up
// as an unequal record.
void WriteRecord(DataFile& file, const Record& record) {
    file.WriteTag(kShooterStart);
    file.WriteInt(kTableMin, record.tableMin);
    file.WriteShort(kSmall, record.small);
    file.WriteUShort(kSeed, record.seed);
    file.WriteUInt(kRounds, record.rounds);
    file.WriteInt64(kBig, record.big);
    file.WriteDouble(kRatio, record.ratio);
    file.WriteBool(kFlag, record.flag);
    file.WriteString(kName, record.name.c_str());
    file.WriteTag(kShooterEnd);
}

// Reads one record in any tag order, as the settings readers do.
Record ReadRecord(DataFile& file) {
    Record record;
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a Record.
    EXPECT_TRUE(file.ExpectTag(kShooterStart)) << file.ErrorText();
    for (;;) {
        const int tag = file.ReadTag();
        bool ok = true;
        switch (tag) {
            case kTableMin: ok = file.ReadInt(record.tableMin); break;
            case kSmall: ok = file.ReadShort(record.small); break;
            case kSeed: ok = file.ReadUShort(record.seed); break;
            case kRounds: ok = file.ReadUInt(record.rounds); break;
            case kBig: ok = file.ReadInt64(record.big); break;
            case kRatio: ok = file.ReadDouble(record.ratio); break;
            case kFlag: ok = file.ReadBool(record.flag); break;
            case kName: ok = file.ReadString(record.name); break;
            case kShooterEnd: return record;
            default:
                // Leaving at once keeps the loop finite when the end tag never arrives, for
                // example after the last line of a cut file.
                ADD_FAILURE() << "tag " << tag << ": " << file.ErrorText();
                return record;
        }
        EXPECT_TRUE(ok) << file.Line();
    }
}

// LineArray and ReadCallback are both written through a LineSink and differ only in how the lines
// are read back.
enum class Transport { File, LineArray, ReadCallback };

struct RoundTripCase {
    Transport transport;
    bool scrambled;
};

// GoogleTest takes only letters, digits and underscores in a parameter name, and each name must be
// unique: {LineArray, true} becomes "LineArrayScrambled".
std::string CaseName(const RoundTripCase& c) {
    const char* transport = c.transport == Transport::File        ? "File"
                            : c.transport == Transport::LineArray ? "LineArray"
                                                                  : "ReadCallback";
    return std::string(transport) + (c.scrambled ? "Scrambled" : "Plain");
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, EveryValueReadsBackEqual) {
    const auto [transport, scrambled] = GetParam();
    const std::string path = TempPath("round.dat");
    LineSink sink;
    DataFile writer;
    if (transport == Transport::File) {
        ASSERT_TRUE(writer.OpenWrite(path.c_str(), kTable, false));
    } else {
        ASSERT_TRUE(writer.OpenCallback(&sink, &LineSink::Append, kTable));
    }
    writer.SetScrambleOnWrite(scrambled);
    for (const Record& record : kRecords) WriteRecord(writer, record);
    // Closing comes before reading so that buffered lines are on disk, and a failed write may not
    // be reported until here.
    ASSERT_TRUE(writer.Close());

    if (transport == Transport::File) {
        const std::string text = ReadTextFile(path);
        // One comparison serves both modes: in a plain file the tag name is found and both sides
        // are false, in a scrambled one it is absent and both are true.
        EXPECT_EQ(text.find("table_min") == std::string::npos, scrambled);
    } else {
        for (const std::string& line : sink.lines) {
            // Each plain line has a colon after its tag name, whereas a scrambled line consists of
            // hex digits alone.
            EXPECT_EQ(line.find(':') == std::string::npos, scrambled) << line;
        }
    }

    // The reader works on pointers to these two objects, so they are declared before it and
    // outlive it. For the File transport both are empty and unused.
    LineArray lines(sink.lines);
    LineSource source(sink.lines);
    DataFile reader;
    switch (transport) {
        case Transport::File: ASSERT_TRUE(reader.OpenRead(path.c_str(), kTable)); break;
        case Transport::LineArray: ASSERT_TRUE(reader.OpenLines(lines.data(), kTable)); break;
        case Transport::ReadCallback: ASSERT_TRUE(reader.OpenReadCallback(&source, &LineSource::Read, kTable)); break;
    }
    for (const Record& record : kRecords) EXPECT_EQ(ReadRecord(reader), record);
    // Nothing may follow the last record, so a surplus line from the writer fails here.
    EXPECT_FALSE(reader.ReadLine());
    EXPECT_TRUE(reader.Close());
}

INSTANTIATE_TEST_SUITE_P(
    Transports, RoundTrip,
    ::testing::Values(RoundTripCase{Transport::File, false}, RoundTripCase{Transport::File, true},
                      RoundTripCase{Transport::LineArray, false}, RoundTripCase{Transport::LineArray, true},
                      RoundTripCase{Transport::ReadCallback, false}, RoundTripCase{Transport::ReadCallback, true}),
    [](const auto& info) { return CaseName(info.param); });

TEST(RoundTripMixed, PlainAndScrambledLinesMixInOneFile) {
    const std::string path = TempPath("mixed.dat");
    DataFile writer;
    ASSERT_TRUE(writer.OpenWrite(path.c_str(), kTable, false));
    for (int i = 0; i < 4; ++i) {
        writer.SetScrambleOnWrite(i % 2 == 1);
        writer.WriteInt(kTableMin, i);
    }
    ASSERT_TRUE(writer.Close());

    DataFile reader;
    ASSERT_TRUE(reader.OpenRead(path.c_str(), kTable));
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(reader.ReadTag(), kTableMin);
        // -1 is none of the written values 0 to 3, so a read that leaves the variable alone is
        // noticed although its result is not checked.
        int32_t value = -1;
        reader.ReadInt(value);
        EXPECT_EQ(value, i);
    }
}

}  // namespace
