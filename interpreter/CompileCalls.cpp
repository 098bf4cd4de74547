/*
 * Compiles calls, member accesses and index expressions, or stops with a Czech message that says
 * what to write instead. Call sorts a call by its callee: a method of the canvas or image goes to
 * CanvasCall or ImageCall, a plain name to BuiltinCall, which passes on the functions whose types
 * depend on their arguments. They use ArgumentValues to compile the arguments and Arguments to
 * place the converted values in consecutive slots, where the emitted instruction reads them. What
 * matches nothing ends in Fail or UnknownName.
 */
#include "Compiler.h"
#include "NearestName.h"

#include <algorithm>

namespace {

// Names to suggest for a misspelt canvas member. The methods repeat CanvasMethods(), so one added
// there is not suggested until it is added here too.
const std::vector<std::string> kCanvasMembers = {
    "MoveTo", "LineTo", "Rectangle", "TextOut", "SetPixel", "Pixel", "Pen", "Brush", "Font"};
// The canvas keeps its pixels behind methods: SetPixel to draw one, Pixel to read one.
const std::string kNoPixels = "plátno tu nemá Pixels: bod nakreslí canvas->SetPixel(x, y, "
                              "barva), jeho barvu vrátí canvas->Pixel(x, y)";
const std::vector<std::string> kImageMembers = {"Canvas", "Height", "Width"};

// One row serves to check, compile and explain a method: `parameters` drives the conversions and
// `example` is quoted in messages. At most one parameter may be Text, as ArgumentSlots has a
// single field for it.
struct CanvasMethod {
    const char* name;
    Op op;
    std::vector<ValueType> parameters;
    const char* example;
};

const std::vector<CanvasMethod>& CanvasMethods() {
    using T = ValueType;
    static const std::vector<CanvasMethod> methods = {
        {"MoveTo", Op::MoveTo, {T::Int, T::Int}, "canvas->MoveTo(x, y)"},
        {"LineTo", Op::LineTo, {T::Int, T::Int}, "canvas->LineTo(x, y)"},
        {"Rectangle",
         Op::Rectangle,
         {T::Int, T::Int, T::Int, T::Int},
         "canvas->Rectangle(x1, y1, x2, y2)"},
        {"TextOut", Op::TextOut, {T::Int, T::Int, T::Text}, "canvas->TextOut(x, y, text)"},
        {"SetPixel", Op::SetPixel, {T::Int, T::Int, T::Color}, "canvas->SetPixel(x, y, clRed)"},
        {"Pixel", Op::GetPixel, {T::Int, T::Int}, "canvas->Pixel(x, y)"},
    };
    return methods;
}

// Czech counts in three forms: 1 argument, 2 to 4 argumenty, and argumentů for 0 and from 5 on.
std::string Arguments(std::size_t count) {
    if (count == 1)
        return "1 argument";
    if (count >= 2 && count <= 4)
        return std::to_string(count) + " argumenty";
    return std::to_string(count) + " argumentů";
}

std::string Kind(ValueType type) {
    switch (type) {
    case ValueType::Text:
        return "text (String)";
    case ValueType::Color:
        return "barva (TColor)";
    default:
        return "číslo";
    }
}

} // namespace

// NearestName may find nothing, and then the message has no suggestion. Neither this nor Fail may
// return: Call, CanvasCall and Member end on them with no value to give back.
void Compiler::UnknownName(const std::string& name, TextPosition at,
                           const std::vector<std::string>& known, const std::string& what) const {
    std::string message = "neznámý " + what + " " + Quoted(name);
    if (const auto nearest = NearestName(name, known))
        message += ", myslíte " + Quoted(*nearest) + "?";
    Fail(at, message);
}

// The arguments' values, `count` of them, compiled in order.
std::vector<Operand> Compiler::ArgumentValues(const Node& call, std::size_t count,
                                              const std::string& name) {
    // Child 0 is the callee, so IntToStr(5) has two children and one argument, which is child 1.
    const std::size_t given = call.children.size() - 1;
    if (given != count)
        Fail(call.at,
             Quoted(name) + " potřebuje " + ::Arguments(count) + ", ne " + std::to_string(given));
    std::vector<Operand> values;
    for (std::size_t i = 1; i <= count; ++i)
        values.push_back(Value(*call.Child(i)));
    return values;
}

// Compiles the arguments (unless `values` holds them compiled) into consecutive slots,
// converted to the parameters' types; a text parameter (at most one) goes to a text slot of
// its own.
Compiler::ArgumentSlots Compiler::Arguments(const Node& call, const std::vector<ValueType>& types,
                                            const std::string& name, std::vector<Operand> values) {
    // A caller that had to see the types first passes its values in, since compiling them again
    // would emit their code twice. With no parameters `values` is empty as well, and
    // ArgumentValues then checks that no argument was given.
    if (values.empty())
        values = ArgumentValues(call, types.size(), name);
    const auto numbers = std::count_if(types.begin(), types.end(),
                                       [](ValueType type) { return type != ValueType::Text; });
    // Reserved after the values are compiled, so that the numbers lie side by side whatever slots
    // those needed. For TextOut(x, y, text) this is two slots, x in `first` and y in the next; the
    // text is not counted and stays in the slot that its value has.
    ArgumentSlots placed{NewSlots(static_cast<int>(numbers)), 0};
    int next = placed.first;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Node& argument = *call.Child(i + 1);
        const Operand& value = values[i];
        if (!Converts(value.type, types[i]))
            Fail(argument.at, std::to_string(i + 1) + ". argument " + Quoted(name) + " má být " +
                                  Kind(types[i]) + ", ne " + TypeName(value.type) +
                                  (types[i] == ValueType::Text && IsArithmetic(value.type)
                                       ? "; číslo převeďte funkcí IntToStr nebo FloatToStr"
                                       : ""));
        if (types[i] == ValueType::Text)
            placed.text = value.slot;
        else
            ConvertInto(value, types[i], next++, argument.at);
    }
    return placed;
}

Operand Compiler::Call(const Node& node) {
    const Node& callee = *node.Child(0);
    if (callee.kind == NodeKind::Member) {
        // The object's type decides where the call goes: in Image1->Canvas()->MoveTo(x, y) the
        // inner call yields the type Canvas, which sends the outer one to CanvasCall.
        const Operand object = Expression(*callee.Child(0));
        if (object.type == ValueType::Canvas || object.type == ValueType::Image) {
            if (!callee.arrow)
                Fail(callee.at, Quoted(callee.Child(0)->kind == NodeKind::Name
                                           ? callee.Child(0)->text
                                           : std::string("Image1->Canvas()")) +
                                    " je ukazatel: metodu volejte přes " + Quoted("->"));
            return object.type == ValueType::Canvas ? CanvasCall(node, callee.text)
                                                    : ImageCall(node, callee.text);
        }
        Fail(callee.at, "hodnota typu " + TypeName(object.type) + " nemá metody");
    }
    if (callee.kind != NodeKind::Name)
        Fail(callee.at, "tohle se volat nedá");
    // A variable hides a function of the same name, as in C++, so this comes before FindFunction.
    // The later tests go from exact names to mere likeness: a bare MoveTo gets the full example,
    // not just a near name.
    if (Find(callee.text))
        Fail(callee.at, Quoted(callee.text) + " je proměnná, ne funkce");
    if (const BuiltinFunction* function = FindFunction(callee.text))
        return BuiltinCall(node, *function);
    for (const CanvasMethod& method : CanvasMethods())
        if (callee.text == method.name)
            Fail(callee.at, Quoted(callee.text) + " je metoda plátna: " + Quoted(method.example));
    if (callee.text == "Canvas")
        Fail(callee.at, "plátno dává Image1->Canvas()");
    std::vector<std::string> names = BuiltinNames();
    UnknownName(callee.text, callee.at, names, "název funkce");
}

Operand Compiler::BuiltinCall(const Node& node, const BuiltinFunction& function) {
    using T = ValueType;
    const std::string name(function.name);
    // Arguments emits the conversions before the instruction that reads their slots. Round(2.5)
    // thus puts 2.5 into a long double slot, and RoundE writes a Long temporary. `producedBy`
    // keeps the index of the instruction that writes the result.
    const auto call = [&](Op op, const std::vector<T>& parameters, T result) {
        const int first = Arguments(node, parameters, name).first;
        Operand value = Temporary(result);
        value.producedBy = Emit(op, value.slot, first, 0, node.at);
        return value;
    };
    switch (function.kind) {
    case BuiltinKind::Math1:
    case BuiltinKind::Math2:
        return MathCall(node, function);
    case BuiltinKind::Abs:
        return AbsCall(node, function);
    case BuiltinKind::MinMax:
        return MinMaxCall(node, function);
    case BuiltinKind::Sin:
        return call(Op::SinE, {T::Extended}, T::Extended);
    case BuiltinKind::Cos:
        return call(Op::CosE, {T::Extended}, T::Extended);
    case BuiltinKind::Round:
        return call(Op::RoundE, {T::Extended}, T::Long);
    case BuiltinKind::Lrint: {
        std::vector<Operand> values = ArgumentValues(node, 1, name);
        // With cMaths_ set, plain lrint is the C function of double, so a long double is converted
        // to double before it is rounded; std::lrint still rounds the long double itself.
        const bool overloaded = name.starts_with("std::") || !cMaths_;
        const bool extended = overloaded && values[0].type == T::Extended;
        const int first = Arguments(node, {extended ? T::Extended : T::Double}, name, values).first;
        Operand value = Temporary(T::Long);
        value.producedBy = Emit(extended ? Op::LrintE : Op::Lrint, value.slot, first, 0, node.at);
        return value;
    }
    case BuiltinKind::Rgb:
        return call(Op::Rgb, {T::Int, T::Int, T::Int}, T::Color);
    case BuiltinKind::IntToStr:
        return call(Op::IntToStr, {T::Int}, T::Text);
    case BuiltinKind::FloatToStr:
        return call(Op::FloatToStr, {T::Extended}, T::Text);
    }
    Fail(node.at, "neznámá funkce " + Quoted(name));
}

// floor, pow and the like: std:: and <math.h> overload them, so that a long double
// argument gives a long double, and any other number a double; <cmath> alone leaves
// outside std only the C function of double.
Operand Compiler::MathCall(const Node& node, const BuiltinFunction& function) {
    using T = ValueType;
    const std::string name(function.name);
    const bool overloaded = name.starts_with("std::") || !cMaths_;
    const bool two = function.kind == BuiltinKind::Math2;
    std::vector<Operand> values = ArgumentValues(node, two ? 2 : 1, name);
    // One long double widens both arguments: std::pow(2, x) with a long double x converts the 2 as
    // well, and Math2E runs with c = 0, the number of pow. Without one, ints go as double, so
    // sqrt(2) uses Math1.
    const bool extended =
        overloaded && std::any_of(values.begin(), values.end(),
                                  [](const Operand& value) { return value.type == T::Extended; });
    const T type = extended ? T::Extended : T::Double;
    const int first = Arguments(node, std::vector<T>(values.size(), type), name, values).first;
    const Op op = two ? (extended ? Op::Math2E : Op::Math2) : (extended ? Op::Math1E : Op::Math1);
    Operand value = Temporary(type);
    value.producedBy = Emit(op, value.slot, first, function.index, node.at);
    return value;
}

// std::abs keeps the type of its number (int, long, double, long double); the C function
// abs that <cmath> and <cstdlib> alone leave outside std takes and gives int.
Operand Compiler::AbsCall(const Node& node, const BuiltinFunction& function) {
    using T = ValueType;
    const std::string name(function.name);
    const bool overloaded = name.starts_with("std::") || !cAbs_;
    std::vector<Operand> values = ArgumentValues(node, 1, name);
    const T given = values[0].type;
    // With cAbs_ set, abs(-2.5) wants an int, so the value is converted before AbsI, while
    // std::abs(-2.5) stays a double and goes through fabs. Types other than long and the floating
    // ones take the int way in either form.
    const T type = overloaded && (given == T::Long || IsFloating(given)) ? given : T::Int;
    const int first = Arguments(node, {type}, name, values).first;
    Operand value = Temporary(type);
    const int fabs = FindFunction("fabs")->index;
    switch (type) {
    case T::Long:
        value.producedBy = Emit(Op::AbsL, value.slot, first, 0, node.at);
        break;
    case T::Double:
        value.producedBy = Emit(Op::Math1, value.slot, first, fabs, node.at);
        break;
    case T::Extended:
        value.producedBy = Emit(Op::Math1E, value.slot, first, fabs, node.at);
        break;
    default:
        value.producedBy = Emit(Op::AbsI, value.slot, first, 0, node.at);
        break;
    }
    return value;
}

// std::min and std::max take two values of one type, as their template does.
Operand Compiler::MinMaxCall(const Node& node, const BuiltinFunction& function) {
    const std::string name(function.name);
    const TextPosition at = node.at;
    const std::vector<Operand> values = ArgumentValues(node, 2, name);
    const Operand& first = values[0];
    const Operand& second = values[1];
    // No common type is sought: std::max(1, 2.5) mixes int and double and is refused.
    if (first.type != second.type || !IsArithmetic(first.type))
        Fail(at, Quoted(name) + " potřebuje dvě čísla téhož typu, tady " + TypeName(first.type) +
                     " a " + TypeName(second.type));
    const bool max = function.index == 1;
    // The second value wins only when strictly better: second < first for min, first < second for
    // max. In std::max(3, 5) 3 < 5 holds, so the jump leads to the Move of 5; of equal values the
    // first is taken, as in the standard templates.
    const Operand less = Comparison("<", max ? first : second, max ? second : first, at);
    Operand result = Temporary(first.type);
    // Both jumps are emitted with target 0, because the instruction they lead to does not exist
    // yet; PatchTo sets it once Here() has got there. The second jump keeps the first value from
    // being overwritten by the other Move.
    const int whenLess = Emit(Op::JumpIfTrue, 0, less.slot, 0, at);
    Emit(Op::Move, result.slot, first.slot, 0, at);
    const int toEnd = Emit(Op::Jump, 0, 0, 0, at);
    PatchTo({whenLess}, Here());
    Emit(Op::Move, result.slot, second.slot, 0, at);
    PatchTo({toEnd}, Here());
    return result;
}

Operand Compiler::CanvasCall(const Node& node, const std::string& method) {
    for (const CanvasMethod& known : CanvasMethods()) {
        if (method != known.name)
            continue;
        const ArgumentSlots arguments = Arguments(node, known.parameters, method);
        Operand result;
        if (known.op == Op::GetPixel) {
            result = Temporary(ValueType::Color);
            result.producedBy = Emit(Op::GetPixel, result.slot, arguments.first, 0, node.at);
        } else {
            // A drawing method gives no value. Its text slot goes into c, where TextOut looks for
            // it; the methods without a text pass 0.
            result.place = Operand::Place::Nothing;
            Emit(known.op, 0, arguments.first, arguments.text, node.at);
        }
        return result;
    }
    if (method == "Pixels")
        Fail(node.at, kNoPixels);
    // These three are in kCanvasMembers, so without this test a call to one would be reported as
    // an unknown member.
    if (method == "Pen" || method == "Brush" || method == "Font")
        Fail(node.at, Quoted(method) + " se nevolá; pište např. " +
                          Quoted("canvas->" + method + ".Color = clRed"));
    UnknownName(method, node.Child(0)->at, kCanvasMembers, "člen plátna");
}

Operand Compiler::ImageCall(const Node& node, const std::string& method) {
    if (method == "Canvas") {
        // Called just to check that there are no arguments; its slots are not needed. The canvas
        // is known by its type alone, so no instruction is emitted for it.
        Arguments(node, {}, method);
        Operand canvas;
        canvas.type = ValueType::Canvas;
        return canvas;
    }
    if (method == "Height" || method == "Width") {
        Arguments(node, {}, method);
        Operand size;
        size.type = ValueType::Int;
        // The size is taken from the setting at compile time and becomes a constant of the
        // program, so an image of another size needs a new compilation.
        size.slot = IntConstant(method == "Height" ? setting_.imageHeight : setting_.imageWidth);
        return size;
    }
    UnknownName(method, node.Child(0)->at, kImageMembers, "člen Image1");
}

// The canvas that `object` names, checked to be one and reached with ->.
Operand Compiler::CanvasOf(const Node& object, const Node& member) {
    const Operand canvas = Expression(object);
    if (canvas.type != ValueType::Canvas)
        Fail(member.at, "člen " + Quoted(member.text) + " má jen plátno");
    if (!member.arrow)
        Fail(member.at, "plátno je ukazatel: ke členu " + Quoted(member.text) + " se jde přes " +
                            Quoted("->"));
    return canvas;
}

Operand Compiler::Member(const Node& node) {
    const Node& object = *node.Child(0);
    // In canvas->Pen.Color the member Color sits on the member Pen, which sits on the canvas, so
    // two levels are handled together. This must come before Expression(object), because
    // canvas->Pen by itself is an error further down.
    if (object.kind == NodeKind::Member &&
        (object.text == "Pen" || object.text == "Brush" || object.text == "Font")) {
        CanvasOf(*object.Child(0), object);
        if (node.text != "Color")
            Fail(node.at, "u " + Quoted(object.text) + " tu lze nastavit jen barvu: " +
                              Quoted("canvas->" + object.text + ".Color"));
        if (node.arrow)
            Fail(node.at, Quoted(object.text) + " je součást plátna, ne ukazatel: pište " +
                              Quoted("canvas->" + object.text + ".Color"));
        Operand color;
        color.type = ValueType::Color;
        // The colour has no slot: `place` tells which of the canvas's three colours is meant, and
        // the instruction to read or set it is not emitted here.
        color.place = object.text == "Pen"     ? Operand::Place::PenColor
                      : object.text == "Brush" ? Operand::Place::BrushColor
                                               : Operand::Place::FontColor;
        return color;
    }
    // From here on nothing succeeds: the tests only choose the most helpful message, and a near
    // name is the last resort.
    const Operand owner = Expression(object);
    if (owner.type == ValueType::Image) {
        if (node.text == "Canvas" || node.text == "Height" || node.text == "Width")
            Fail(node.at, Quoted(node.text) +
                              " se volá se závorkami: " + Quoted("Image1->" + node.text + "()"));
        UnknownName(node.text, node.at, kImageMembers, "člen Image1");
    }
    if (owner.type != ValueType::Canvas)
        Fail(node.at, "hodnota typu " + TypeName(owner.type) + " nemá členy");
    for (const CanvasMethod& method : CanvasMethods())
        if (node.text == method.name)
            Fail(node.at, Quoted(node.text) + " se volá se závorkami: " + Quoted(method.example));
    if (node.text == "Pen" || node.text == "Brush" || node.text == "Font")
        Fail(node.at, "u " + Quoted(node.text) + " tu lze nastavit jen barvu: " +
                          Quoted("canvas->" + node.text + ".Color"));
    if (node.text == "Pixels")
        Fail(node.at, kNoPixels);
    UnknownName(node.text, node.at, kCanvasMembers, "člen plátna");
}

Operand Compiler::Index(const Node& node) {
    // No index expression compiles; the loop only picks the message. In canvas->Pixels[x][y] the
    // outer index holds the inner one, and that holds the member Pixels, so going down through the
    // Index nodes finds it. The walk ends at the first node of another kind.
    for (const Node* indexed = node.Child(0); indexed; indexed = indexed->Child(0)) {
        if (indexed->kind == NodeKind::Member && indexed->text == "Pixels")
            Fail(indexed->at, kNoPixels);
        if (indexed->kind != NodeKind::Index)
            break;
    }
    Fail(node.at, "pole tu nejsou podporována");
}
