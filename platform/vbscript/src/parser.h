// Builds the tree of one loaded text from its tokens.
#pragma once

#include <vector>

#include "ast.h"
#include "lexer.h"

namespace vbs::detail {

// Fills chunk.topLevel, procs, classes, constants and optionExplicit.
// Throws CompileError with VBScript's number and position.
void parseChunk(std::vector<Token> tokens, Chunk& chunk);
// Eval's text: one expression, nothing after it; fills chunk.value.
void parseExpressionChunk(std::vector<Token> tokens, Chunk& chunk);

}  // namespace vbs::detail
