/*
 * Runs a compiled program, a flat array of instructions, on a canvas and in portions. Run executes
 * up to a given number of steps and returns between two of them, so that its caller can go on
 * later; it carries out many instructions itself and hands the others to Other, Conversion, Call
 * and Draw, which return false with a message when the run must stop. Numbers live in slots_ and
 * strings in texts_, and an instruction's a, b and c are indexes into these, a jump target, a
 * source line or a function's number. Limits on steps, drawn pixels and text length end a runaway
 * program. Fail records where and why a run broke off.
 */
#include "Machine.h"

#include "NumberFormat.h"
#include "RunTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// `op` is the operator as the learner writes it and `type` the name of the type that is too small
// for the result.
std::string Overflow(const char* op, const char* type = "int") {
    return std::string("přetečení: výsledek operace ") + Quoted(op) + " se nevejde do typu " + type;
}

const std::string kDivisionByZero = "dělení nulou";

// As the run-time writes numbers, with the regional settings' decimal separator.
std::string Number(long double value) {
    return FloatToStr(value).toStdString();
}

std::string DoesNotFit(long double value, const char* type) {
    // NaN comes here as well, since it fails both comparisons in Fits, and needs its own wording
    // because no size of type would hold it.
    if (std::isnan(value))
        return std::string("NaN (není číslo) nelze převést na ") + type;
    return "číslo " + Number(value) + " se nevejde do typu " + type;
}

// Whether a floating value truncated toward zero lies within the integer type: above
// -2^31 - 1 and below 2^31 (2^63 for 64 bits), all exact in a long double's 64-bit
// significand, where a double would round -2^63 - 1 to -2^63.
template <typename Integer> bool Fits(long double value) {
    // The minimum is a power of two with a minus sign, so its negation gives the upper bound
    // exactly. For 32 bits, 2147483647.9 passes and truncates to 2147483647, while 2147483648
    // fails. NaN fails too.
    constexpr long double low = static_cast<long double>(std::numeric_limits<Integer>::min());
    return value > low - 1 && value < -low;
}

// b / c or b % c (`modulo`), or why C++ leaves it undefined.
template <typename Integer>
bool Divide(Integer b, Integer c, bool modulo, Integer& result, std::string& error) {
    if (c == 0) {
        error = kDivisionByZero;
        return false;
    }
    // The quotient would be one more than the type's maximum. C++ leaves the remainder undefined
    // here as well, although in mathematics it would be 0.
    if (b == std::numeric_limits<Integer>::min() && c == -1) {
        error = Overflow(modulo ? "%" : "/", sizeof(Integer) == 4 ? "int" : "long");
        return false;
    }
    // Written after both tests, so a refused division leaves `result` as it was.
    result = modulo ? b % c : b / c;
    return true;
}

} // namespace

// Sets a space between groups of three digits for messages: 1234567 becomes "1 234 567".
std::string GroupedDigits(std::int64_t number) {
    const std::string digits = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // A space goes where the number of digits left divides by three. The test against `sign`
        // keeps it from the front: -123 stays whole, and -1234 becomes "-1 234".
        if (i > sign && (digits.size() - i) % 3 == 0)
            grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// Slots and texts start with the program's initial values. The table of one-argument functions is
// looked up once here, so that Run can index it directly.
Machine::Machine(const CompiledProgram& program, TCanvas& canvas, RunLimits limits)
    : program_(program), canvas_(canvas), limits_(limits), slots_(program.values),
      texts_(program.texts), math1_(Math1Functions().data()),
      line_(program.lines.empty() ? 1 : program.lines.front()) {
    // The total must include the initial texts, because SetText later adds just the difference
    // between a new text and the one it replaces.
    for (const String& text : texts_)
        textCharacters_ += text.size();
}

// Reads the slot as it is now, so during a run it gives the variable's current value. The variant
// holds a double or an int as the variable was declared; an unknown name gives nullopt.
std::optional<std::variant<int, double>> Machine::Predeclared(const std::string& name) const {
    for (const auto& variable : program_.predeclared) {
        if (variable.name != name)
            continue;
        const SlotValue& value = slots_[static_cast<std::size_t>(variable.slot)];
        if (variable.isDouble)
            return value.d;
        return value.i;
    }
    return std::nullopt;
}

// Acts just on a run that can still go on, so a finished or failed one keeps its state. A later
// Run returns at once with Stopped.
void Machine::Stop() {
    if (state_ == RunState::BetweenSteps)
        state_ = RunState::Stopped;
}

// `at` must point into program_.code, because its distance from the start becomes next_ and also
// picks the line: `lines` runs parallel to the code. Returns the state so that Run can pass it
// straight on.
RunState Machine::Fail(const Instruction* at, const std::string& message) {
    next_ = static_cast<std::size_t>(at - program_.code.data());
    line_ = program_.lines[next_];
    error_ = message;
    state_ = RunState::Failed;
    return state_;
}

// The loop has no bound of its own and leaves through a return, so the code must lead to Halt, and
// a loop in the program needs a Step inside it for the budget to take effect. Called after the
// end, Run changes nothing and returns the final state.
RunState Machine::Run(std::int64_t steps) {
    if (state_ != RunState::BetweenSteps)
        return state_;
    // The portion is cut to what the whole run has left: with a limit of 1000, 900 steps taken and
    // 500 asked for, 100 are allowed.
    const std::int64_t allowed = std::min(steps, limits_.maxSteps - stepsTaken_);
    std::int64_t budget = std::max<std::int64_t>(allowed, 0);
    const Instruction* const code = program_.code.data();
    const Instruction* ip = code + next_;
    // Taken once for the whole loop; slots_ must therefore not be resized while the program runs.
    SlotValue* const s = slots_.data();
    std::string error;
    // The steps used in this call. They are counted in the local budget, so each way out has to
    // add them to stepsTaken_, or the limit would not hold across calls.
    const auto taken = [&] { return std::max<std::int64_t>(allowed, 0) - budget; };
    for (;;) {
        const Instruction& in = *ip;
        switch (in.op) {
        case Op::Step:
            // The step is not begun: next_ stays at this instruction, and the following Run starts
            // with it. With a budget of 0 from the start, the code before the first Step still
            // runs.
            if (budget == 0) {
                stepsTaken_ += taken();
                next_ = static_cast<std::size_t>(ip - code);
                line_ = in.a;
                // The limit is tested where another step would begin, so a program that needs
                // exactly maxSteps steps and then halts still finishes.
                if (stepsTaken_ >= limits_.maxSteps)
                    return Fail(ip, "program udělal " + GroupedDigits(limits_.maxSteps) +
                                        " kroků a byl zastaven; neběží donekonečna?");
                return state_;
            }
            --budget;
            line_ = in.a;
            break;
        // Leaves next_ at the Halt and the state at Finished, which makes later calls return at
        // once.
        case Op::Halt:
            stepsTaken_ += taken();
            next_ = static_cast<std::size_t>(ip - code);
            state_ = RunState::Finished;
            return state_;
        case Op::Move:
            s[in.a] = s[in.b];
            break;
        // The built-in reports overflow instead of running into undefined behaviour. The result
        // goes through `r`, so on failure the target slot keeps its old value.
        case Op::AddI: {
            std::int32_t r;
            // The comma expression books the steps first and then returns what Fail returns; the
            // other failing instructions use the same form.
            if (__builtin_add_overflow(s[in.b].i, s[in.c].i, &r))
                return stepsTaken_ += taken(), Fail(ip, Overflow("+"));
            s[in.a].i = r;
            break;
        }
        case Op::SubI: {
            std::int32_t r;
            if (__builtin_sub_overflow(s[in.b].i, s[in.c].i, &r))
                return stepsTaken_ += taken(), Fail(ip, Overflow("-"));
            s[in.a].i = r;
            break;
        }
        case Op::MulI: {
            std::int32_t r;
            if (__builtin_mul_overflow(s[in.b].i, s[in.c].i, &r))
                return stepsTaken_ += taken(), Fail(ip, Overflow("*"));
            s[in.a].i = r;
            break;
        }
        case Op::DivI:
        case Op::ModI: {
            std::int32_t result;
            // Both instructions share Divide, which tells them apart by the flag and fills `error`
            // itself.
            if (!Divide(s[in.b].i, s[in.c].i, in.op == Op::ModI, result, error))
                return stepsTaken_ += taken(), Fail(ip, error);
            s[in.a].i = result;
            break;
        }
        case Op::IncI:
            // Tested beforehand, as overflow of a signed int is undefined in C++.
            if (s[in.a].i == std::numeric_limits<std::int32_t>::max())
                return stepsTaken_ += taken(), Fail(ip, Overflow("++"));
            ++s[in.a].i;
            break;
        case Op::DecI:
            if (s[in.a].i == std::numeric_limits<std::int32_t>::min())
                return stepsTaken_ += taken(), Fail(ip, Overflow("--"));
            --s[in.a].i;
            break;
        case Op::AddD:
            s[in.a].d = s[in.b].d + s[in.c].d;
            break;
        case Op::SubD:
            s[in.a].d = s[in.b].d - s[in.c].d;
            break;
        case Op::MulD:
            s[in.a].d = s[in.b].d * s[in.c].d;
            break;
        // No test for zero, unlike DivI: floating division by zero gives an infinity or NaN, and
        // the program goes on.
        case Op::DivD:
            s[in.a].d = s[in.b].d / s[in.c].d;
            break;
        // Comparisons leave 0 or 1 in the slot's int, whatever type they compare, and JumpIfFalse
        // and JumpIfTrue read it there.
        case Op::LtI:
            s[in.a].i = s[in.b].i < s[in.c].i;
            break;
        case Op::LeI:
            s[in.a].i = s[in.b].i <= s[in.c].i;
            break;
        case Op::EqI:
            s[in.a].i = s[in.b].i == s[in.c].i;
            break;
        case Op::NeI:
            s[in.a].i = s[in.b].i != s[in.c].i;
            break;
        // With NaN on either side, this, LeD and EqD give 0 and NeD gives 1.
        case Op::LtD:
            s[in.a].i = s[in.b].d < s[in.c].d;
            break;
        case Op::LeD:
            s[in.a].i = s[in.b].d <= s[in.c].d;
            break;
        case Op::EqD:
            s[in.a].i = s[in.b].d == s[in.c].d;
            break;
        case Op::NeD:
            s[in.a].i = s[in.b].d != s[in.c].d;
            break;
        case Op::IntToDouble:
            s[in.a].d = s[in.b].i;
            break;
        case Op::DoubleToExtended:
            s[in.a].e = s[in.b].d;
            break;
        case Op::ExtendedToDouble:
            s[in.a].d = static_cast<double>(s[in.b].e);
            break;
        // Keeps the low 32 bits, so 4294967297 becomes 1. Unlike the conversions from floating
        // types, this one does not fail.
        case Op::LongToInt:
            s[in.a].i = static_cast<std::int32_t>(s[in.b].l);
            break;
        // Here c is the function's number in the table, not a slot.
        case Op::Math1:
            s[in.a].d = math1_[in.c](s[in.b].d);
            break;
        case Op::RoundE:
            s[in.a].l = Round(s[in.b].e);
            break;
        // The arguments lie in consecutive slots from b on: x, y and the colour. Other
        // instructions with several arguments follow the same layout.
        case Op::SetPixel:
            canvas_.SetPixel(s[in.b].i, s[in.b + 1].i, static_cast<TColor>(s[in.b + 2].i));
            ++drawings_;
            // The count is compared here and RoomToDraw called just past the limit, where it makes
            // the message. The pixel that crosses the limit has been drawn by then; Draw, in
            // contrast, checks first.
            if (++drawnPixels_ > limits_.maxDrawnPixels && !RoomToDraw(error))
                return stepsTaken_ += taken(), Fail(ip, error);
            break;
        // Targets are indexes from the start of the code. A jump taken uses `continue`, because
        // the ++ip below the switch would skip its target.
        case Op::Jump:
            ip = code + in.a;
            continue;
        case Op::JumpIfFalse:
            if (!s[in.b].i) {
                ip = code + in.a;
                continue;
            }
            break;
        case Op::JumpIfTrue:
            if (s[in.b].i) {
                ip = code + in.a;
                continue;
            }
            break;
        // This and the next three compare and jump in one instruction, without a slot for the
        // result in between.
        case Op::JumpLtI:
            if (s[in.b].i < s[in.c].i) {
                ip = code + in.a;
                continue;
            }
            break;
        case Op::JumpLeI:
            if (s[in.b].i <= s[in.c].i) {
                ip = code + in.a;
                continue;
            }
            break;
        case Op::JumpEqI:
            if (s[in.b].i == s[in.c].i) {
                ip = code + in.a;
                continue;
            }
            break;
        case Op::JumpNeI:
            if (s[in.b].i != s[in.c].i) {
                ip = code + in.a;
                continue;
            }
            break;
        case Op::MoveText:
        case Op::NegI:
        case Op::AddL:
        case Op::SubL:
        case Op::MulL:
        case Op::DivL:
        case Op::ModL:
        case Op::NegL:
        case Op::NegD:
        case Op::AddE:
        case Op::SubE:
        case Op::MulE:
        case Op::DivE:
        case Op::NegE:
        case Op::LtL:
        case Op::LeL:
        case Op::EqL:
        case Op::NeL:
        case Op::LtE:
        case Op::LeE:
        case Op::EqE:
        case Op::NeE:
        case Op::EqText:
        case Op::NeText:
        case Op::Not:
        case Op::Concat:
            // A false result means that `error` holds the message. The helpers do not move `ip`,
            // so Fail still points at the right instruction.
            if (!Other(in, error))
                return stepsTaken_ += taken(), Fail(ip, error);
            break;
        case Op::IntToLong:
        case Op::IntToExtended:
        case Op::IntToBool:
        case Op::LongToDouble:
        case Op::LongToExtended:
        case Op::LongToBool:
        case Op::DoubleToInt:
        case Op::DoubleToLong:
        case Op::DoubleToBool:
        case Op::ExtendedToInt:
        case Op::ExtendedToLong:
        case Op::ExtendedToBool:
        case Op::ColorToLong:
        case Op::ColorToDouble:
        case Op::ColorToExtended:
            if (!Conversion(in, error))
                return stepsTaken_ += taken(), Fail(ip, error);
            break;
        case Op::Math2:
        case Op::Math1E:
        case Op::Math2E:
        case Op::SinE:
        case Op::CosE:
        case Op::Lrint:
        case Op::LrintE:
        case Op::AbsI:
        case Op::AbsL:
        case Op::Rgb:
        case Op::IntToStr:
        case Op::FloatToStr:
            if (!Call(in, error))
                return stepsTaken_ += taken(), Fail(ip, error);
            break;
        case Op::MoveTo:
        case Op::LineTo:
        case Op::Rectangle:
        case Op::TextOut:
        case Op::GetPixel:
        case Op::SetPenColor:
        case Op::GetPenColor:
        case Op::SetBrushColor:
        case Op::GetBrushColor:
        case Op::SetFontColor:
        case Op::GetFontColor:
            if (!Draw(in, error))
                return stepsTaken_ += taken(), Fail(ip, error);
            break;
        }
        // Reached by `break`, that is by instructions that neither jumped nor ended the run.
        ++ip;
    }
}

// The helpers below run the instructions that Run hands them, each named in Run's switch
// (which has no default, so that the build names an instruction left out of it). An
// instruction that reaches a helper not its own is an error of the interpreter: the run
// stops and says so rather than run another instruction in its place.
bool Machine::Unhandled(const Instruction& in, std::string& error) {
    error = "chyba interpretu: instrukce č. " + std::to_string(static_cast<int>(in.op)) +
            " nemá obsluhu";
    return false;
}

// The arithmetic, comparisons and texts that Run does not do itself.
bool Machine::Other(const Instruction& in, std::string& error) {
    SlotValue* const s = slots_.data();
    switch (in.op) {
    case Op::MoveText:
        // Here a and b are indexes into texts_. The text is passed as a copy of its own, which
        // SetText can move into place.
        return SetText(in.a, texts_[static_cast<std::size_t>(in.b)], error);
    case Op::NegI:
        // The smallest int has no positive counterpart: -(-2147483648) would be 2147483648.
        if (s[in.b].i == std::numeric_limits<std::int32_t>::min()) {
            error = Overflow("-");
            return false;
        }
        s[in.a].i = -s[in.b].i;
        return true;
    case Op::AddL:
    case Op::SubL:
    case Op::MulL: {
        std::int64_t r;
        // One conditional picks the operation and another below its sign for the message; a new
        // case has to be added to both.
        const bool overflow = in.op == Op::AddL ? __builtin_add_overflow(s[in.b].l, s[in.c].l, &r)
                              : in.op == Op::SubL
                                  ? __builtin_sub_overflow(s[in.b].l, s[in.c].l, &r)
                                  : __builtin_mul_overflow(s[in.b].l, s[in.c].l, &r);
        if (overflow) {
            error = Overflow(in.op == Op::AddL ? "+" : in.op == Op::SubL ? "-" : "*", "long");
            return false;
        }
        s[in.a].l = r;
        return true;
    }
    case Op::DivL:
    case Op::ModL:
        // The operands are passed by value, so the target may be the same slot as one of them.
        return Divide(s[in.b].l, s[in.c].l, in.op == Op::ModL, s[in.a].l, error);
    case Op::NegL:
        if (s[in.b].l == std::numeric_limits<std::int64_t>::min()) {
            error = Overflow("-", "long");
            return false;
        }
        s[in.a].l = -s[in.b].l;
        return true;
    case Op::NegD:
        s[in.a].d = -s[in.b].d;
        return true;
    case Op::AddE:
        s[in.a].e = s[in.b].e + s[in.c].e;
        return true;
    case Op::SubE:
        s[in.a].e = s[in.b].e - s[in.c].e;
        return true;
    case Op::MulE:
        s[in.a].e = s[in.b].e * s[in.c].e;
        return true;
    case Op::DivE:
        s[in.a].e = s[in.b].e / s[in.c].e;
        return true;
    case Op::NegE:
        s[in.a].e = -s[in.b].e;
        return true;
    case Op::LtL:
        s[in.a].i = s[in.b].l < s[in.c].l;
        return true;
    case Op::LeL:
        s[in.a].i = s[in.b].l <= s[in.c].l;
        return true;
    case Op::EqL:
        s[in.a].i = s[in.b].l == s[in.c].l;
        return true;
    case Op::NeL:
        s[in.a].i = s[in.b].l != s[in.c].l;
        return true;
    case Op::LtE:
        s[in.a].i = s[in.b].e < s[in.c].e;
        return true;
    case Op::LeE:
        s[in.a].i = s[in.b].e <= s[in.c].e;
        return true;
    case Op::EqE:
        s[in.a].i = s[in.b].e == s[in.c].e;
        return true;
    case Op::NeE:
        s[in.a].i = s[in.b].e != s[in.c].e;
        return true;
    // The operands are texts, but the result is a number and goes to slots_, where a jump can test
    // it.
    case Op::EqText:
        s[in.a].i =
            texts_[static_cast<std::size_t>(in.b)] == texts_[static_cast<std::size_t>(in.c)];
        return true;
    case Op::NeText:
        s[in.a].i =
            texts_[static_cast<std::size_t>(in.b)] != texts_[static_cast<std::size_t>(in.c)];
        return true;
    case Op::Not:
        // Needs an operand in the int; other types reach it through the conversions to bool.
        s[in.a].i = !s[in.b].i;
        return true;
    case Op::Concat:
        return Concatenate(in, error);
    default:
        return Unhandled(in, error);
    }
}

bool Machine::Conversion(const Instruction& in, std::string& error) {
    SlotValue& a = slots_[static_cast<std::size_t>(in.a)];
    // A copy, so that writing `a` cannot disturb the operand when both are the same slot.
    const SlotValue b = slots_[static_cast<std::size_t>(in.b)];
    switch (in.op) {
    case Op::IntToLong:
        a.l = b.i;
        break;
    case Op::IntToExtended:
        a.e = b.i;
        break;
    // Any nonzero value becomes 1, not just its lowest bit; in the floating cases below, NaN
    // counts as nonzero and gives 1.
    case Op::IntToBool:
        a.i = b.i != 0;
        break;
    case Op::LongToDouble:
        // A double holds integers exactly up to 2^53; beyond that the value may be rounded, as in
        // C++.
        a.d = static_cast<double>(b.l);
        break;
    case Op::LongToExtended:
        a.e = static_cast<long double>(b.l);
        break;
    case Op::LongToBool:
        a.i = b.l != 0;
        break;
    case Op::DoubleToBool:
        a.i = b.d != 0;
        break;
    case Op::ExtendedToBool:
        a.i = b.e != 0;
        break;
    case Op::ColorToLong:
        // A colour is kept in a signed int, so one with its top bit set is negative there. Going
        // through the unsigned type gives its real value: -1 becomes 4294967295. The next two
        // cases do the same.
        a.l = static_cast<std::uint32_t>(b.i);
        break;
    case Op::ColorToDouble:
        a.d = static_cast<std::uint32_t>(b.i);
        break;
    case Op::ColorToExtended:
        a.e = static_cast<std::uint32_t>(b.i);
        break;
    case Op::DoubleToInt:
    case Op::ExtendedToInt: {
        const long double value = in.op == Op::DoubleToInt ? b.d : b.e;
        // Must come before the cast, which is undefined in C++ for a value outside the type. A
        // double widens to long double without loss, so one test serves both sources.
        if (!Fits<std::int32_t>(value)) {
            error = DoesNotFit(value, "int");
            return false;
        }
        a.i = static_cast<std::int32_t>(value);
        break;
    }
    case Op::DoubleToLong:
    case Op::ExtendedToLong: {
        const long double value = in.op == Op::DoubleToLong ? b.d : b.e;
        if (!Fits<std::int64_t>(value)) {
            error = DoesNotFit(value, "long");
            return false;
        }
        a.l = static_cast<std::int64_t>(value);
        break;
    }
    default:
        return Unhandled(in, error);
    }
    return true;
}

bool Machine::Call(const Instruction& in, std::string& error) {
    SlotValue* const s = slots_.data();
    // The function's number for the Math cases; the others do not use it.
    const auto index = static_cast<std::size_t>(in.c);
    switch (in.op) {
    case Op::Math2:
        // The two arguments lie in neighbouring slots, b and b + 1.
        s[in.a].d = Math2Functions()[index](s[in.b].d, s[in.b + 1].d);
        return true;
    case Op::Math1E:
        s[in.a].e = Math1ExtendedFunctions()[index](s[in.b].e);
        return true;
    case Op::Math2E:
        s[in.a].e = Math2ExtendedFunctions()[index](s[in.b].e, s[in.b + 1].e);
        return true;
    case Op::SinE:
        s[in.a].e = Sin(s[in.b].e);
        return true;
    case Op::CosE:
        s[in.a].e = Cos(s[in.b].e);
        return true;
    case Op::Lrint:
    case Op::LrintE: {
        const long double value = in.op == Op::Lrint ? s[in.b].d : s[in.b].e;
        // The rounded value is what has to fit. 9223372036854775807.5 lies below 2^63 and would
        // pass as it is, but in the default mode it rounds to 2^63, which a long cannot hold.
        if (!Fits<std::int64_t>(std::nearbyint(value))) {
            error = "std::lrint: " + DoesNotFit(value, "long");
            return false;
        }
        s[in.a].l = std::lrint(value);
        return true;
    }
    case Op::AbsI:
        // abs of the smallest int is undefined, as its positive counterpart does not exist; AbsL
        // guards the same case for long.
        if (s[in.b].i == std::numeric_limits<std::int32_t>::min()) {
            error = "přetečení: abs(" + std::to_string(s[in.b].i) + ") se nevejde do typu int";
            return false;
        }
        s[in.a].i = std::abs(s[in.b].i);
        return true;
    case Op::AbsL:
        if (s[in.b].l == std::numeric_limits<std::int64_t>::min()) {
            error = "přetečení: abs(" + std::to_string(s[in.b].l) + ") se nevejde do typu long";
            return false;
        }
        s[in.a].l = std::abs(s[in.b].l);
        return true;
    case Op::Rgb:
        // Stored as a signed int like the other colours, so it may come out negative; the ColorTo
        // conversions undo that.
        s[in.a].i = static_cast<std::int32_t>(RGB(s[in.b].i, s[in.b + 1].i, s[in.b + 2].i));
        return true;
    case Op::IntToStr:
        // Making a text can fail as well, when the program's texts reach their limit, so the
        // result of SetText is passed on.
        return SetText(in.a, IntToStr(s[in.b].i), error);
    case Op::FloatToStr:
        return SetText(in.a, FloatToStr(s[in.b].e), error);
    default:
        return Unhandled(in, error);
    }
}

bool Machine::Draw(const Instruction& in, std::string& error) {
    SlotValue* const s = slots_.data();
    // The share is counted before the command runs: PixelsCovered needs the pen where the line
    // starts, and a command beyond the limit is then not drawn at all. Moving the pen, reading a
    // pixel and setting colours cost nothing.
    if (in.op == Op::LineTo || in.op == Op::Rectangle || in.op == Op::TextOut) {
        ++drawings_;
        drawnPixels_ += PixelsCovered(in);
        if (!RoomToDraw(error))
            return false;
    }
    const auto color = [](const SlotValue& slot) { return static_cast<TColor>(slot.i); };
    switch (in.op) {
    case Op::MoveTo:
        canvas_.MoveTo(s[in.b].i, s[in.b + 1].i);
        break;
    case Op::LineTo:
        canvas_.LineTo(s[in.b].i, s[in.b + 1].i);
        break;
    case Op::Rectangle:
        canvas_.Rectangle(s[in.b].i, s[in.b + 1].i, s[in.b + 2].i, s[in.b + 3].i);
        break;
    case Op::TextOut:
        // The position comes from slots b and b + 1, but c is an index into texts_.
        canvas_.TextOut(s[in.b].i, s[in.b + 1].i, texts_[static_cast<std::size_t>(in.c)]);
        break;
    case Op::GetPixel:
        s[in.a].i = static_cast<std::int32_t>(canvas_.Pixel(s[in.b].i, s[in.b + 1].i));
        break;
    case Op::SetPenColor:
        canvas_.Pen.Color = color(s[in.b]);
        break;
    case Op::GetPenColor:
        s[in.a].i = static_cast<std::int32_t>(canvas_.Pen.Color);
        break;
    case Op::SetBrushColor:
        canvas_.Brush.Color = color(s[in.b]);
        break;
    case Op::GetBrushColor:
        s[in.a].i = static_cast<std::int32_t>(canvas_.Brush.Color);
        break;
    case Op::SetFontColor:
        canvas_.Font.Color = color(s[in.b]);
        break;
    case Op::GetFontColor:
        s[in.a].i = static_cast<std::int32_t>(canvas_.Font.Color);
        break;
    default:
        return Unhandled(in, error);
    }
    return true;
}

// Each command's share of the drawing work, in pixels: the part of a rectangle inside the
// canvas, as much of a line as the canvas can hold, and a text's characters at some 10 × 10
// pixels each (measuring the text would cost as much as drawing it).
std::int64_t Machine::PixelsCovered(const Instruction& in) const {
    const SlotValue* const s = slots_.data();
    const std::int64_t width = canvas_.Raster().width();
    const std::int64_t height = canvas_.Raster().height();
    // Length of the overlap of a span with 0 to `size`, its ends in either order. From -10 to 50
    // in 40 gives 40 - 0 = 40; from 60 to 80 gives 40 - 60, cut to 0.
    const auto inside = [](std::int64_t from, std::int64_t to, std::int64_t size) {
        return std::max<std::int64_t>(0, std::min(std::max(from, to), size) -
                                             std::max<std::int64_t>(std::min(from, to), 0));
    };
    switch (in.op) {
    case Op::LineTo: {
        // Widened to 64 bits first, as the difference of two ints may not fit an int.
        const std::int64_t dx = std::abs(std::int64_t{s[in.b].i} - canvas_.PenPos().x());
        const std::int64_t dy = std::abs(std::int64_t{s[in.b + 1].i} - canvas_.PenPos().y());
        // A line to a point 30 across and 40 down counts max(30, 40) + 1 = 41. The added 1, here
        // and below, makes commands that cover nothing count too, so drawing outside the canvas
        // still uses up the limit.
        return std::min(std::max(dx, dy), width + height) + 1;
    }
    case Op::Rectangle:
        return inside(s[in.b].i, s[in.b + 2].i, width) *
                   inside(s[in.b + 1].i, s[in.b + 3].i, height) +
               1;
    default: // TextOut
        // Five characters count 501. Draw asks just for lines, rectangles and texts, so no other
        // instruction ends up here.
        return 100 * static_cast<std::int64_t>(texts_[static_cast<std::size_t>(in.c)].size()) + 1;
    }
}

bool Machine::RoomToDraw(std::string& error) const {
    // Reaching the limit exactly is still allowed; the first pixel beyond it stops the run.
    if (drawnPixels_ <= limits_.maxDrawnPixels)
        return true;
    error = "program nakreslil přes " + GroupedDigits(limits_.maxDrawnPixels) +
            " bodů a byl zastaven; nekreslí donekonečna?";
    return false;
}

// The total as it would be after the change. With 90 characters in all, replacing 20 by 25 gives
// 95, so the old text's room is free for the new one.
bool Machine::RoomForText(std::int64_t replaced, std::int64_t added, std::string& error) const {
    if (textCharacters_ - replaced + added <= limits_.maxTextCharacters)
        return true;
    error = "texty programu přerostly " + GroupedDigits(limits_.maxTextCharacters) +
            " znaků; nerostou donekonečna?";
    return false;
}

// Texts are changed through here during a run, which keeps textCharacters_ equal to the sum of
// their lengths. A refused text leaves both the slot and the count unchanged.
bool Machine::SetText(std::int32_t slot, String text, std::string& error) {
    String& target = texts_[static_cast<std::size_t>(slot)];
    if (!RoomForText(target.size(), text.size(), error))
        return false;
    // Must precede the move, which may leave `text` empty and replaces the old length of `target`.
    textCharacters_ += text.size() - target.size();
    target = std::move(text);
    return true;
}

// Checks the room before the texts are joined, so that no joined text outgrows the limit.
bool Machine::Concatenate(const Instruction& in, std::string& error) {
    const String& left = texts_[static_cast<std::size_t>(in.b)];
    const String& right = texts_[static_cast<std::size_t>(in.c)];
    const String& target = texts_[static_cast<std::size_t>(in.a)];
    if (!RoomForText(target.size(), left.size() + right.size(), error))
        return false;
    // The joined text is a new one, built before the target changes, so the target may also be an
    // operand, as in s = s + "x".
    return SetText(in.a, left + right, error);
}
