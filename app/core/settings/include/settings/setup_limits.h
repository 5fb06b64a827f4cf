// What a settings file can hold, so that every window and every save keeps
// to what the settings reader takes back.
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>
#include <string>
#include <string_view>

// The most shooters, table spots, walkups of one spot or betting systems a
// settings file holds. Records are allocated by the count read from a file,
// so the reader bounds it, and a setup with more could never be read again.
inline constexpr int32_t kMostSetupRecords = 1000;

// True when name holds a character that is no text: an ASCII or C1 control
// character (line breaks and tabs among them) or a Unicode line or paragraph
// separator. A settings file keeps one value a line, so such a name would be
// written cut, and shows broken in every list.
bool NameHoldsControlCharacters(std::string_view name);

// Why setup cannot be written as a settings file that reads back as the
// same setup (too many records, a name with a control character); empty
// when it can.
std::string UnsavableSetupReason(const SimSetup& setup);
