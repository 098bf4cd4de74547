#pragma once

#include "Syntax.h"

#include <string_view>

// Reads a program, the body of a handler: the statements, as a Block node. Throws
// ProgramTextError at the first syntax error, and at constructs that this language leaves
// out (functions, classes, arrays, pointers other than the canvas), saying so.
NodePtr ParseProgram(std::string_view source);
