#include "Compiler.h"
#include "NearestName.h"

#include <algorithm>

namespace {

const std::vector<std::string> kCanvasMembers = {"MoveTo",   "LineTo", "Rectangle", "TextOut",
                                                 "SetPixel", "Pixel",  "Pen",       "Brush",
                                                 "Font",     "Pixels"};
const std::vector<std::string> kImageMembers = {"Canvas", "Height", "Width"};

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

void Compiler::UnknownName(const std::string& name, TextPosition at,
                           const std::vector<std::string>& known, const std::string& what) const {
    std::string message = "neznámý " + what + " " + Quoted(name);
    if (const auto nearest = NearestName(name, known))
        message += ", myslíte " + Quoted(*nearest) + "?";
    Fail(at, message);
}

// Compiles the arguments into consecutive slots, converted to the parameters' types; a text
// parameter (at most one) goes to a text slot of its own.
Compiler::ArgumentSlots Compiler::Arguments(const Node& call, const std::vector<ValueType>& types,
                                            const std::string& name) {
    const std::size_t given = call.children.size() - 1;
    if (given != types.size())
        Fail(call.at, Quoted(name) + " potřebuje " + ::Arguments(types.size()) + ", ne " +
                          std::to_string(given));
    const auto numbers = std::count_if(types.begin(), types.end(),
                                       [](ValueType type) { return type != ValueType::Text; });
    ArgumentSlots placed{NewSlots(static_cast<int>(numbers)), 0};
    int next = placed.first;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Node& argument = *call.Child(i + 1);
        const Operand value = Value(argument);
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
    const TextPosition at = node.at;
    const auto call = [&](Op op, const std::vector<T>& parameters, T result, int c = 0) {
        const int first = Arguments(node, parameters, name).first;
        Operand value = Temporary(result);
        value.producedBy = Emit(op, value.slot, first, c, at);
        return value;
    };
    switch (function.kind) {
    case BuiltinKind::Math1:
        return call(Op::Math1, {T::Double}, T::Double, function.index);
    case BuiltinKind::Math2:
        return call(Op::Math2, {T::Double, T::Double}, T::Double, function.index);
    case BuiltinKind::Sin:
        return call(Op::SinE, {T::Extended}, T::Extended);
    case BuiltinKind::Cos:
        return call(Op::CosE, {T::Extended}, T::Extended);
    case BuiltinKind::Round:
        return call(Op::RoundE, {T::Extended}, T::Long);
    case BuiltinKind::Lrint:
        return call(Op::Lrint, {T::Double}, T::Long);
    case BuiltinKind::Rgb:
        return call(Op::Rgb, {T::Int, T::Int, T::Int}, T::Color);
    case BuiltinKind::IntToStr:
        return call(Op::IntToStr, {T::Int}, T::Text);
    case BuiltinKind::FloatToStr:
        return call(Op::FloatToStr, {T::Extended}, T::Text);
    default:
        break;
    }
    if (node.children.size() != static_cast<std::size_t>(function.arity) + 1)
        Fail(at, Quoted(name) + " potřebuje " +
                     ::Arguments(static_cast<std::size_t>(function.arity)) + ", ne " +
                     std::to_string(node.children.size() - 1));
    const Operand first = Value(*node.Child(1));
    if (function.kind == BuiltinKind::Abs) { // abs(int) gives int, abs(double) double
        const bool whole = first.type == T::Int || first.type == T::Bool;
        const Operand argument = Convert(first, whole ? T::Int : T::Double, node.Child(1)->at);
        Operand value = Temporary(whole ? T::Int : T::Double);
        value.producedBy =
            whole ? Emit(Op::AbsI, value.slot, argument.slot, 0, at)
                  : Emit(Op::Math1, value.slot, argument.slot, FindFunction("fabs")->index, at);
        return value;
    }
    // std::min and std::max take two values of one type, as their template does
    const Operand second = Value(*node.Child(2));
    if (first.type != second.type || !IsArithmetic(first.type))
        Fail(at, Quoted(name) + " potřebuje dvě čísla téhož typu, tady " + TypeName(first.type) +
                     " a " + TypeName(second.type));
    const bool max = function.index == 1;
    const Operand less = Comparison("<", max ? first : second, max ? second : first, at);
    Operand result = Temporary(first.type);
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
            result.place = Operand::Place::Nothing;
            Emit(known.op, 0, arguments.first, arguments.text, node.at);
        }
        return result;
    }
    if (method == "Pen" || method == "Brush" || method == "Font" || method == "Pixels")
        Fail(node.at, Quoted(method) + " se nevolá; pište např. " +
                          Quoted(method == "Pixels" ? "canvas->Pixels[x][y] = clRed"
                                                    : "canvas->" + method + "->Color = clRed"));
    UnknownName(method, node.Child(0)->at, kCanvasMembers, "člen plátna");
}

Operand Compiler::ImageCall(const Node& node, const std::string& method) {
    if (method == "Canvas") {
        Arguments(node, {}, method);
        Operand canvas;
        canvas.type = ValueType::Canvas;
        return canvas;
    }
    if (method == "Height" || method == "Width") {
        Arguments(node, {}, method);
        Operand size;
        size.type = ValueType::Int;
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
    if (object.kind == NodeKind::Member &&
        (object.text == "Pen" || object.text == "Brush" || object.text == "Font")) {
        CanvasOf(*object.Child(0), object);
        if (node.text != "Color")
            Fail(node.at, "u " + Quoted(object.text) + " tu lze nastavit jen barvu: " +
                              Quoted("canvas->" + object.text + "->Color"));
        Operand color;
        color.type = ValueType::Color;
        color.place = object.text == "Pen"     ? Operand::Place::PenColor
                      : object.text == "Brush" ? Operand::Place::BrushColor
                                               : Operand::Place::FontColor;
        return color;
    }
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
                          Quoted("canvas->" + node.text + "->Color"));
    if (node.text == "Pixels")
        Fail(node.at, "k bodu plátna patří dva indexy: " + Quoted("canvas->Pixels[x][y]"));
    UnknownName(node.text, node.at, kCanvasMembers, "člen plátna");
}

Operand Compiler::Index(const Node& node) {
    const Node& inner = *node.Child(0);
    if (inner.kind != NodeKind::Index || inner.Child(0)->kind != NodeKind::Member ||
        inner.Child(0)->text != "Pixels")
        Fail(node.at, "pole tu nejsou podporována; indexovat lze jen canvas->Pixels[x][y]");
    CanvasOf(*inner.Child(0)->Child(0), *inner.Child(0));
    Operand pixel;
    pixel.type = ValueType::Color;
    pixel.place = Operand::Place::Pixel;
    pixel.x = NewSlots(3); // x, y and the colour to set, as SetPixel takes them
    ConvertInto(Value(*inner.Child(1)), ValueType::Int, pixel.x, inner.Child(1)->at);
    ConvertInto(Value(*node.Child(1)), ValueType::Int, pixel.x + 1, node.Child(1)->at);
    return pixel;
}
