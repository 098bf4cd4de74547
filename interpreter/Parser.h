#pragma once

#include "Syntax.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a program, the body of a handler: the statements, as a Block node. Throws
// ProgramTextError at the first syntax error, and at constructs that this language leaves
// out (functions, classes, arrays, pointers other than the canvas), saying so.
// The names of the standard headers that it includes go to `headers`, when it is given.
NodePtr ParseProgram(std::string_view source, std::vector<std::string>* headers = nullptr);
