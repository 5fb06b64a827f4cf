// Splits a script text into tokens with their line and column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vbscript/value.h"

namespace vbs::detail {

enum class Tok : uint8_t { Identifier, Number, String, Date, Operator, Newline, Colon, End };

// Reserved and statement words; identifiers keep Kw::None.
enum class Kw : uint8_t {
    None, And, ByRef, ByVal, Call, Case, Class, Const, Default, Dim, Do, Each, Else, ElseIf,
    Empty, End, Eqv, Erase, Error, Exit, Explicit, False, For, Function, Get, GoTo, If, Imp,
    In, Is, Let, Loop, Me, Mod, New, Next, Not, Nothing, Null, On, Option, Or, Preserve,
    Private, Property, Public, ReDim, Resume, Select, Set, Step, Sub, Then, To, True, Until,
    Wend, While, With, Xor,
};

struct Token {
    Tok kind = Tok::End;
    Kw kw = Kw::None;
    std::string text;  // identifier as written, operator characters
    Value value;       // literal value of Number, String and Date tokens
    int line = 0;      // 0-based
    int column = 1;    // 1-based
    bool spaceBefore = false;  // blank or tab right before the token
};

// Lines of `text`: CR, LF and CR LF each end one line.
std::vector<std::string_view> splitLines(std::string_view text);

// Throws CompileError for invalid characters, numbers and open strings.
std::vector<Token> tokenize(std::string_view text);

}  // namespace vbs::detail
