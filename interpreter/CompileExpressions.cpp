/*
 * Compiles expression trees into instructions that work on numbered slots. Expression picks a
 * handler by node kind, and the handler returns an Operand telling the type of the result and the
 * slot or place where it is found. Operators first bring both sides to a common type with Convert
 * and then emit the instruction for that type. Conditions go through CondJump, which collects
 * unfinished jumps for its caller to patch once the target is known. Assignments and increments
 * need an operand with a place, and unassigned_ tracks variables still without a value, so that a
 * read of one gives a warning.
 */
#include "Compiler.h"
#include "NearestName.h"

#include <array>

namespace {

bool IsComparison(const std::string& op) {
    return op == "<" || op == ">" || op == "<=" || op == ">=" || op == "==" || op == "!=";
}

struct TypedOps {
    Op add, sub, mul, div, mod, neg, lt, le, eq, ne;
};

// The instruction set for calculating in a type. Bool and everything else not listed get the int
// set, so operands must already be converted to the type asked for.
const TypedOps& OpsOf(ValueType type) {
    static const TypedOps ints{Op::AddI, Op::SubI, Op::MulI, Op::DivI, Op::ModI,
                               Op::NegI, Op::LtI,  Op::LeI,  Op::EqI,  Op::NeI};
    static const TypedOps longs{Op::AddL, Op::SubL, Op::MulL, Op::DivL, Op::ModL,
                                Op::NegL, Op::LtL,  Op::LeL,  Op::EqL,  Op::NeL};
    // Floating types have no remainder; Halt fills its place in the table, and Arithmetic refuses
    // % on them before it could be picked.
    static const TypedOps doubles{Op::AddD, Op::SubD, Op::MulD, Op::DivD, Op::Halt,
                                  Op::NegD, Op::LtD,  Op::LeD,  Op::EqD,  Op::NeD};
    static const TypedOps extendeds{Op::AddE, Op::SubE, Op::MulE, Op::DivE, Op::Halt,
                                    Op::NegE, Op::LtE,  Op::LeE,  Op::EqE,  Op::NeE};
    switch (type) {
    case ValueType::Long:
        return longs;
    case ValueType::Double:
        return doubles;
    case ValueType::Extended:
        return extendeds;
    default:
        return ints;
    }
}

// A comparison as "b op c": the instruction and whether its operands are swapped (> and >=).
std::pair<Op, bool> ComparisonOp(const TypedOps& ops, const std::string& op) {
    if (op == "<")
        return {ops.lt, false};
    // 7 > 3 is tested as 3 < 7, so two instructions cover all four orderings.
    if (op == ">")
        return {ops.lt, true};
    if (op == "<=")
        return {ops.le, false};
    if (op == ">=")
        return {ops.le, true};
    // Callers pass one of the six operators accepted by IsComparison, so what is left here is !=.
    return {op == "==" ? ops.eq : ops.ne, false};
}

// Fuses an int comparison with a jump. The default stands for NeI, so an instruction for another
// type must not be passed in.
Op JumpOf(Op comparison) {
    switch (comparison) {
    case Op::LtI:
        return Op::JumpLtI;
    case Op::LeI:
        return Op::JumpLeI;
    case Op::EqI:
        return Op::JumpEqI;
    default:
        return Op::JumpNeI;
    }
}

// The same test negated, for whole numbers: !(b < c) is c <= b.
std::pair<Op, bool> Negated(std::pair<Op, bool> test) {
    // An ordering changes its instruction and also flips the swap: a > b is (Lt, swapped), and its
    // negation (Le, not swapped) reads a <= b. Equality has no direction and keeps the swap as it
    // is. Floating numbers may not use this, since with a NaN both b < c and c <= b are false.
    switch (test.first) {
    case Op::LtI:
        return {Op::LeI, !test.second};
    case Op::LeI:
        return {Op::LtI, !test.second};
    case Op::EqI:
        return {Op::NeI, test.second};
    default:
        return {Op::EqI, test.second};
    }
}

} // namespace

// The result may be a variable or a colour property rather than a computed value, which is what
// Assignment and Increment need to find their target.
Operand Compiler::Expression(const Node& node) {
    switch (node.kind) {
    case NodeKind::Integer:
    case NodeKind::Floating:
    case NodeKind::Text:
    case NodeKind::Boolean:
        return Literal(node);
    case NodeKind::Name:
        return Name(node);
    case NodeKind::Unary:
        return Unary(node);
    case NodeKind::Increment:
        return Increment(node, false);
    case NodeKind::Binary:
        return Binary(node);
    case NodeKind::Logical:
        return Logical(node);
    case NodeKind::Assignment:
        return Assignment(node);
    case NodeKind::Conditional:
        return Conditional(node);
    case NodeKind::Call:
        return Call(node);
    case NodeKind::Member:
        return Member(node);
    case NodeKind::Index:
        return Index(node);
    case NodeKind::Cast:
        return Cast(node);
    default:
        Fail(node.at, "tady chybí výraz");
    }
}

// For an expression whose value nobody uses: i++ then needs no copy of the old value.
Operand Compiler::Discarded(const Node& node) {
    if (node.kind == NodeKind::Increment)
        return Increment(node, true);
    return Expression(node);
}

Operand Compiler::Literal(const Node& node) {
    Operand operand;
    // Marks the operand for folding in Convert. Texts are left out, because Folded handles numbers
    // alone.
    operand.literal = node.kind != NodeKind::Text;
    switch (node.kind) {
    case NodeKind::Integer:
        operand.type = ValueType::Int;
        operand.slot = IntConstant(static_cast<std::int32_t>(node.integer));
        break;
    case NodeKind::Boolean:
        operand.type = ValueType::Bool;
        operand.slot = IntConstant(static_cast<std::int32_t>(node.integer));
        break;
    case NodeKind::Floating:
        operand.type = ValueType::Double;
        operand.slot = DoubleConstant(node.floating);
        break;
    default:
        operand.type = ValueType::Text;
        operand.slot = TextConstant(node.text);
        break;
    }
    return operand;
}

// Looks a name up among the variables first and the built-in constants second, so a program's own
// variable hides a constant of the same name. What follows after Image1 only chooses the most
// helpful error, and every path there ends in a failure.
Operand Compiler::Name(const Node& node) {
    // C++ declares the name before its initial value: int x = x + 1 reads the new x, even
    // where an outer block has an x of its own.
    if (!declaring_.empty() && node.text == declaring_)
        Fail(node.at, "proměnná " + Quoted(node.text) +
                          " se tu čte ve své vlastní deklaraci, dřív než dostala hodnotu");
    if (const Variable* variable = Find(node.text)) {
        Operand operand;
        operand.type = variable->type;
        operand.slot = variable->slot;
        // The place makes the operand assignable; the constant flag then lets Assignment and
        // Increment refuse it.
        operand.place = Operand::Place::Variable;
        operand.constant = variable->constant;
        return operand;
    }
    if (const BuiltinConstant* constant = FindConstant(node.text)) {
        Operand operand;
        operand.type = constant->type;
        operand.constant = true;
        // As a literal, M_PI can be widened to Extended at compile time like a written number.
        operand.literal = true;
        // A constant that is not a Double is a colour, kept as the int with the same bits.
        operand.slot = constant->type == ValueType::Double
                           ? DoubleConstant(constant->number)
                           : IntConstant(static_cast<std::int32_t>(constant->color));
        return operand;
    }
    if (node.text == "Image1") {
        // The image has no slot: its type alone tells the callers what it is.
        Operand image;
        image.type = ValueType::Image;
        return image;
    }
    if (FindFunction(node.text))
        Fail(node.at,
             Quoted(node.text) + " je funkce: volá se se závorkami, např. " + node.text + "(x)");
    if (node.text == "std::cout" || node.text == "cout" || node.text == "printf")
        Fail(node.at, "výpis (" + node.text + ") tu není podporován; text nakreslete na plátno: " +
                          Quoted("canvas->TextOut(x, y, text);"));
    if (node.text == "canvas")
        Fail(node.at, "neznámý název " + Quoted("canvas") + ": plátno si nejdřív připravte: " +
                          Quoted("TCanvas* canvas = Image1->Canvas();"));
    if (node.text == "pi" || node.text == "PI")
        Fail(node.at, "neznámý název " + Quoted(node.text) + "; číslo π se píše " + Quoted("M_PI") +
                          " nebo " + Quoted("std::numbers::pi"));
    const std::vector<std::string> visible = VisibleNames();
    static const std::vector<std::string> statements = {"return", "break", "continue"};
    // A keyword is suggested only when no visible name is similar, so a mistyped variable that
    // also resembles return is reported as an unknown name.
    if (const auto keyword = NearestName(node.text, statements);
        keyword && !NearestName(node.text, visible))
        Fail(node.at, "neznámé slovo " + Quoted(node.text) + ", myslíte " + Quoted(*keyword) + "?");
    UnknownName(node.text, node.at, visible, "název");
}

// Makes a slot that already holds 1 when the program starts, for Increment on types other than
// Int. The field written must be the one the type's instructions read, hence the separate
// branches.
int Compiler::OneOf(ValueType type) {
    const int slot = NewSlot();
    SlotValue& value = out_.values[static_cast<std::size_t>(slot)];
    if (type == ValueType::Long)
        value.l = 1;
    else if (type == ValueType::Double)
        value.d = 1;
    else if (type == ValueType::Extended)
        value.e = 1;
    else
        value.i = 1;
    return slot;
}

Operand Compiler::Unary(const Node& node) {
    const Operand value = Value(*node.Child(0));
    // Handled before the arithmetic check, because ! takes whatever converts to Bool and gives a
    // Bool.
    if (node.text == "!") {
        const Operand condition = Convert(value, ValueType::Bool, node.at);
        Operand result = Temporary(ValueType::Bool);
        result.producedBy = Emit(Op::Not, result.slot, condition.slot, 0, node.at);
        return result;
    }
    if (!IsArithmetic(value.type))
        Fail(node.at, "znaménko " + Quoted(node.text) + " patří jen k číslu, ne k hodnotě typu " +
                          TypeName(value.type));
    // As in C++, a sign promotes Bool to Int: -true is the int -1.
    const ValueType type = value.type == ValueType::Bool ? ValueType::Int : value.type;
    const Operand promoted = Convert(value, type, node.at);
    // Plus emits no instruction of its own, but its operand has still been checked and promoted.
    if (node.text == "+")
        return promoted;
    Operand result = Temporary(type);
    result.producedBy = Emit(OpsOf(type).neg, result.slot, promoted.slot, 0, node.at);
    return result;
}

// Changes the variable in its own slot. The prefix form, like a discarded one, returns the
// variable itself; the postfix form returns a copy of the value before the change.
Operand Compiler::Increment(const Node& node, bool discarded) {
    const Operand target = Expression(*node.Child(0));
    if (target.place != Operand::Place::Variable || target.constant)
        Fail(node.at,
             Quoted(node.text) + " mění jen proměnnou" + (target.constant ? ", ne konstantu" : ""));
    if (target.type == ValueType::Bool || !IsArithmetic(target.type))
        Fail(node.at, Quoted(node.text) + " nelze použít na hodnotu typu " + TypeName(target.type));
    Operand old;
    // The copy has to come before the change: with i at 5, i++ saves 5, sets i to 6 and yields the
    // saved 5.
    if (!discarded && !node.prefix) {
        old = Temporary(target.type);
        Emit(Op::Move, old.slot, target.slot, 0, node.at);
    }
    const bool up = node.text == "++";
    // Int has instructions that step by one; the other types add or subtract a slot holding 1.
    if (target.type == ValueType::Int)
        Emit(up ? Op::IncI : Op::DecI, target.slot, 0, 0, node.at);
    else
        Emit(up ? OpsOf(target.type).add : OpsOf(target.type).sub, target.slot, target.slot,
             OneOf(target.type), node.at);
    return discarded || node.prefix ? target : old;
}

Operand Compiler::Binary(const Node& node) {
    // Checked on the nodes, since after compiling both a quoted text and a String have the type
    // Text. String("a") + "b" passes, because its left side is not a Text node.
    if (node.text == "+" && node.Child(0)->kind == NodeKind::Text &&
        node.Child(1)->kind == NodeKind::Text)
        Fail(node.at, "dva texty v uvozovkách C++ nesečte (jsou to pole znaků); napište je za "
                      "sebou jako jeden, " +
                          Quoted("\"a\" \"b\"") +
                          ", nebo začněte Stringem: " + Quoted("String(\"a\") + \"b\""));
    const Operand left = Value(*node.Child(0));
    const Operand right = Value(*node.Child(1));
    if (IsComparison(node.text))
        return Comparison(node.text, left, right, node.at);
    return Arithmetic(node.text, left, right, node.at);
}

// Also serves the compound assignments. Text is settled first, then colours and other non-numbers
// are refused, so that the code after the checks deals with numbers alone.
Operand Compiler::Arithmetic(const std::string& op, Operand left, Operand right, TextPosition at) {
    if (left.type == ValueType::Text || right.type == ValueType::Text) {
        if (op != "+")
            Fail(at, "s textem nelze počítat; texty lze jen spojovat znaménkem " + Quoted("+"));
        if (left.type != right.type)
            Fail(at, "text a číslo nelze sčítat; číslo převeďte na text funkcí IntToStr nebo "
                     "FloatToStr");
        Operand result = Temporary(ValueType::Text);
        result.producedBy = Emit(Op::Concat, result.slot, left.slot, right.slot, at);
        return result;
    }
    if (left.type == ValueType::Color || right.type == ValueType::Color)
        Fail(at, "s barvou se nepočítá; barvu složíte funkcí RGB(r, g, b)");
    // The message describes the side that is not a number; if neither is, the left one.
    if (!IsArithmetic(left.type) || !IsArithmetic(right.type))
        Fail(at,
             "operátor " + Quoted(op) + " tu nemá s čím počítat: " +
                 NotConvertible(IsArithmetic(left.type) ? right.type : left.type, ValueType::Int));
    // Bool is promoted first, as in C++: true + true is computed in Int and gives 2, whereas
    // Common of two Bools would be Bool.
    const ValueType type = Common(left.type == ValueType::Bool ? ValueType::Int : left.type,
                                  right.type == ValueType::Bool ? ValueType::Int : right.type);
    // Tested on the common type, so 5 % 2.0 is refused although its left side is whole.
    if (op == "%" && IsFloating(type))
        Fail(at, "operátor " + Quoted("%") +
                     " je jen pro celá čísla; zbytek po dělení čísel "
                     "double dá fmod(a, b)");
    left = Convert(left, type, at);
    right = Convert(right, type, at);
    const TypedOps& ops = OpsOf(type);
    // The last branch takes any operator not named above it as %.
    const Op code = op == "+"   ? ops.add
                    : op == "-" ? ops.sub
                    : op == "*" ? ops.mul
                    : op == "/" ? ops.div
                                : ops.mod;
    Operand result = Temporary(type);
    result.producedBy = Emit(code, result.slot, left.slot, right.slot, at);
    return result;
}

// Texts and colours compare for equality only; numbers are converted to their common type first.
// The result is a Bool, held as int.
Operand Compiler::Comparison(const std::string& op, Operand left, Operand right, TextPosition at) {
    Operand result = Temporary(ValueType::Bool);
    if (left.type == ValueType::Text || right.type == ValueType::Text) {
        if (left.type != right.type || (op != "==" && op != "!="))
            Fail(at, "texty lze jen porovnat na shodu (== a !=) s jiným textem");
        result.producedBy =
            Emit(op == "==" ? Op::EqText : Op::NeText, result.slot, left.slot, right.slot, at);
        return result;
    }
    const bool colors = left.type == ValueType::Color || right.type == ValueType::Color;
    if (colors && (op != "==" && op != "!="))
        Fail(at, "barvy lze jen porovnat na shodu (== a !=)");
    const auto comparable = [](ValueType t) { return IsArithmetic(t) || t == ValueType::Color; };
    if (!comparable(left.type) || !comparable(right.type))
        Fail(at, "porovnat lze jen čísla, barvy a texty");
    // With a colour on either side the comparison is made on ints, that is on the bits, so a
    // colour with all 32 bits set equals the int -1.
    const ValueType type =
        colors ? ValueType::Int
               : Common(left.type == ValueType::Bool ? ValueType::Int : left.type,
                        right.type == ValueType::Bool ? ValueType::Int : right.type);
    left = Convert(left, type, at);
    right = Convert(right, type, at);
    const auto [code, swapped] = ComparisonOp(OpsOf(type), op);
    // Both sides have been evaluated by now, so swapping changes which slot is read first and not
    // the order in which the operands run.
    result.producedBy = Emit(code, result.slot, swapped ? right.slot : left.slot,
                             swapped ? left.slot : right.slot, at);
    return result;
}

// Turns a condition into a stored value: CondJump leaves for the false part, and falling through
// means true. Two instructions write the result, so producedBy is not set. ConvertInto would
// otherwise redirect just the last Move, and the true path would still write the old slot.
Operand Compiler::Logical(const Node& node) {
    Operand result = Temporary(ValueType::Bool);
    std::vector<int> whenFalse;
    CondJump(node, false, whenFalse);
    Emit(Op::Move, result.slot, IntConstant(1), 0, node.at);
    const int toEnd = Emit(Op::Jump, 0, 0, 0, node.at);
    PatchTo(whenFalse, Here());
    Emit(Op::Move, result.slot, IntConstant(0), 0, node.at);
    PatchTo({toEnd}, Here());
    return result;
}

// Jumps when the condition is `when`; the jumps are patched by the caller.
void Compiler::CondJump(const Node& node, bool when, std::vector<int>& jumps) {
    if (node.kind == NodeKind::Logical) {
        const bool isAnd = node.text == "&&";
        // Covers a && b jumping when false and a || b jumping when true. Either operand can force
        // the jump, so both add to the same list, and the second is not run if the first has
        // jumped.
        if (when != isAnd) { // a jump taken by the first operand alone
            CondJump(*node.Child(0), when, jumps);
            CondJump(*node.Child(1), when, jumps);
        } else {
            // Here the first operand can only rule the jump out. For a && b jumping when true, a
            // false a skips the test of b and lands just behind it, where the program goes on
            // without the jump. These skips are patched here, as their target is known at once and
            // the caller must not redirect them.
            std::vector<int> decided;
            CondJump(*node.Child(0), !when, decided);
            CondJump(*node.Child(1), when, jumps);
            PatchTo(decided, Here());
        }
        return;
    }
    // Negation costs no instruction: it reverses the sense in which the inner condition jumps.
    if (node.kind == NodeKind::Unary && node.text == "!")
        return CondJump(*node.Child(0), !when, jumps);
    if (node.kind == NodeKind::Binary && IsComparison(node.text)) {
        const Operand left = Value(*node.Child(0));
        const Operand right = Value(*node.Child(1));
        const auto wholeNumber = [](ValueType t) {
            return t == ValueType::Int || t == ValueType::Bool;
        };
        // Whole numbers are compared and jumped on in one instruction. To jump when a < b is
        // false, the test becomes b <= a, a JumpLeI with the slots in the order b, a.
        if (wholeNumber(left.type) && wholeNumber(right.type)) {
            std::pair<Op, bool> test = ComparisonOp(OpsOf(ValueType::Int), node.text);
            if (!when)
                test = Negated(test);
            jumps.push_back(Emit(JumpOf(test.first), 0, test.second ? right.slot : left.slot,
                                 test.second ? left.slot : right.slot, node.at));
            return;
        }
        // Other types store the comparison in a slot first. The false case is reached by
        // JumpIfFalse and not by a negated comparison, so it stays right for NaN.
        const Operand test =
            Convert(Comparison(node.text, left, right, node.at), ValueType::Bool, node.at);
        jumps.push_back(Emit(when ? Op::JumpIfTrue : Op::JumpIfFalse, 0, test.slot, 0, node.at));
        return;
    }
    const Operand value = Value(node);
    // Numbers and colours may serve as a condition, where zero is false; these types have no
    // conversion to Bool and get a message that speaks of conditions.
    if (value.type == ValueType::Text || value.type == ValueType::Canvas ||
        value.type == ValueType::Image || value.type == ValueType::Void)
        Fail(node.at, "podmínka musí být pravdivostní hodnota (bool) nebo číslo, ne " +
                          (value.type == ValueType::Void ? std::string("výraz bez hodnoty")
                                                         : TypeName(value.type)));
    const Operand test = Convert(value, ValueType::Bool, node.at);
    jumps.push_back(Emit(when ? Op::JumpIfTrue : Op::JumpIfFalse, 0, test.slot, 0, node.at));
}

// Returns the target and not the value, so in a = b = 1.5 with an int b, a receives what b holds
// after conversion.
Operand Compiler::Assignment(const Node& node) {
    const Node& left = *node.Child(0);
    const Operand target = Expression(left);
    // Comes before the place test, because a built-in constant has no variable behind it and would
    // otherwise get the vaguer message.
    if (target.constant && left.kind == NodeKind::Name)
        Fail(node.at, "do konstanty " + Quoted(left.text) + " nelze přiřadit");
    if (target.place == Operand::Place::Value || target.place == Operand::Place::Nothing)
        Fail(node.at, "přiřadit lze jen do proměnné, ne do výsledku výrazu");
    if (target.type == ValueType::Canvas && node.text != "=")
        Fail(node.at, "s plátnem se nepočítá");
    if (node.text == "=") {
        // The value is evaluated before Store runs, and a failed conversion is reported at the
        // right side.
        Store(target, Value(*node.Child(1)), node.Child(1)->at);
        return target;
    }
    const Operand current = Read(target, node.at);
    const Operand right = Value(*node.Child(1));
    // Dropping the final = leaves the operator: += becomes +. Arithmetic picks the type, and Store
    // converts back, so x *= 1.5 with an int x is computed in Double and stored as Int.
    const Operand result =
        Arithmetic(node.text.substr(0, node.text.size() - 1), current, right, node.at);
    Store(target, result, node.at);
    return target;
}

// Turns a place into a value. A pen, brush or font colour is fetched into a temporary by an
// instruction; a variable is used from its own slot without a copy, after the check for a missing
// value.
Operand Compiler::Read(const Operand& operand, TextPosition at) {
    Op getter = Op::GetPenColor;
    switch (operand.place) {
    case Operand::Place::PenColor:
        getter = Op::GetPenColor;
        break;
    case Operand::Place::BrushColor:
        getter = Op::GetBrushColor;
        break;
    case Operand::Place::FontColor:
        getter = Op::GetFontColor;
        break;
    case Operand::Place::Variable:
        WarnIfUnassigned(operand.slot, at);
        return operand;
    default:
        return operand;
    }
    Operand value = Temporary(ValueType::Color);
    value.producedBy = Emit(getter, value.slot, 0, 0, at);
    return value;
}

void Compiler::Store(const Operand& target, const Operand& value, TextPosition at) {
    switch (target.place) {
    case Operand::Place::Variable:
        // From here on the variable counts as assigned. The callers have evaluated the value
        // already, so a read of x on the right side of x = x + 1 is not excused by this store.
        unassigned_.erase(target.slot);
        return ConvertInto(value, target.type, target.slot, at);
    default:
        break;
    }
    const Operand color = Convert(value, ValueType::Color, at);
    // The last branch takes every remaining place for the font colour; Assignment has already
    // refused targets that cannot be stored to.
    const Op op = target.place == Operand::Place::PenColor     ? Op::SetPenColor
                  : target.place == Operand::Place::BrushColor ? Op::SetBrushColor
                                                               : Op::SetFontColor;
    Emit(op, 0, color.slot, 0, at);
}

Operand Compiler::Conditional(const Node& node) {
    std::vector<int> toElse;
    CondJump(*node.Child(0), false, toElse);
    const Operand first = Value(*node.Child(1));
    // The common type depends on the second branch, which is compiled later, yet the first value
    // must be moved here, before the jump. This instruction keeps the position and is filled in
    // below.
    const int placeholder = Emit(Op::Move, 0, 0, 0, node.at);
    const int toEnd = Emit(Op::Jump, 0, 0, 0, node.at);
    PatchTo(toElse, Here());
    const Operand second = Value(*node.Child(2));
    ValueType type = first.type;
    // Two numbers meet in their common type, and two Bools stay Bool. Otherwise both branches must
    // have the same type, and it must be one that can be held in a result slot.
    if (IsArithmetic(first.type) && IsArithmetic(second.type))
        type = Common(first.type, second.type);
    else if (first.type != second.type || first.type == ValueType::Void ||
             first.type == ValueType::Image || first.type == ValueType::Canvas)
        Fail(node.at, "obě větve operátoru " + Quoted("?:") +
                          " musí dát hodnotu téhož druhu, tady " + TypeName(first.type) + " a " +
                          TypeName(second.type));
    Operand result = Temporary(type);
    ConvertInto(second, type, result.slot, node.at);
    // The end lies behind the conversion of the second value, which must not run after the first
    // branch.
    PatchTo({toEnd}, Here());
    // For c ? 1 : 2.5 this becomes IntToDouble from the slot of 1 into the result, while the
    // second branch writes its Double there directly. As in Logical, two instructions write the
    // result, so producedBy stays unset.
    out_.code[static_cast<std::size_t>(placeholder)] = {
        ConversionInstruction(first.type, type, node.at), result.slot, first.slot, 0};
    return result;
}

Operand Compiler::Cast(const Node& node) {
    const Operand value = Value(*node.Child(0));
    if (node.text == "String") { // String("a"): a text that may start a sum of literals
        if (value.type != ValueType::Text)
            Fail(node.at, NotConvertible(value.type, ValueType::Text));
        // Nothing is emitted; the cast matters in Binary, which no longer sees a bare quoted text.
        return value;
    }
    const ValueType type = node.text == "int"    ? ValueType::Int
                           : node.text == "bool" ? ValueType::Bool
                                                 : ValueType::Double;
    // A colour is let through besides numbers: int(c) gives its bits and double(c) its unsigned
    // value.
    if (!IsArithmetic(value.type) && value.type != ValueType::Color)
        Fail(node.at, NotConvertible(value.type, type));
    return Convert(value, type, node.at);
}

// A variable declared without a value and read before anything is stored in it: C++ leaves
// its value undefined (here it would be 0). Said once, at the first read in the text.
void Compiler::WarnIfUnassigned(int slot, TextPosition at) {
    const auto unassigned = unassigned_.find(slot);
    if (unassigned == unassigned_.end())
        return;
    // The entry holds the variable's name for the message, so it is erased only afterwards;
    // erasing it is what keeps later reads of the same variable silent.
    out_.warnings.push_back({at,
                             "proměnná " + Quoted(unassigned->second) +
                                 " se tu čte dřív, než dostala hodnotu; C++ ji nechá "
                                 "neurčenou (zde by měla 0)",
                             true});
    unassigned_.erase(unassigned);
}
