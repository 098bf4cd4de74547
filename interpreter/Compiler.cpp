/*
 * Holds what the compiling of statements and expressions rests on: the output program with its
 * code, value slots and texts, and the stack of scopes. The constructor enters the predeclared
 * variables in the outermost scope, then Run compiles the statements in a scope inside it, patches
 * the returns and ends the code with Halt. Instructions refer to values by slot index, and the
 * tables only grow here, so an index once given out stays valid. The first error leaves through
 * Fail as an exception.
 */
#include "Compiler.h"

#include <algorithm>
#include <limits>

namespace {

// Bounds that keep a program's memory small whatever its text: slots and code.
constexpr std::size_t kMaxSlots = 1 << 20;
// That is 1,048,576 slots, counted separately for values and for texts, and 4,194,304
// instructions. The limits also keep the casts of table sizes to int in range.
constexpr std::size_t kMaxInstructions = 1 << 22;

} // namespace

CompiledProgram Compile(const Node& program, const ProgramSetting& setting,
                        const std::vector<std::string>& headers) {
    return Compiler(setting, headers).Run(program);
}

namespace {

bool Includes(const std::vector<std::string>& headers, const char* header) {
    return std::find(headers.begin(), headers.end(), header) != headers.end();
}

} // namespace

// A program that includes no header of the maths finds the names as C++ overloads them.
Compiler::Compiler(const ProgramSetting& setting, const std::vector<std::string>& headers)
    : setting_(setting), cMaths_(Includes(headers, "cmath") && !Includes(headers, "math.h")),
      cAbs_((Includes(headers, "cmath") || Includes(headers, "cstdlib")) &&
            !Includes(headers, "math.h") && !Includes(headers, "stdlib.h")) {
    // Scope 0 is for the predeclared variables alone. Run opens scope 1 for the program, which may
    // therefore declare the same name again and hide the predeclared one.
    scopes_.emplace_back();
    for (const PredeclaredVariable& variable : setting.variables) {
        const int slot = NewSlot();
        out_.predeclared.push_back(
            {variable.name, slot, std::holds_alternative<double>(variable.value)});
        if (const int* value = std::get_if<int>(&variable.value)) {
            out_.values[static_cast<std::size_t>(slot)].i = *value;
            scopes_.back()[variable.name] = {ValueType::Int, slot, false, 0};
        } else {
            out_.values[static_cast<std::size_t>(slot)].d = std::get<double>(variable.value);
            scopes_.back()[variable.name] = {ValueType::Double, slot, false, 0};
        }
        // Valid from instruction 0 with no end; it is not put in openVariables_, so CloseScope
        // never shortens it.
        out_.variables.push_back({variable.name, scopes_.back()[variable.name].type, slot, 0,
                                  std::numeric_limits<int>::max()});
    }
}

CompiledProgram Compiler::Run(const Node& program) {
    OpenScope();
    for (const NodePtr& statement : program.children)
        Statement(*statement);
    // Here() is the index that Halt gets next, so this must come before the Emit. The program's
    // own scope is not closed, and its variables stay valid to the end.
    PatchTo(returns_, Here());
    Emit(Op::Halt, 0, 0, 0, TextPosition{out_.lines.empty() ? 1 : out_.lines.back(), 1});
    // Moves the result out, so a Compiler can run only once.
    return std::move(out_);
}

int Compiler::Emit(Op op, int a, int b, int c, TextPosition at) {
    if (out_.code.size() >= kMaxInstructions)
        Fail(at, "program je příliš dlouhý");
    // code and lines grow together: lines[n] is the source line of code[n]. The returned index is
    // what PatchTo later takes.
    out_.code.push_back({op, a, b, c});
    out_.lines.push_back(at.line);
    return Here() - 1;
}

void Compiler::PatchTo(const std::vector<int>& jumps, int target) {
    for (const int jump : jumps)
        out_.code[static_cast<std::size_t>(jump)].a = target;
}

int Compiler::NewSlot() {
    return NewSlots(1);
}

int Compiler::NewSlots(int count) {
    if (out_.values.size() + static_cast<std::size_t>(count) > kMaxSlots)
        Fail({}, "program je příliš dlouhý");
    // The new slots are consecutive: with 10 in use, NewSlots(3) returns 10 and reserves 10 to 12.
    const int first = static_cast<int>(out_.values.size());
    out_.values.resize(out_.values.size() + static_cast<std::size_t>(count), SlotValue{.e = 0});
    return first;
}

int Compiler::NewText() {
    if (out_.texts.size() >= kMaxSlots)
        Fail({}, "program je příliš dlouhý");
    out_.texts.emplace_back();
    return static_cast<int>(out_.texts.size()) - 1;
}

Operand Compiler::Temporary(ValueType type) {
    Operand operand;
    operand.type = type;
    operand.slot = type == ValueType::Text ? NewText() : NewSlot();
    return operand;
}

int Compiler::IntConstant(std::int32_t value) {
    // Equal constants share one slot, so no instruction may write to it; a change would show
    // wherever the number is used.
    const auto found = intConstants_.find(value);
    if (found != intConstants_.end())
        return found->second;
    const int slot = NewSlot();
    out_.values[static_cast<std::size_t>(slot)].i = value;
    intConstants_[value] = slot;
    return slot;
}

int Compiler::DoubleConstant(double value) {
    const auto found = doubleConstants_.find(value);
    if (found != doubleConstants_.end())
        return found->second;
    const int slot = NewSlot();
    out_.values[static_cast<std::size_t>(slot)].d = value;
    doubleConstants_[value] = slot;
    return slot;
}

int Compiler::TextConstant(const std::string& utf8) {
    // Unlike the numbers, equal texts are not shared: each call takes a new slot.
    const int slot = NewText();
    out_.texts[static_cast<std::size_t>(slot)] = String::fromStdString(utf8);
    return slot;
}

void Compiler::CloseScope() {
    const std::size_t depth = scopes_.size() - 1;
    // Variables of the innermost scope are the last in the list, so the loop stops at the first
    // one from further out. With a start of 5 and Here() at 9, the variable covers instructions 5
    // to 8.
    while (!openVariables_.empty() && openVariables_.back().first == depth) {
        out_.variables[openVariables_.back().second].to = Here();
        openVariables_.pop_back();
    }
    scopes_.pop_back();
}

const Compiler::Variable* Compiler::Find(const std::string& name) const {
    // Goes from the innermost scope outwards, so an inner variable hides an outer one of the same
    // name; the result is null when no scope has it.
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        const auto found = scope->find(name);
        if (found != scope->end())
            return &found->second;
    }
    return nullptr;
}

std::vector<std::string> Compiler::VisibleNames() const {
    std::vector<std::string> names = BuiltinNames();
    names.insert(names.end(), {"Image1", "int", "double", "bool", "String", "TColor", "TCanvas"});
    // A name declared in several open scopes is listed once for each.
    for (const auto& scope : scopes_)
        for (const auto& [name, variable] : scope)
            names.push_back(name);
    return names;
}

void Compiler::Fail(TextPosition at, const std::string& message) {
    throw ProgramTextError(at, message);
}
