// DataFile reads and writes tag files: one item per line, "name: value" or a
// bare "name:" block marker, matched against a caller's tag table. Settings
// files, the command line, betting-module instance settings, wizard tag text
// and the Tossbook data file all use this one format.
//
// A tag table is a null-terminated array of names; a tag's number is its
// position. Names are matched without regard to ASCII letter case.
//
// Lines may be stored scrambled (upper-case hex of each byte XOR a fixed key);
// reading decodes them transparently, so plain and scrambled lines can be
// mixed in one file.
#ifndef ROLVANE_DATAFILE_DATA_FILE_H
#define ROLVANE_DATAFILE_DATA_FILE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "rolvane/line_callbacks.h"

class DataFile {
public:
    DataFile();
    // Closes a file that this object opened itself, so no handle leaks.
    ~DataFile();

    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // --- Modes. Opening a mode ends any previous one and empties the error
    // text; the line buffer and the scramble flag are kept.

    // Opens path for writing ("a" when append, else "w"). False when the file
    // cannot be opened; no error text is set, the caller reports.
    bool OpenWrite(const char* path, const char* const* tagTable, bool append);
    // Written lines go to writeLine(userData, line) instead of a file.
    bool OpenCallback(void* userData, WriteLineCallback writeLine, const char* const* tagTable);
    // False with "Could not open file '<path>'" when the file cannot be
    // opened, and with "The file '<path>' is not a regular file" (and
    // NoRegularFile()) for a folder, a named pipe or a device, whose open or
    // read could wait for ever; a link to a regular file is read.
    bool OpenRead(const char* path, const char* const* tagTable);
    // Reads from a null-terminated array of lines; the array must outlive the read.
    bool OpenLines(const char* const* lines, const char* const* tagTable);
    // Reads lines from readLine(userData, buffer, size); an empty line ends the input.
    bool OpenReadCallback(void* userData, ReadLineCallback readLine, const char* const* tagTable);
    // Reads from or writes to a stream the caller opened and will close.
    bool OpenStream(std::FILE* stream, const char* const* tagTable);
    // Closes a file this object opened and forgets every source and sink.
    // False when the file reported a write error, so a save can say it failed.
    bool Close();
    // Writes what is buffered through to the disk (fsync), so the file
    // survives a power loss; false when any write so far failed.
    bool Sync();

    // Every written line is scrambled while set; set at construction.
    void SetScrambleOnWrite(bool scramble) { scrambleOnWrite_ = scramble; }
    bool ScrambleOnWrite() const { return scrambleOnWrite_; }

    // While set, a number reader takes only a value that is one number and
    // nothing else, blanks at its ends aside: a value that is anything else
    // ("12abc", "1e6" or "nan" for an integer, "1.5x" for a decimal, nothing
    // at all) is refused, false with "Data not an integer (digits only) in the
    // line '<line>'" ("Data not a number ..." from ReadDouble) and the target
    // unchanged. Off at construction, where a value is read as its leading
    // number; kept across modes.
    void SetWholeNumbersOnly(bool whole) { wholeNumbersOnly_ = whole; }

    // Last error message; empty after a mode is opened.
    const char* ErrorText() const { return errorText_.c_str(); }
    // True once a read found no further line (end of the source). Tells a
    // ReadTag result of -2 at the end apart from -2 for a line without a colon.
    bool IsExhausted() const { return exhausted_; }
    // The read stopped at a line above the length bound (the error text
    // names it).
    bool LineTooLong() const { return lineTooLong_; }
    // The last OpenRead refused its path as no regular file.
    bool NoRegularFile() const { return noRegularFile_; }
    // The current line, decoded when it was scrambled, and its number in
    // the source (from 1).
    const char* Line() const { return lineBuffer_.data(); }
    int LineNumber() const { return lineNumber_; }
    // Capacity of the line buffer in bytes: 500 at construction, grows by 500.
    int BufferSize() const { return static_cast<int>(lineBuffer_.size()); }

    // --- Writing. Each call writes one whole line. Without an open sink a
    // write returns false.

    // The line as given; scrambled when the scramble flag is set.
    bool WriteLine(const char* line);
    // The line unscrambled, whatever the scramble flag says. A plain line ends
    // at its first CR or LF, so one call never becomes two lines.
    bool WritePlainLine(const char* line);
    // The scrambled form of length bytes of line (-1: up to its terminator).
    bool WriteScrambledLine(const char* line, int length = -1);
    // "name:" spelled as in the table. False for a tag outside the table.
    bool WriteTag(int tag);
    // "name: " in lower case, then the value printed with format (C locale).
    // False for a tag outside the table.
    bool WriteTagValue(int tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // "name:" followed by count raw bytes, always written as one scrambled line.
    bool WriteTagData(int tag, const void* bytes, int count);
    bool WriteInt(int tag, int32_t value);
    bool WriteShort(int tag, int16_t value);
    bool WriteUShort(int tag, uint16_t value);
    bool WriteUInt(int tag, uint32_t value);
    bool WriteInt64(int tag, int64_t value);
    // Six decimals, as "6.000000".
    bool WriteDouble(int tag, double value);
    // The text verbatim as the rest of the line (it cannot hold a line break).
    bool WriteString(int tag, const char* text);
    // 1 or 0.
    bool WriteBool(int tag, bool value);

    // --- Reading lines. Empty lines are skipped. At the end of the source a
    // read answers false with "Premature end of file" and IsExhausted() is set;
    // every later read answers the same, so a read loop always ends.

    // Next line, decoded when scrambled; the read position is 0.
    bool ReadLine();
    // Next line as stored, never decoded.
    bool ReadRawLine();

    // --- Reading tags. The found name is the text from the read position up
    // to the first colon; the colon is consumed.

    // Reads a line whose name must be that tag's name. On a match the rest of
    // the line is consumed (block markers, values not needed). A different
    // name: false with "Expected tag '<expected>', found '<found>'". No line:
    // false with ReadLine's error. No colon: false, error text unchanged.
    bool ExpectTag(int tag);
    // Reads a line and answers its tag number, leaving the read position just
    // after the colon for a value reader. -1 with "unrecognized tag name: <name>"
    // for a name not in the table; -2 when no line could be read (IsExhausted)
    // or the line has no colon.
    int ReadTag();
    // Reads a line and copies the text before its colon into buffer, cut to
    // bufferSize - 1 characters. False without a line or without a colon.
    bool ReadTagName(char* buffer, int bufferSize);

    // --- Reading values at the read position (leading white space skipped).
    // A value that does not parse leaves the target unchanged and succeeds
    // (unless SetWholeNumbersOnly refuses it). When minimum differs from
    // maximum the value must lie in [minimum, maximum], else false with "Data
    // out of range [<min>, <max>] in the line '<line>'" and the target
    // unchanged; minimum equal to maximum: the range of the target type.
    bool ReadInt(int32_t& value, int32_t minimum = 0, int32_t maximum = 0);
    bool ReadShort(int16_t& value, int16_t minimum = 0, int16_t maximum = 0);
    bool ReadUShort(uint16_t& value, uint16_t minimum = 0, uint16_t maximum = 0);
    bool ReadUInt(uint32_t& value, uint32_t minimum = 0, uint32_t maximum = 0);
    bool ReadInt64(int64_t& value, int64_t minimum = 0, int64_t maximum = 0);
    // Read as "%lf" reads. No range, but a value that is no finite number
    // ("inf", "nan") or lies beyond a double's range is refused: false with
    // "Data out of range (not a finite number) in the line '<line>'" and the
    // target unchanged.
    bool ReadDouble(double& value);
    // True only for the number 1; false for any other number or none. Always
    // true, but for a value refused by SetWholeNumbersOnly.
    bool ReadBool(bool& value);
    // True for any nonzero number; false for 0 or none. Always true, but for
    // a value refused by SetWholeNumbersOnly.
    bool ReadNonZero(bool& value);
    // Needs exactly one blank at the read position (else false, error text
    // unchanged); the rest of the line after it is the value, whole.
    bool ReadString(std::string& value);
    // sscanf of the rest of the line with format, in the C locale; answers
    // what sscanf answers. The read position does not move.
    int Scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));

    // --- Read position helpers.

    // First character at or after the read position that is no blank or tab;
    // the read position does not move.
    const char* SkipBlanks() const;
    // Character at the read position, then advances (never past the line's end).
    char NextChar();
    // Moves the read position to the end of the current line.
    void SkipRest();

    // --- Scrambling.

    // 0..15 for "0123456789ABCDEF", 0 for any other character.
    static int HexDigitValue(char c);
    // Decoded byte of the pair at pairIndex of the current (still scrambled)
    // line: 0 where the pair would start at a line end or terminator.
    unsigned char UnscrambleAt(int pairIndex) const;

    // Takes over other's tag table, source or sink, read position, scramble
    // flag and callbacks; not its line buffer or error text. A file other
    // opened stays other's to close.
    void CopyState(const DataFile& other);

private:
    friend int ReadModuleLine(void* hostFile, char* buffer, int bufferSize);

    void ResetSources();
    void StoreTagTable(const char* const* tagTable);
    bool HasTag(int tag) const { return tag >= 0 && tag < tagCount_; }
    int FindTag(std::string_view name) const;

    bool FetchLine();
    bool FetchFromFile();
    bool FetchFromCallback();
    bool FetchFromLines();
    void DropByteOrderMark();
    void GrowBuffer(std::size_t needed);
    bool LooksScrambled() const;
    void DecodeScrambledLine();

    bool TakeTagName(std::string_view& name);
    bool EmitText(std::string_view text);
    bool WriteTagText(int tag, std::string_view value);
    template <typename Number>
    bool ReadRangedNumber(Number& value, Number minimum, Number maximum);
    // False with "<reason> in the line '<line>'".
    bool RefuseValue(std::string_view reason);
    const char* ValueText() const { return lineBuffer_.data() + readPosition_; }

    const char* const* tagTable_ = nullptr;
    int tagCount_ = 0;
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::vector<char> lineBuffer_;
    int lineLength_ = 0;
    int readPosition_ = 0;
    bool scrambleOnWrite_ = true;
    bool wholeNumbersOnly_ = false;
    const char* const* lines_ = nullptr;
    int nextLineIndex_ = 0;
    std::string errorText_;
    WriteLineCallback writeCallback_ = nullptr;
    ReadLineCallback readCallback_ = nullptr;
    void* userData_ = nullptr;
    bool exhausted_ = false;
    // Lines fetched from the current source so far (the current line's
    // number, counting from 1); a file's empty lines count too.
    int lineNumber_ = 0;
    bool lineEndPending_ = false;
    // The source held a line above the length bound: reading stopped there.
    bool lineTooLong_ = false;
    bool noRegularFile_ = false;
    // Set by ReadModuleLine when the current line did not fit the module's
    // buffer: the next call offers the same line again.
    bool lineHeldForModule_ = false;
    // Reused for building written lines, so writing does not allocate per line.
    std::string outLine_;
    std::string scrambled_;
};

#endif
