// Writing tag lines, plain or scrambled, to a file or a write callback.
#include <cstdarg>
#include <cstring>

#include "ascii_case.h"
#include "c_locale.h"
#include "datafile/data_file.h"
#include "number_text.h"
#include "scramble.h"

// The writers build a line in outLine_, WriteLine sends it on plain or scrambled, and this
// function hands the result to the write callback if one is set, otherwise to the file. The line
// break is added only for a file. A failed file write is not reported here but stays in the
// stream's error flag, which Sync and Close check. outLine_ and scrambled_ are reused by later
// calls, so their text lasts only until the next write.
bool DataFile::EmitText(std::string_view text) {
    if (writeCallback_ != nullptr) {
        // The callback takes a zero-terminated line; text always ends at a terminator here.
        writeCallback_(userData_, text.data());
        return true;
    }
    if (file_ == nullptr) return false;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::putc('\n', file_);
    return true;
}

bool DataFile::WriteLine(const char* line) {
    return scrambleOnWrite_ ? WriteScrambledLine(line, -1) : WritePlainLine(line);
}

// Text after the first line break is dropped: "a\nb" is written as "a". The cut part is copied so
// that it ends at a terminator, which the callback needs.
bool DataFile::WritePlainLine(const char* line) {
    if (line == nullptr) line = "";
    const std::size_t length = std::strcspn(line, "\r\n");
    if (line[length] == '\0') return EmitText(std::string_view(line, length));
    // A line break inside the text would split it into two tag lines.
    outLine_.assign(line, length);
    return EmitText(outLine_);
}

// A negative length means up to the terminator. An explicit length lets zero bytes through, and
// line breaks need no cut because the output is hex digits.
bool DataFile::WriteScrambledLine(const char* line, int length) {
    if (line == nullptr) line = "";
    const std::size_t count = length < 0 ? std::strlen(line) : static_cast<std::size_t>(length);
    scrambled_.clear();
    scramble::AppendScrambled(scrambled_, line, count);
    return EmitText(scrambled_);
}

// Keeps the table's spelling of the name, whereas the value writers put it in lower case.
bool DataFile::WriteTag(int tag) {
    if (!HasTag(tag)) return false;
    outLine_.assign(tagTable_[tag]).push_back(':');
    return WriteLine(outLine_.c_str());
}

namespace {

void AppendLowerCaseName(std::string& out, const char* name) {
    for (; *name != '\0'; ++name) out.push_back(rolvane::AsciiToLower(*name));
}

}  // namespace

// Tag "Debug_output" with value "1" becomes "debug_output: 1". The blank after the colon is the
// one ReadString requires. value must not point into outLine_, which is cleared before value is
// copied.
bool DataFile::WriteTagText(int tag, std::string_view value) {
    if (!HasTag(tag)) return false;
    outLine_.clear();
    AppendLowerCaseName(outLine_, tagTable_[tag]);
    outLine_.append(": ").append(value);
    return WriteLine(outLine_.c_str());
}

bool DataFile::WriteTagValue(int tag, const char* format, ...) {
    if (!HasTag(tag)) return false;
    outLine_.clear();
    AppendLowerCaseName(outLine_, tagTable_[tag]);
    outLine_.append(": ");
    const std::size_t prefix = outLine_.size();

    rolvane::CLocaleScope cLocale;
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The first vsnprintf only measures and uses up its argument list, so the second needs a copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    if (length > 0) {
        outLine_.resize(prefix + static_cast<std::size_t>(length));
        // The extra byte is for the terminator, which lands on the string's own.
        std::vsnprintf(outLine_.data() + prefix, static_cast<std::size_t>(length) + 1, format, again);
    }
    va_end(again);
    va_end(arguments);
    return WriteLine(outLine_.c_str());
}

// Scrambled whatever the write setting is, since the bytes may hold zeros or line breaks that a
// plain line cannot carry. No blank follows the colon, so the data starts right after it.
bool DataFile::WriteTagData(int tag, const void* bytes, int count) {
    if (!HasTag(tag)) return false;
    outLine_.clear();
    AppendLowerCaseName(outLine_, tagTable_[tag]);
    outLine_.push_back(':');
    if (bytes != nullptr && count > 0) outLine_.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return WriteScrambledLine(outLine_.data(), static_cast<int>(outLine_.size()));
}

bool DataFile::WriteInt(int tag, int32_t value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

bool DataFile::WriteShort(int tag, int16_t value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

bool DataFile::WriteUShort(int tag, uint16_t value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

bool DataFile::WriteUInt(int tag, uint32_t value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

bool DataFile::WriteInt64(int tag, int64_t value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

bool DataFile::WriteDouble(int tag, double value) { return WriteTagText(tag, rolvane::FormatNumber(value).text); }

// A null text is written as an empty value.
bool DataFile::WriteString(int tag, const char* text) { return WriteTagText(tag, text != nullptr ? text : ""); }

// Matches ReadBool, which takes only 1 as true.
bool DataFile::WriteBool(int tag, bool value) { return WriteTagText(tag, value ? "1" : "0"); }
