// Reading tag names and values from the current line.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "ascii_case.h"
#include "c_locale.h"
#include "datafile/data_file.h"
#include "number_text.h"

namespace {

// A line is loaded by ReadLine, TakeTagName moves the read position past the colon, and a typed
// reader then parses the text found there. The number readers and Scan leave the position alone,
// so the same value can be read again, while ReadString and ExpectTag move to the end of the line.
// With wholeNumbersOnly_ set, text that is not entirely a number is refused; otherwise trailing
// text is tolerated. Refused numbers go through RefuseValue, which records the reason together
// with the line.
constexpr std::string_view kNotAnInteger = "Data not an integer (digits only)";
constexpr std::string_view kNotANumber = "Data not a number";

// The integer at the read position, and whether the value is that integer
// and nothing else (blanks at its ends aside).
template <typename Integer>
struct IntegerValue {
    rolvane::ParseResult result = rolvane::ParseResult::NoNumber;
    Integer number{};
    // Also true for a number too large for its type, so that such a value gets the range message
    // and not the "not an integer" one.
    bool whole = false;
};

template <typename Integer>
IntegerValue<Integer> ParseIntegerValue(const char* text) {
    IntegerValue<Integer> value;
    const char* stop = text;
    value.result = rolvane::ParseInteger(text, value.number, &stop);
    value.whole = value.result != rolvane::ParseResult::NoNumber && rolvane::OnlyBlanks(stop);
    return value;
}

}  // namespace

// Returns false in every case, so a reader can return its result directly.
bool DataFile::RefuseValue(std::string_view reason) {
    errorText_.assign(reason).append(" in the line '").append(Line()).append("'");
    return false;
}

// The name is a view into the line buffer and holds only until the next line is read. For "size:
// 5" the name has 4 characters and the position moves by 5, onto the blank before the 5. Without a
// colon nothing moves.
bool DataFile::TakeTagName(std::string_view& name) {
    const char* start = ValueText();
    const char* colon = std::strchr(start, ':');
    if (colon == nullptr) return false;
    name = std::string_view(start, static_cast<std::size_t>(colon - start));
    readPosition_ += static_cast<int>(name.size()) + 1;
    return true;
}

// Whatever follows the colon is skipped without being checked. A tag outside the table never
// matches and shows as an empty name in the message.
bool DataFile::ExpectTag(int tag) {
    if (!ReadLine()) return false;
    std::string_view found;
    if (!TakeTagName(found)) return false;
    if (!HasTag(tag) || !rolvane::EqualsIgnoringAsciiCase(found, tagTable_[tag])) {
        errorText_ = "Expected tag '";
        errorText_.append(HasTag(tag) ? tagTable_[tag] : "").append("', found '").append(found).append("'");
        return false;
    }
    SkipRest();
    return true;
}

// -2 means no line or no colon, -1 a name missing from the table. After -1 the position is already
// past the colon, so the value can still be read.
int DataFile::ReadTag() {
    if (!ReadLine()) return -2;
    std::string_view name;
    if (!TakeTagName(name)) return -2;
    const int tag = FindTag(name);
    if (tag < 0) {
        errorText_ = "unrecognized tag name: ";
        errorText_.append(name);
    }
    return tag;
}

bool DataFile::ReadTagName(char* buffer, int bufferSize) {
    if (!ReadLine()) return false;
    std::string_view name;
    if (!TakeTagName(name)) return false;
    if (buffer != nullptr && bufferSize > 0) {
        // A name that is too long is cut to leave room for the terminator, and the call still
        // succeeds: "stake" in a buffer of 4 becomes "sta".
        const std::size_t copied = std::min(name.size(), static_cast<std::size_t>(bufferSize - 1));
        std::memcpy(buffer, name.data(), copied);
        buffer[copied] = '\0';
    }
    return true;
}

template <typename Number>
bool DataFile::ReadRangedNumber(Number& value, Number minimum, Number maximum) {
    const IntegerValue<Number> parsed = ParseIntegerValue<Number>(ValueText());
    if (wholeNumbersOnly_ && !parsed.whole) return RefuseValue(kNotAnInteger);
    // In the tolerant mode a missing number is no error, and value keeps what the caller put
    // there, such as a default.
    if (parsed.result == rolvane::ParseResult::NoNumber) return true;
    // Without a range of its own a value still has to fit its field.
    if (minimum == maximum) {
        minimum = std::numeric_limits<Number>::min();
        maximum = std::numeric_limits<Number>::max();
    }
    // value is assigned only after this test, so a refused number leaves it unchanged. With bounds
    // 1 and 10, the value 12 is refused with "Data out of range [1, 10]".
    if (parsed.result == rolvane::ParseResult::TooLarge || parsed.number < minimum || parsed.number > maximum) {
        std::string reason = "Data out of range [";
        reason.append(rolvane::FormatNumber(minimum).text)
            .append(", ")
            .append(rolvane::FormatNumber(maximum).text)
            .append("]");
        return RefuseValue(reason);
    }
    value = parsed.number;
    return true;
}

bool DataFile::ReadInt(int32_t& value, int32_t minimum, int32_t maximum) {
    return ReadRangedNumber(value, minimum, maximum);
}

bool DataFile::ReadShort(int16_t& value, int16_t minimum, int16_t maximum) {
    return ReadRangedNumber(value, minimum, maximum);
}

bool DataFile::ReadUShort(uint16_t& value, uint16_t minimum, uint16_t maximum) {
    return ReadRangedNumber(value, minimum, maximum);
}

bool DataFile::ReadUInt(uint32_t& value, uint32_t minimum, uint32_t maximum) {
    return ReadRangedNumber(value, minimum, maximum);
}

bool DataFile::ReadInt64(int64_t& value, int64_t minimum, int64_t maximum) {
    return ReadRangedNumber(value, minimum, maximum);
}

bool DataFile::ReadDouble(double& value) {
    double parsed = 0;
    const char* stop = nullptr;
    const rolvane::ParseResult result = rolvane::ParseDouble(ValueText(), parsed, &stop);
    if (wholeNumbersOnly_ && (result == rolvane::ParseResult::NoNumber || !rolvane::OnlyBlanks(stop))) {
        return RefuseValue(kNotANumber);
    }
    if (result == rolvane::ParseResult::NoNumber) return true;
    // The parsed result may itself be an infinity or not a number, hence the second test.
    if (result == rolvane::ParseResult::TooLarge || !std::isfinite(parsed)) {
        return RefuseValue("Data out of range (not a finite number)");
    }
    value = parsed;
    return true;
}

bool DataFile::ReadBool(bool& value) {
    const IntegerValue<int32_t> parsed = ParseIntegerValue<int32_t>(ValueText());
    if (wholeNumbersOnly_ && !parsed.whole) return RefuseValue(kNotAnInteger);
    // Only 1 is true; 2 reads as false. Unlike ReadRangedNumber, the tolerant mode overwrites
    // value with false when there is no number.
    value = parsed.result == rolvane::ParseResult::Parsed && parsed.number == 1;
    return true;
}

bool DataFile::ReadNonZero(bool& value) {
    const IntegerValue<int32_t> parsed = ParseIntegerValue<int32_t>(ValueText());
    if (wholeNumbersOnly_ && !parsed.whole) return RefuseValue(kNotAnInteger);
    // A number too large for 32 bits is still not zero.
    value = parsed.result == rolvane::ParseResult::TooLarge ||
            (parsed.result == rolvane::ParseResult::Parsed && parsed.number != 0);
    return true;
}

// Exactly one blank after the colon belongs to the format and is dropped; further blanks are part
// of the value, so "name:  x" gives " x". Without that blank the call fails and value is
// unchanged.
bool DataFile::ReadString(std::string& value) {
    const char* text = ValueText();
    if (*text != ' ') return false;
    value.assign(text + 1);
    SkipRest();
    return true;
}

// Returns what vsscanf does: the number of items stored, or EOF when the text ends before the
// first conversion. A second call starts at the same text again.
int DataFile::Scan(const char* format, ...) {
    rolvane::CLocaleScope cLocale;
    va_list arguments;
    va_start(arguments, format);
    const int scanned = std::vsscanf(ValueText(), format, arguments);
    va_end(arguments);
    return scanned;
}
