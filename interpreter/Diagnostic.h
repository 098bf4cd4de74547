#pragma once

#include <stdexcept>
#include <string>

// Where something in the program's text is: line and column, both from 1; the column counts
// characters, not bytes.
struct TextPosition {
    int line = 1;
    int column = 1;
};

// A message about the program's text, in Czech, for the learner.
struct Diagnostic {
    TextPosition at;
    std::string message;
    bool warning = false;
};

// The first error found while reading and checking a program ends the reading.
class ProgramTextError : public std::runtime_error {
  public:
    ProgramTextError(TextPosition at, const std::string& message)
        : std::runtime_error(message), at_(at) {}
    TextPosition At() const { return at_; }

  private:
    TextPosition at_;
};

// Quotes a name or a piece of the program as Czech texts quote: „name“.
inline std::string Quoted(const std::string& text) {
    return "\u201E" + text + "\u201C";
}
