#pragma once

#include "Builtins.h"
#include "Code.h"
#include "Interpreter.h"
#include "Syntax.h"
#include "ValueType.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// Checks the parsed program's names and types and compiles it; throws ProgramTextError at
// the first error. `headers` are the standard headers that it includes: they decide which
// functions its unqualified maths names call.
CompiledProgram Compile(const Node& program, const ProgramSetting& setting,
                        const std::vector<std::string>& headers = {});

// What an expression gave: where its value is, of which type, and whether (and how) it can
// be assigned to.
struct Operand {
    enum class Place { Value, Variable, PenColor, BrushColor, FontColor, Nothing };
    ValueType type = ValueType::Void;
    int slot = -1;
    Place place = Place::Value;
    bool constant = false;
    bool literal = false; // its slot holds a value known while compiling, never written
    int producedBy = -1;  // the instruction that wrote the value, when it is a fresh temporary
};

class Compiler {
  public:
    Compiler(const ProgramSetting& setting, const std::vector<std::string>& headers);
    CompiledProgram Run(const Node& program);

  private:
    struct Variable {
        ValueType type;
        int slot;
        bool constant;
        int line;
    };
    struct Loop {
        std::vector<int> breaks;
        std::vector<int> continues;
    };

    // CompileStatements.cpp
    void Statement(const Node& node);
    void Block(const Node& node);
    void Declaration(const Node& node);
    void Declare(const Node& declarator, ValueType type, bool constant);
    void If(const Node& node);
    void For(const Node& node);
    void While(const Node& node);
    void DoWhile(const Node& node);
    void LoopJump(const Node& node);
    void LoopBody(const Node& body);
    void WarnOfAssignment(const Node& condition);
    void WarnOfNoEffect(const Node& expression);
    void RefuseNarrowing(const Operand& value, ValueType to, TextPosition at) const;
    static bool TakesNoStep(const Node& node);

    // CompileExpressions.cpp
    Operand Expression(const Node& node);
    Operand Discarded(const Node& node);
    Operand Name(const Node& node);
    Operand Literal(const Node& node);
    Operand Unary(const Node& node);
    Operand Increment(const Node& node, bool discarded);
    Operand Binary(const Node& node);
    Operand Arithmetic(const std::string& op, Operand left, Operand right, TextPosition at);
    Operand Comparison(const std::string& op, Operand left, Operand right, TextPosition at);
    Operand Logical(const Node& node);
    Operand Assignment(const Node& node);
    Operand Conditional(const Node& node);
    Operand Cast(const Node& node);
    void CondJump(const Node& node, bool when, std::vector<int>& jumps);
    Operand Read(const Operand& operand, TextPosition at);
    void Store(const Operand& target, const Operand& value, TextPosition at);
    void WarnIfUnassigned(int slot, TextPosition at);

    // CompileConversions.cpp
    Operand Convert(const Operand& operand, ValueType to, TextPosition at);
    void ConvertInto(const Operand& operand, ValueType to, int slot, TextPosition at);
    static ValueType Common(ValueType a, ValueType b);
    Op ConversionInstruction(ValueType from, ValueType to, TextPosition at) const;
    static bool Converts(ValueType from, ValueType to);
    Operand Value(const Node& node) { return Read(Expression(node), node.at); }
    int OneOf(ValueType type);
    std::optional<Operand> Folded(const Operand& literal, ValueType to);
    std::string NotConvertible(ValueType from, ValueType to) const;

    // CompileCalls.cpp
    Operand Call(const Node& node);
    Operand BuiltinCall(const Node& node, const BuiltinFunction& function);
    Operand MathCall(const Node& node, const BuiltinFunction& function);
    Operand AbsCall(const Node& node, const BuiltinFunction& function);
    Operand MinMaxCall(const Node& node, const BuiltinFunction& function);
    Operand CanvasCall(const Node& node, const std::string& method);
    Operand ImageCall(const Node& node, const std::string& method);
    Operand Member(const Node& node);
    Operand Index(const Node& node);
    struct ArgumentSlots {
        int first; // the first of the consecutive slots of the numbers
        int text;  // the text slot of the text argument
    };
    std::vector<Operand> ArgumentValues(const Node& call, std::size_t count,
                                        const std::string& name);
    ArgumentSlots Arguments(const Node& call, const std::vector<ValueType>& types,
                            const std::string& name, std::vector<Operand> values = {});
    Operand CanvasOf(const Node& object, const Node& member);
    [[noreturn]] void UnknownName(const std::string& name, TextPosition at,
                                  const std::vector<std::string>& known,
                                  const std::string& what) const;

    // Compiler.cpp: slots, code, scopes
    int Emit(Op op, int a, int b, int c, TextPosition at);
    int Here() const { return static_cast<int>(out_.code.size()); }
    void PatchTo(const std::vector<int>& jumps, int target);
    int NewSlot();
    int NewSlots(int count);
    int NewText();
    Operand Temporary(ValueType type);
    int IntConstant(std::int32_t value);
    bool IsZeroOrOne(const Operand& literal) const;
    int DoubleConstant(double value);
    int TextConstant(const std::string& utf8);
    const Variable* Find(const std::string& name) const;
    void OpenScope() { scopes_.emplace_back(); }
    // Ends the innermost scope: its variables' names are out of scope from here on.
    void CloseScope();
    std::vector<std::string> VisibleNames() const;
    [[noreturn]] static void Fail(TextPosition at, const std::string& message);

    const ProgramSetting& setting_;
    // Whether the unqualified maths names (floor, pow) and abs are the overloads of C++, as
    // <math.h> (and for abs <stdlib.h>) declares them, or the C functions of double and int
    // alone that <cmath> and <cstdlib> leave outside std.
    bool cMaths_;
    bool cAbs_;
    CompiledProgram out_;
    std::vector<std::unordered_map<std::string, Variable>> scopes_;
    std::vector<Loop> loops_;
    // For each for loop being compiled: the scope of its body's block and of its head.
    std::vector<std::pair<std::size_t, std::size_t>> forHeads_;
    std::vector<int> returns_;
    std::map<std::int32_t, int> intConstants_;
    std::map<double, int> doubleConstants_;
    std::map<int, std::string> unassigned_; // slots of variables declared without a value
    std::string declaring_;                 // the variable whose initial value is being compiled
    // Each variable in out_.variables whose scope is still open, with its scope's depth.
    std::vector<std::pair<std::size_t, std::size_t>> openVariables_;
};
