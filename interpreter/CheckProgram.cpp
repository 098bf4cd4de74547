// CheckProgram, the front door's reading and checking: the parser, then the compiler.
#include "Compiler.h"
#include "Interpreter.h"
#include "Parser.h"

namespace {

// Counted in bytes, not characters, and inclusive: a source of 1048576 bytes still passes.
constexpr std::size_t kMaxSourceBytes = 1 << 20;

} // namespace

// A ProgramTextError thrown anywhere in the body becomes a diagnostic, with `program` never
// assigned; other exceptions pass through. On success the diagnostics are the compiler's warnings.
CheckedProgram CheckProgram(std::string_view source, const ProgramSetting& setting) {
    CheckedProgram checked;
    try {
        if (source.size() > kMaxSourceBytes)
            throw ProgramTextError({}, "program je příliš dlouhý (víc než 1 MiB)");
        std::vector<std::string> headers;
        const NodePtr tree = ParseProgram(source, &headers);
        checked.program = Compile(*tree, setting, headers);
        checked.diagnostics = checked.program->warnings;
    } catch (const ProgramTextError& error) {
        checked.diagnostics.push_back({error.At(), error.what(), false});
    }
    return checked;
}
