// Shared fixtures for the tag-file tests: a small tag table, temporary files
// and in-memory line sources and sinks that honour the line-callback contract.
#ifndef ROLVANE_DATAFILE_TESTS_TEST_HELPERS_H
#define ROLVANE_DATAFILE_TESTS_TEST_HELPERS_H

#include <string>
#include <vector>

namespace test_tags {

// Position = tag number; the mixed-case name shows how each writer spells it.
inline const char* const kTable[] = {
    "rolvane_v_1_0", "table_min", "shooter_start", "shooter_end", "shooter_k_conf",
    "debug_output", "name", "ratio", "seed", "rounds", "flag", "big", "small",
    "items_start", "item", "items_end", "Mixed_Case", nullptr};

enum Tag {
    kVersion, kTableMin, kShooterStart, kShooterEnd, kShooterKConf,
    kDebugOutput, kName, kRatio, kSeed, kRounds, kFlag, kBig, kSmall,
    kItemsStart, kItem, kItemsEnd, kMixedCase, kTagCount
};

}  // namespace test_tags

// A path in the test's temporary folder, unique to the running test.
std::string TempPath(const std::string& name);
void WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);

// A WriteLineCallback target that keeps every line.
struct LineSink {
    std::vector<std::string> lines;
    static int Append(void* sink, const char* line);
};

// A ReadLineCallback source: answers 0 without advancing when a line does not
// fit, and an empty line with 1 after the last line.
struct LineSource {
    explicit LineSource(std::vector<std::string> source) : lines(std::move(source)) {}
    std::vector<std::string> lines;
    std::size_t next = 0;
    int calls = 0;
    static int Read(void* source, char* buffer, int bufferSize);
};

// A null-terminated array of lines as DataFile::OpenLines takes it.
struct LineArray {
    explicit LineArray(std::vector<std::string> source);
    const char* const* data() const { return pointers.data(); }
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

#endif
