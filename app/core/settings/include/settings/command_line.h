// The command line: settings items separated by '#' or '!', each one line of
// the settings format ("num_rounds: 1000000", "autorun:").
#pragma once

#include <string>
#include <vector>

// The program's arguments joined by blanks, trimmed at both ends.
std::string CommandLineText(int argc, const char* const* argv);

// Splits the command-line text into trimmed, non-empty items. Quotes (double
// or single) keep separators inside them and are removed; inside quotes a
// backslash before a quote or a backslash stands for that character. A quote
// left open at the end sets error to a message naming its item (when error
// is given); the items are then of no use.
std::vector<std::string> SplitCommandLineItems(const std::string& text, std::string* error = nullptr);
