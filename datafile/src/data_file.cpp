// Construction, modes and the state shared by reading and writing.
#include "datafile/data_file.h"

#include <unistd.h>

#include <algorithm>

#include <regular_file/regular_file.h>

#include "ascii_case.h"
#include "scramble.h"

namespace {

// A DataFile serves one source or sink at a time. Each Open function first closes the previous
// one, then stores the tag table and sets a file, a line array or a callback; reading and writing
// later pick their route by which of these pointers is set. A tag is known everywhere by its index
// in the table. Close frees only a file this object owns and puts the per-source state back to its
// start.
constexpr std::size_t kBufferStep = 500;

}  // namespace

DataFile::DataFile() : lineBuffer_(kBufferStep, '\0') {}

DataFile::~DataFile() { Close(); }

// The tag table, the scramble setting and errorText_ are not touched here, so they outlive a
// Close.
void DataFile::ResetSources() {
    file_ = nullptr;
    ownsFile_ = false;
    lines_ = nullptr;
    nextLineIndex_ = 0;
    writeCallback_ = nullptr;
    readCallback_ = nullptr;
    userData_ = nullptr;
    exhausted_ = false;
    lineNumber_ = 0;
    lineEndPending_ = false;
    lineTooLong_ = false;
    noRegularFile_ = false;
    lineHeldForModule_ = false;
    readPosition_ = 0;
    lineLength_ = 0;
    lineBuffer_[0] = '\0';
}

// Only the pointer is kept, so the table must outlive its use here. It ends at a null entry: two
// names and a null give tagCount_ 2, and a null table gives 0.
void DataFile::StoreTagTable(const char* const* tagTable) {
    tagTable_ = tagTable;
    tagCount_ = 0;
    if (tagTable != nullptr) {
        while (tagTable[tagCount_] != nullptr) ++tagCount_;
    }
    errorText_.clear();
}

bool DataFile::OpenWrite(const char* path, const char* const* tagTable, bool append) {
    Close();
    StoreTagTable(tagTable);
    file_ = std::fopen(path, append ? "a" : "w");
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

bool DataFile::OpenCallback(void* userData, WriteLineCallback writeLine, const char* const* tagTable) {
    Close();
    StoreTagTable(tagTable);
    userData_ = userData;
    writeCallback_ = writeLine;
    return true;
}

// On failure the message is set after StoreTagTable, which clears errorText_.
bool DataFile::OpenRead(const char* path, const char* const* tagTable) {
    Close();
    StoreTagTable(tagTable);
    rolvane::OpenedRegularFile opened = rolvane::OpenRegularFile(path);
    if (opened.result == rolvane::RegularFileOpen::kOpened) {
        // release() hands the stream over, so from here on Close has to fclose it.
        file_ = opened.file.release();
        ownsFile_ = true;
        return true;
    }
    const std::string named = path ? path : "";
    noRegularFile_ = opened.result != rolvane::RegularFileOpen::kNotOpened;
    errorText_ = noRegularFile_ ? "The file '" + named + "' is not a regular file"
                                : "Could not open file '" + named + "'";
    return false;
}

bool DataFile::OpenLines(const char* const* lines, const char* const* tagTable) {
    Close();
    StoreTagTable(tagTable);
    lines_ = lines;
    return true;
}

bool DataFile::OpenReadCallback(void* userData, ReadLineCallback readLine, const char* const* tagTable) {
    Close();
    StoreTagTable(tagTable);
    userData_ = userData;
    readCallback_ = readLine;
    return true;
}

// ownsFile_ stays false after Close, so the stream remains the caller's to close.
bool DataFile::OpenStream(std::FILE* stream, const char* const* tagTable) {
    Close();
    StoreTagTable(tagTable);
    file_ = stream;
    return true;
}

// fflush must come first: fsync only forces out what has already left the stdio buffer. ferror
// also reports a write that failed earlier.
bool DataFile::Sync() {
    if (file_ == nullptr) return false;
    return std::fflush(file_) == 0 && std::ferror(file_) == 0 && ::fsync(::fileno(file_)) == 0;
}

bool DataFile::Close() {
    bool written = true;
    if (file_ != nullptr && ownsFile_) {
        // The error flag is read before fclose, which ends the stream. fclose flushes the last
        // buffered text and can fail too, so both results count.
        written = std::ferror(file_) == 0;
        written = (std::fclose(file_) == 0) && written;
    }
    ResetSources();
    return written;
}

// The copy borrows the file, so the other object must keep it open while this one is in use. The
// current line is not copied.
void DataFile::CopyState(const DataFile& other) {
    if (&other == this) return;
    Close();
    tagTable_ = other.tagTable_;
    tagCount_ = other.tagCount_;
    file_ = other.file_;
    ownsFile_ = false;
    // Our buffer holds a different line: keep the position inside it.
    readPosition_ = std::min(other.readPosition_, lineLength_);
    scrambleOnWrite_ = other.scrambleOnWrite_;
    lines_ = other.lines_;
    nextLineIndex_ = other.nextLineIndex_;
    writeCallback_ = other.writeCallback_;
    readCallback_ = other.readCallback_;
    userData_ = other.userData_;
    exhausted_ = other.exhausted_;
    lineNumber_ = other.lineNumber_;
    lineEndPending_ = other.lineEndPending_;
}

// Returns the first match in table order, or -1.
int DataFile::FindTag(std::string_view name) const {
    for (int tag = 0; tag < tagCount_; ++tag) {
        if (rolvane::EqualsIgnoringAsciiCase(name, tagTable_[tag])) return tag;
    }
    return -1;
}

int DataFile::HexDigitValue(char c) {
    const auto at = scramble::kHexDigits.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

// The key position follows the pair index, so the key starts afresh on each line and repeats when
// it runs out. Digits worth 4 and 10 give 4 * 16 + 10 = 74 before the XOR. Pairs outside the line
// answer 0.
unsigned char DataFile::UnscrambleAt(int pairIndex) const {
    const int first = 2 * pairIndex;
    if (pairIndex < 0 || first >= lineLength_) return 0;
    const char high = lineBuffer_[first];
    if (high == '\r' || high == '\n' || high == '\0') return 0;
    // An odd last digit pairs with the terminator, which counts as 0.
    const char low = lineBuffer_[first + 1];
    const int value = HexDigitValue(high) * 16 + HexDigitValue(low);
    return static_cast<unsigned char>(value ^ static_cast<unsigned char>(scramble::kKey[pairIndex % scramble::kKey.size()]));
}
