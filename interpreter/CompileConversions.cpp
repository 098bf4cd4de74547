/*
 * Decides which implicit conversions the language allows and emits the code for them. ConversionOp
 * maps an allowed pair of types to a single instruction; a pair without one is an error, worded by
 * NotConvertible. ConvertInto puts a value into a given slot and avoids a copy where it can, while
 * Convert returns an operand of the wanted type and lets Folded widen literals at compile time.
 * Both work on out_, the program being built, whose values are indexed by slot.
 */
#include "Compiler.h"

namespace {

// Bool and TColor are held as int.
ValueType Held(ValueType type) {
    return type == ValueType::Bool || type == ValueType::Color ? ValueType::Int : type;
}

std::optional<Op> ToBool(ValueType from) {
    switch (Held(from)) {
    case ValueType::Int:
        return Op::IntToBool;
    case ValueType::Long:
        return Op::LongToBool;
    case ValueType::Double:
        return Op::DoubleToBool;
    case ValueType::Extended:
        return Op::ExtendedToBool;
    default:
        return std::nullopt;
    }
}

std::optional<Op> ToInt(ValueType from) {
    switch (Held(from)) {
    case ValueType::Int:
        return Op::Move;
    case ValueType::Long:
        return Op::LongToInt;
    case ValueType::Double:
        return Op::DoubleToInt;
    case ValueType::Extended:
        return Op::ExtendedToInt;
    default:
        return std::nullopt;
    }
}

std::optional<Op> ToLong(ValueType from) {
    switch (from) {
    case ValueType::Bool:
    case ValueType::Int:
        return Op::IntToLong;
    case ValueType::Double:
        return Op::DoubleToLong;
    case ValueType::Extended:
        return Op::ExtendedToLong;
    default:
        return std::nullopt;
    }
}

std::optional<Op> ToDouble(ValueType from) {
    switch (from) {
    case ValueType::Bool:
    case ValueType::Int:
        return Op::IntToDouble;
    case ValueType::Long:
        return Op::LongToDouble;
    case ValueType::Extended:
        return Op::ExtendedToDouble;
    default:
        return std::nullopt;
    }
}

std::optional<Op> ToExtended(ValueType from) {
    switch (from) {
    case ValueType::Bool:
    case ValueType::Int:
        return Op::IntToExtended;
    case ValueType::Long:
        return Op::LongToExtended;
    case ValueType::Double:
        return Op::DoubleToExtended;
    default:
        return std::nullopt;
    }
}

// TColor is a 32-bit unsigned number: as int, its bits; as a wider number, its value.
std::optional<Op> FromColor(ValueType to) {
    switch (to) {
    case ValueType::Bool:
        return Op::IntToBool;
    case ValueType::Int:
        return Op::Move;
    case ValueType::Long:
        return Op::ColorToLong;
    case ValueType::Double:
        return Op::ColorToDouble;
    case ValueType::Extended:
        return Op::ColorToExtended;
    default:
        return std::nullopt;
    }
}

// The one instruction that converts a value of `from` into `to`, if C++ converts it
// implicitly (a colour only from a whole number).
std::optional<Op> ConversionOp(ValueType from, ValueType to) {
    // Must come first: most of the functions below have no case for their own type and would
    // report it as not convertible.
    if (from == to)
        return to == ValueType::Text ? Op::MoveText : Op::Move;
    // Colours leave here, before the switch, so that widening uses the unsigned ColorTo
    // instructions. With all 32 bits set, a colour is -1 as int but 4294967295 as long.
    if (from == ValueType::Color)
        return FromColor(to);
    switch (to) {
    case ValueType::Bool:
        return ToBool(from);
    case ValueType::Int:
        return ToInt(from);
    case ValueType::Long:
        return ToLong(from);
    case ValueType::Double:
        return ToDouble(from);
    case ValueType::Extended:
        return ToExtended(from);
    case ValueType::Color:
        // A Long is cut to the 32 bits a colour has; floating types are refused.
        return from == ValueType::Bool || from == ValueType::Int ? std::optional(Op::Move)
               : from == ValueType::Long                         ? std::optional(Op::LongToInt)
                                                                 : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string Compiler::NotConvertible(ValueType from, ValueType to) const {
    // The tests run from the most specific hint to the general sentence at the end, so their order
    // decides which message a pair gets.
    if (from == ValueType::Void)
        return "tento výraz nemá žádnou hodnotu";
    if (to == ValueType::Text && IsArithmetic(from))
        return "číslo není text (String); převeďte ho funkcí IntToStr nebo FloatToStr";
    if (from == ValueType::Text)
        return "text (String) nelze použít jako " + TypeName(to);
    if (from == ValueType::Image)
        return "Image1 je obrázek; jeho plátno dává Image1->Canvas()";
    if (to == ValueType::Canvas)
        return "plátno (TCanvas*) dává jen Image1->Canvas()";
    if (to == ValueType::Color)
        return "barva je celé číslo nebo RGB(r, g, b), ne " + TypeName(from);
    return "hodnotu typu " + TypeName(from) + " nelze převést na " + TypeName(to);
}

// The wider type wins, in the order Extended, Double, Long: Int with Long gives Long. Two Bools
// stay Bool, so callers that calculate promote Bool to Int first. Other mixed pairs fall through
// to Int, so callers check beforehand that both types are numbers.
ValueType Compiler::Common(ValueType a, ValueType b) {
    if (a == b)
        return a;
    for (const ValueType type : {ValueType::Extended, ValueType::Double, ValueType::Long})
        if (a == type || b == type)
            return type;
    return ValueType::Int;
}

bool Compiler::Converts(ValueType from, ValueType to) {
    return ConversionOp(from, to).has_value();
}

Op Compiler::ConversionInstruction(ValueType from, ValueType to, TextPosition at) const {
    // The dereference below relies on Fail not returning.
    const std::optional<Op> op = ConversionOp(from, to);
    if (!op)
        Fail(at, NotConvertible(from, to));
    return *op;
}

void Compiler::ConvertInto(const Operand& operand, ValueType to, int slot, TextPosition at) {
    // Looked up before the canvas exit, so that storing a non-canvas into a canvas variable is
    // still refused.
    const Op op = ConversionInstruction(operand.type, to, at);
    if (to == ValueType::Canvas)
        return; // there is one canvas: a canvas variable holds nothing
    // The value is fresh when the last emitted instruction produced it, e.g. producedBy 7 with
    // Here() at 8. For x = a + b the addition can then write straight into x. The operand's old
    // slot is no longer written after that, so the caller must not read it again.
    const bool fresh = operand.producedBy >= 0 && operand.producedBy == Here() - 1;
    if (operand.type == to && fresh) {
        out_.code[static_cast<std::size_t>(operand.producedBy)].a = slot; // no copy needed
        return;
    }
    // Assigning a variable to itself emits nothing.
    if (operand.slot == slot && operand.type == to)
        return;
    Emit(op, slot, operand.slot, 0, at);
}

// A number written in the program, widened while compiling rather than at every run of it.
std::optional<Operand> Compiler::Folded(const Operand& literal, ValueType to) {
    // Copied by value, so that nothing depends on a reference staying good across NewSlot below.
    const SlotValue value = out_.values[static_cast<std::size_t>(literal.slot)];
    // A colour constant is a literal too but does not count as whole, so it is converted by an
    // instruction that knows it is unsigned.
    const bool whole = literal.type == ValueType::Int || literal.type == ValueType::Bool;
    Operand folded;
    folded.type = to;
    folded.literal = true;
    if (whole && to == ValueType::Double) {
        folded.slot = DoubleConstant(value.i);
    } else if ((whole || literal.type == ValueType::Double) && to == ValueType::Extended) {
        folded.slot = NewSlot();
        out_.values[static_cast<std::size_t>(folded.slot)].e =
            whole ? static_cast<long double>(value.i) : static_cast<long double>(value.d);
    } else if (whole && to == ValueType::Long) {
        folded.slot = NewSlot();
        out_.values[static_cast<std::size_t>(folded.slot)].l = value.i;
    } else {
        // Narrowing and conversions to Bool are not folded; Convert emits an instruction for them.
        return std::nullopt;
    }
    return folded;
}

Operand Compiler::Convert(const Operand& operand, ValueType to, TextPosition at) {
    if (operand.type == to)
        return operand;
    if (operand.literal)
        if (const std::optional<Operand> folded = Folded(operand, to))
            return *folded;
    Operand converted = Temporary(to);
    ConvertInto(operand, to, converted.slot, at);
    // The types differ here, so ConvertInto took neither of its copy-saving exits and the last
    // instruction is the conversion. Recording it lets a later ConvertInto redirect it.
    converted.producedBy = Here() - 1;
    return converted;
}
