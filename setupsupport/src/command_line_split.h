// Splits a command line into its tokens the way the setup program writes
// them: blanks and tabs separate tokens, a token that starts with a double
// quote runs to the next double quote (both kept).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rolvane::haskfen {

// Appends the tokens of text to tokens. With a substitution, every token
// that contains "%1" is replaced whole by it; true when one was replaced.
bool SplitCommandLine(const std::string& text, std::vector<std::string>& tokens,
                      const std::optional<std::string>& substitution);

// A token without its surrounding double quotes (an unclosed quote loses
// only the opening one).
std::string WithoutQuotes(const std::string& token);

}  // namespace rolvane::haskfen
