/*
 * Gives each test its own disk path and in-memory partners for a DataFile. Lines collected by
 * LineSink can be played back through LineSource or LineArray. The static callbacks receive their
 * object as void*, so it must outlive the DataFile's use of it.
 */
#include "test_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

std::string TempPath(const std::string& name) {
    // Null outside a running test, so call this only from within one.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(test->test_suite_name()) + "_" + test->name() + "_" + name;
    for (char& c : unique) {
        // Parameterized tests have slashes in their names, which would otherwise be read as
        // folders.
        if (c == '/') c = '_';
    }
    return ::testing::TempDir() + unique;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string ReadTextFile(const std::string& path) {
    // Binary mode keeps line ends as stored; a file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineSink::Append(void* sink, const char* line) {
    static_cast<LineSink*>(sink)->lines.emplace_back(line);
    return 1;
}

int LineSource::Read(void* source, char* buffer, int bufferSize) {
    auto& self = *static_cast<LineSource*>(source);
    ++self.calls;
    if (self.next >= self.lines.size()) {
        buffer[0] = '\0';
        return 1;
    }
    const std::string& line = self.lines[self.next];
    // One byte is kept for the terminator: 499 characters fit in 500, 500 do not.
    if (line.size() >= static_cast<std::size_t>(bufferSize)) return 0;
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    ++self.next;
    return 1;
}

LineArray::LineArray(std::vector<std::string> source) : texts(std::move(source)) {
    // These point into texts, which must not change afterwards.
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
}
