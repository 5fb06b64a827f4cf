// Taking lines from the active source and decoding scrambled ones.
#include <cstring>
#include <string>

#include "datafile/data_file.h"

namespace {

constexpr std::size_t kBufferStep = 500;
// A read callback that keeps answering "does not fit" gets this many tries.
constexpr int kMaxCallbackCalls = 99;
constexpr const char* kPrematureEnd = "Premature end of file";
// No line of a tag file comes near this; a longer one is a damaged file (or
// a device such as /dev/zero) and must not take the machine's memory.
constexpr std::size_t kMaxLineLength = 1 << 20;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void DataFile::GrowBuffer(std::size_t needed) {
    std::size_t size = lineBuffer_.size();
    while (size < needed) size += kBufferStep;
    if (size != lineBuffer_.size()) lineBuffer_.resize(size, '\0');
}

bool DataFile::FetchFromFile() {
    std::size_t length = 0;
    if (lineNumber_ == 0 || lineEndPending_) ++lineNumber_;
    lineEndPending_ = false;
    for (;;) {
        const int c = std::getc(file_);
        if (c == EOF) break;
        if (IsLineEnd(static_cast<char>(c))) {
            if (length == 0) {
                if (c == '\n') ++lineNumber_;
                continue;
            }
            lineEndPending_ = c == '\n';
            break;
        }
        if (length >= kMaxLineLength) {
            lineBuffer_[0] = '\0';
            lineLength_ = 0;
            errorText_ = "Line " + std::to_string(lineNumber_) + " is longer than " +
                         std::to_string(kMaxLineLength) + " bytes";
            lineTooLong_ = true;
            return false;
        }
        GrowBuffer(length + 2);
        lineBuffer_[length++] = static_cast<char>(c);
    }
    lineBuffer_[length] = '\0';
    lineLength_ = static_cast<int>(length);
    return length > 0;
}

bool DataFile::FetchFromCallback() {
    ++lineNumber_;
    for (int call = 0; call < kMaxCallbackCalls; ++call) {
        lineBuffer_[0] = '\0';
        if (readCallback_(userData_, lineBuffer_.data(), BufferSize()) != 0) {
            // A callback that forgot the terminator must not make us read past the buffer.
            lineBuffer_.back() = '\0';
            lineLength_ = static_cast<int>(std::strlen(lineBuffer_.data()));
            // The callback contract marks the end of its input with an empty line.
            return lineLength_ > 0;
        }
        if (call + 1 < kMaxCallbackCalls) GrowBuffer(lineBuffer_.size() + kBufferStep);
    }
    lineBuffer_[0] = '\0';
    lineLength_ = 0;
    return false;
}

bool DataFile::FetchFromLines() {
    const char* entry = lines_[nextLineIndex_];
    if (entry == nullptr) return false;
    ++nextLineIndex_;
    lineNumber_ = nextLineIndex_;
    const std::size_t length = std::strlen(entry);
    GrowBuffer(length + 1);
    std::memcpy(lineBuffer_.data(), entry, length + 1);
    lineLength_ = static_cast<int>(length);
    return true;
}

bool DataFile::FetchLine() {
    lineHeldForModule_ = false;
    readPosition_ = 0;
    for (;;) {
        bool fetched = false;
        if (!exhausted_) {
            if (file_ != nullptr) {
                fetched = FetchFromFile();
            } else if (readCallback_ != nullptr) {
                fetched = FetchFromCallback();
            } else if (lines_ != nullptr) {
                fetched = FetchFromLines();
            }
        }
        if (!fetched) {
            exhausted_ = true;
            lineBuffer_[0] = '\0';
            lineLength_ = 0;
            if (!lineTooLong_) errorText_ = kPrematureEnd;
            return false;
        }
        DropByteOrderMark();
        while (lineLength_ > 0 && IsLineEnd(lineBuffer_[lineLength_ - 1])) --lineLength_;
        lineBuffer_[lineLength_] = '\0';
        // Empty lines are skipped in every source.
        if (lineLength_ > 0) return true;
    }
}

// Editors may start a UTF-8 file with a byte-order mark; it is no part of
// the first tag.
void DataFile::DropByteOrderMark() {
    if (lineNumber_ != 1 || lineLength_ < 3 || std::memcmp(lineBuffer_.data(), "\xEF\xBB\xBF", 3) != 0) return;
    std::memmove(lineBuffer_.data(), lineBuffer_.data() + 3, static_cast<std::size_t>(lineLength_ - 3) + 1);
    lineLength_ -= 3;
}

// A scrambled line is hex digits only. A line holding a colon is a plain tag
// line even when a user typed its name with a capital A-F ("Debug_output: 1").
bool DataFile::LooksScrambled() const {
    const char first = lineBuffer_[0];
    const bool hexStart = (first >= '0' && first <= '9') || (first >= 'A' && first <= 'F');
    return hexStart && std::memchr(lineBuffer_.data(), ':', lineLength_) == nullptr;
}

void DataFile::DecodeScrambledLine() {
    // In place: pair k is read from characters 2k and 2k+1 before byte k is stored.
    const int decodedLength = (lineLength_ + 1) / 2;
    for (int k = 0; k < decodedLength; ++k) {
        lineBuffer_[k] = static_cast<char>(UnscrambleAt(k));
    }
    lineBuffer_[decodedLength] = '\0';
    lineLength_ = decodedLength;
}

bool DataFile::ReadLine() {
    if (!FetchLine()) return false;
    if (LooksScrambled()) DecodeScrambledLine();
    return true;
}

bool DataFile::ReadRawLine() { return FetchLine(); }

const char* DataFile::SkipBlanks() const {
    const char* text = ValueText();
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

char DataFile::NextChar() {
    const char c = lineBuffer_[readPosition_];
    if (c != '\0') ++readPosition_;
    return c;
}

void DataFile::SkipRest() { readPosition_ = static_cast<int>(std::strlen(lineBuffer_.data())); }
