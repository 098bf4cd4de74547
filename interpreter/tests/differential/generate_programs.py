#!/usr/bin/env python3
"""Random programs in the C++ that the lessons teach, written out as a C++ file for g++.

    generate_programs.py <seed> <count>   writes the file to standard output

Each program is a function of CompiledPrograms.h's shape: the program's text word for word
over the same variables as the interpreter's run (A, B, X, Y in; I, D, Done beside them),
then Show for every variable in scope at its last line. The text itself is kept beside it
for the interpreter, and ends in a line of its own, "Done = 1;", where both runs are
compared. The same seed gives the same file.

What the programs stay clear of, so that C++ defines what they do or says it does not:
- no variable changes and is read in one expression (++ and assignments are statements);
- no operator of two literals alone, and no maths function of literals alone: g++ would
  work those out while compiling, with its own arithmetic and without its checks;
- loops count to a small bound and only a for loop continues.
Signed overflow, division by zero and numbers converted to a type they do not fit are left
in: the interpreter must stop there, and the compiled code trap (DifferentialRun.cpp).
"""
import random
import re
import sys

NUMERIC = ("int", "long", "double", "ld", "bool")
MATH1 = ("sin", "cos", "tan", "asin", "acos", "atan", "sqrt", "exp", "log", "log10", "fabs",
         "floor", "ceil", "round", "trunc")
MATH2 = ("pow", "atan2", "fmod", "hypot")
COLORS = ("clBlack", "clMaroon", "clGreen", "clRed", "clLime", "clBlue", "clWhite", "clNavy",
          "clYellow", "clSilver")
DECLARED = {"int": "int", "double": "double", "bool": "bool", "color": "TColor",
            "string": "String"}
NAMES = ("a", "b", "c", "k", "n", "m", "x1", "y1", "t", "s", "úhel", "délka", "krok", "hodnota")


class Expr:
    def __init__(self, text, variable):
        self.text = text
        self.variable = variable  # whether a variable takes part

    def operand(self):
        """The text as an operand of an operator: in parentheses unless a name, a number or a
        call. (A call in parentheses before * or - would read as a cast: (int(x)) * y.)"""
        if re.fullmatch(r"[\w.']+", self.text) or self.is_call():
            return self.text
        return f"({self.text})"

    def is_call(self):
        start = re.match(r"[\w:]+\(", self.text)
        if not start:
            return False
        depth = 0
        for i in range(start.end() - 1, len(self.text)):
            depth += {"(": 1, ")": -1}.get(self.text[i], 0)
            if depth == 0:
                return i == len(self.text) - 1
        return False


class Generator:
    def __init__(self, rng):
        self.rng = rng
        self.scopes = [[("A", "int", False), ("B", "int", False), ("X", "double", False),
                        ("Y", "double", False), ("I", "int", False), ("D", "double", False)]]
        self.loop = 0  # for loops around the statement being written
        self.breakable = 0  # loops of any kind around it
        self.counter = 0
        self.statements = 0
        self.canvas = False

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, items):
        return self.rng.choice(items)

    # the variables
    def visible(self, kind, writable=False):
        seen = {}
        for scope in self.scopes:
            for name, t, const in scope:
                seen[name] = (t, const)
        return [n for n, (t, const) in seen.items()
                if t == kind and not (writable and const)]

    def fresh(self):
        self.counter += 1
        base = self.pick(NAMES)
        return f"{base}{self.counter}"

    def variable(self, kind):
        names = self.visible(kind)
        if not names:
            return None
        name = self.pick(names)
        # a constant may be one that g++ works out while compiling
        return Expr(name, not any(n == name and const for scope in self.scopes
                                  for n, _, const in scope))

    # expressions, each of exactly the C++ type asked for
    def literal(self, kind):
        rng = self.rng
        if kind == "int":
            return str(self.pick([0, 1, 2, 3, 5, 7, 10, 12, 45, 90, 100, 180, 360, 1000,
                                  rng.randint(0, 400), 46341, 65536, 2147483647, "0x1F",
                                  "1'000", "0", "07"]))
        if kind == "double":
            return self.pick(["0.5", "1.5", "2.0", "0.1", "3.14159", "100.0", "1e-3", "2.5",
                              "0.0", "1e10", "180.0", "-0.0", f"{rng.uniform(0, 50):.3f}",
                              "4.35", "1e308", "0.7", "1'000.5", ".5", "5.", "2e-310",
                              "0.30000000000000004", "9007199254740993.0"])
        if kind == "bool":
            return self.pick(["true", "false"])
        raise ValueError(kind)

    def leaf(self, kind):
        if kind in ("long", "ld"):
            found = self.variable(kind)
            if found and self.chance(0.7):
                return found
            if kind == "long":
                return Expr(f"Round({self.number(1).text})", True)
            return Expr(f"{self.pick(['Sin', 'Cos'])}({self.number(1).text})", True)
        found = self.variable(kind)
        if found and self.chance(0.7):
            return found
        return Expr(self.literal(kind), False)

    def with_variable(self, kind, depth):
        for _ in range(4):
            e = self.expr(kind, depth)
            if e.variable:
                return e
        found = self.variable(kind)
        if found:
            return found
        fallback = {"int": "A", "bool": "A > B", "double": "X", "long": "Round(X)", "ld": "Sin(X)"}
        return Expr(fallback[kind], True)

    def number(self, depth, kinds=("int", "double", "int", "double", "long", "ld", "bool")):
        return self.expr(self.pick(kinds), depth)

    def binary(self, kind, depth, operators):
        op = self.pick(operators)
        left = self.expr(kind, depth - 1)
        right = self.expr(kind, depth - 1)
        if op in ("/", "%") and kind in ("int", "long") and self.chance(0.85):
            # mostly a divisor that is not zero, or most programs would stop there
            right = Expr(self.pick(["2", "3", "7", "10", "-4", "360"]), False)
            if not left.variable:
                left = self.with_variable(kind, depth - 1)
        if not left.variable and not right.variable:
            right = self.with_variable(kind, depth - 1)
        left, right = self.no_zero_beside_negation(op, left, right, kind, depth)
        return Expr(f"{left.operand()} {op} {right.operand()}", True)

    def no_zero_beside_negation(self, op, left, right, kind, depth):
        """g++ 12 folds 0 + (-x) into -x, which for x = +0 is -0 where IEEE's sum is +0."""
        zeros = ("0", "0.0", "-0.0", "false")
        if op in ("+", "-"):
            if left.text in zeros and right.text.startswith("-"):
                left = self.with_variable(kind, depth - 1)
            if right.text in zeros and left.text.startswith("-"):
                right = self.with_variable(kind, depth - 1)
        return left, right

    def mixed(self, kind, depth):
        """kind op another type that the usual conversions bring to kind."""
        lower = {"ld": ("double", "int", "long"), "double": ("int", "long", "bool"),
                 "long": ("int", "bool"), "int": ("bool",)}[kind]
        op = self.pick(["+", "-", "*", "/"])
        if op == "/" and kind in ("int", "long") and self.chance(0.8):
            op = self.pick(["+", "-", "*"])  # a divisor of bool or int is often zero
        wide = self.with_variable(kind, depth - 1)
        narrow = self.expr(self.pick(lower), depth - 1)
        if narrow.text in ("0", "false") and wide.text.startswith("-"):
            narrow = Expr("B", True)  # g++'s folding of 0 + (-x), as in binary
        if self.chance(0.5):
            return Expr(f"{wide.operand()} {op} {narrow.operand()}", True)
        return Expr(f"{narrow.operand()} {op} {wide.operand()}", True)

    def math(self, kind, depth):
        std = "std::" if self.chance(0.4) else ""
        argument = "ld" if kind == "ld" else self.pick(["double", "double", "int"])
        if self.chance(0.25):
            a = self.with_variable(argument, depth - 1)
            b = self.expr(self.pick(["double", "int"]), depth - 1)
            return Expr(f"{std}{self.pick(MATH2)}({a.text}, {b.text})", True)
        a = self.with_variable(argument, depth - 1)
        return Expr(f"{std}{self.pick(MATH1)}({a.text})", True)

    def expr(self, kind, depth):
        if depth <= 0 or self.chance(0.25):
            return self.leaf(kind)
        rng = self.rng
        choice = rng.random()
        if kind == "bool":
            if choice < 0.5:
                a, b = self.number(depth - 1), self.number(depth - 1)
                if not a.variable and not b.variable:
                    b = self.with_variable("int", depth - 1)
                op = self.pick(["<", "<=", ">", ">=", "==", "!="])
                return Expr(f"{a.operand()} {op} {b.operand()}", True)
            if choice < 0.56:
                a, b = self.number(depth - 1), self.number(depth - 1)
                if not a.variable and not b.variable:
                    b = self.with_variable("int", depth - 1)
                return Expr(f"{a.operand()} not_eq {b.operand()}", True)
            if choice < 0.75:
                op = self.pick(["&&", "||", "and", "or"])
                return self.binary("bool", depth, [op])
            if choice < 0.9:
                e = self.expr("bool", depth - 1)
                return Expr(f"!({e.text})", e.variable)
            e = self.with_variable("bool", depth - 1)
            return Expr(f"({e.text})", True)
        if kind == "int":
            if choice < 0.35:
                return self.binary("int", depth, ["+", "-", "*", "/", "%", "+", "-"])
            if choice < 0.45:
                e = self.with_variable(self.pick(["double", "ld", "long"]), depth - 1)
                cast = self.pick(["(int)({})", "static_cast<int>({})", "int({})"])
                return Expr(cast.format(e.text), True)
            if choice < 0.55:
                e = self.expr("int", depth - 1)
                return Expr(f"-{e.operand()}" if not e.text.startswith("-") else f"-({e.text})",
                            e.variable)
            if choice < 0.62:
                c = self.expr("bool", depth - 1)
                a, b = self.expr("int", depth - 1), self.expr("int", depth - 1)
                return Expr(f"({c.text} ? {a.text} : {b.text})", True)
            if choice < 0.7:
                return Expr(f"abs({self.with_variable('int', depth - 1).text})", True)
            if choice < 0.76:
                same = self.pick(["int", "int", "double"])
                a, b = self.with_variable(same, depth - 1), self.expr(same, depth - 1)
                if same == "double":
                    return Expr(f"int(std::{self.pick(['min', 'max'])}({a.text}, {b.text}))",
                                True)
                return Expr(f"std::{self.pick(['min', 'max'])}({a.text}, {b.text})", True)
            if choice < 0.8:
                return Expr(f"Image1->{self.pick(['Width', 'Height'])}()", True)
            if choice < 0.85:
                return self.mixed("int", depth)
            e = self.expr("int", depth - 1)
            return Expr(f"({e.text})", e.variable)
        if kind == "long":
            if choice < 0.3:
                return Expr(f"Round({self.number(depth - 1).text})", True)
            if choice < 0.4:
                e = self.with_variable(self.pick(["double", "ld"]), depth - 1)
                return Expr(f"{self.pick(['std::lrint', 'lrint'])}({e.text})", True)
            if choice < 0.6:
                return self.binary("long", depth, ["+", "-", "*", "/", "%"])
            if choice < 0.75:
                return self.mixed("long", depth)
            if choice < 0.85:
                return Expr(f"{self.pick(['abs', 'std::abs'])}({self.expr('long', depth - 1).text})",
                            True)
            e = self.expr("long", depth - 1)
            return Expr(f"-({e.text})", e.variable)
        if kind == "double":
            if choice < 0.3:
                return self.binary("double", depth, ["+", "-", "*", "/"])
            if choice < 0.45:
                return self.mixed("double", depth)
            if choice < 0.65:
                return self.math("double", depth)
            if choice < 0.75:
                e = self.expr(self.pick(["int", "long", "ld", "bool"]), depth - 1)
                cast = self.pick(["(double)({})", "static_cast<double>({})", "double({})"])
                return Expr(cast.format(e.text), e.variable)
            if choice < 0.8:
                return Expr(self.pick(["M_PI", "std::numbers::pi"]), False)
            if choice < 0.87:
                c = self.expr("bool", depth - 1)
                a, b = self.expr("double", depth - 1), self.expr("double", depth - 1)
                return Expr(f"({c.text} ? {a.text} : {b.text})", True)
            e = self.expr("double", depth - 1)
            return Expr(f"-({e.text})", e.variable)
        if kind == "ld":
            if choice < 0.3:
                return Expr(f"{self.pick(['Sin', 'Cos'])}({self.number(depth - 1).text})", True)
            if choice < 0.5:
                return self.mixed("ld", depth)
            if choice < 0.65:
                return self.binary("ld", depth, ["+", "-", "*", "/"])
            if choice < 0.85:
                return self.math("ld", depth)
            e = self.expr("ld", depth - 1)
            return Expr(f"-({e.text})", e.variable)
        raise ValueError(kind)

    def color(self):
        choice = self.rng.random()
        if choice < 0.4:
            return self.pick(COLORS)
        if choice < 0.6 and self.visible("color"):
            return self.pick(self.visible("color"))
        if choice < 0.85:
            parts = [self.expr("int", 1).text for _ in range(3)]
            return f"RGB({', '.join(parts)})"
        if self.canvas:
            return f"canvas->Pixel({self.coordinate()}, {self.coordinate()})"
        return "clRed"

    def text(self, depth=2):
        choice = self.rng.random()
        if depth <= 0 or choice < 0.3:
            if self.visible("string") and self.chance(0.5):
                return self.pick(self.visible("string"))
            return self.pick(['String("x = ")', 'IntToStr(A)', 'FloatToStr(X)'])
        if choice < 0.55:
            return f"IntToStr({self.expr('int', 2).text})"
        if choice < 0.75:
            return f"FloatToStr({self.expr(self.pick(['double', 'ld']), 2).text})"
        left, right = self.text(depth - 1), self.pick(['" a "', self.text(depth - 1)])
        return f"{left} + {right}"

    def coordinate(self):
        if self.chance(0.4):
            return str(self.rng.randint(-20, 440))
        e = self.with_variable("int", 2)
        return f"({e.text}) % 450"

    # statements, each as lines of text
    def statement(self, depth, top=False):
        self.statements += 1
        rng = self.rng
        choice = rng.random()
        if choice < 0.28:
            return self.declaration()
        if choice < 0.5:
            return self.assignment()
        if choice < 0.58 and depth > 0:
            return self.if_statement(depth)
        if choice < 0.66 and depth > 0:
            return self.for_loop(depth)
        if choice < 0.7 and depth > 0:
            return self.while_loop(depth)
        if choice < 0.82 and self.canvas:
            return [self.drawing()]
        if choice < 0.86 and self.loop and not top:
            return [f"if ({self.expr('bool', 2).text}) {self.pick(['break', 'continue'])};"]
        if choice < 0.88 and depth > 0:
            return self.block(depth - 1)
        return self.assignment()

    def declare(self, name, kind, const=False):
        self.scopes[-1].append((name, kind, const))

    def declaration(self):
        kind = self.pick(["int", "int", "double", "double", "bool", "auto", "auto", "color",
                          "string", "const"])
        name = self.fresh()
        if kind in ("int", "double", "bool") and self.chance(0.15):
            e = self.expr(kind, 2)  # of the very type: braces refuse narrowing
            self.declare(name, kind)
            return [f"{kind} {name}{{{e.text}}};"]
        if kind == "int" and self.canvas and self.chance(0.1):
            line = f"int {name} = canvas->Pixel({self.coordinate()}, {self.coordinate()});"
            self.declare(name, kind)
            return [line]
        if kind == "auto":
            t = self.pick(NUMERIC)
            e = self.expr(t, 3)
            self.declare(name, t)
            return [f"auto {name} = {e.text};"]
        if kind == "const":
            e = self.expr("int", 2)
            self.declare(name, "int", True)
            return [f"{self.pick(['const int', 'int const'])} {name} = {e.text};"]
        if kind == "color":
            value = self.color()
            self.declare(name, "color")
            return [f"TColor {name} = {value};"]
        if kind == "string":
            value = self.text()
            self.declare(name, "string")
            return [f"String {name} = {value};"]
        e = self.number(3)
        if self.chance(0.15):
            second = self.fresh()
            self.declare(name, kind)
            e2 = self.expr(kind, 2)
            self.declare(second, kind)
            return [f"{kind} {name} = {e.text}, {second} = {e2.text};"]
        self.declare(name, kind)
        return [f"{kind} {name} = {e.text};"]

    def assignment(self):
        kind = self.pick(["int", "int", "double", "double", "long", "ld", "bool", "color",
                          "string"])
        names = self.visible(kind, writable=True)
        if not names:
            kind = self.pick(["int", "double"])
            names = self.visible(kind, writable=True)
        target = self.pick(names)
        if kind == "color":
            return [f"{target} = {self.color()};"]
        if kind == "string":
            if self.chance(0.5):
                return [f"{target} += {self.text(1)};"]
            return [f"{target} = {self.text()};"]
        choice = self.rng.random()
        if choice < 0.15 and kind != "bool":
            return [self.pick([f"{target}++;", f"{target}--;", f"++{target};", f"--{target};"])]
        if choice < 0.4 and kind != "bool":
            ops = ["+=", "-=", "*=", "/="]
            integral = kind in ("int", "long")
            right_kind = self.pick(["int", "int", "bool", "long"] if integral else NUMERIC)
            if integral and right_kind != "bool" and self.chance(0.3):
                ops.append("%=")
            right = self.expr(right_kind, 2)
            op = self.pick(ops)
            if op == "%=":
                right = self.expr(self.pick(["int", "long"]), 2)
            if op in ("/=", "%=") and integral and self.chance(0.7):
                right = Expr(self.pick(["2", "3", "-5", "10"]), False)
            return [f"{target} {op} {right.text};"]
        if choice < 0.5:
            return self.with_increment(kind, target)
        if choice < 0.55:
            others = [n for n in self.visible(kind, writable=True) if n != target]
            if others:
                return [f"{target} = {self.pick(others)} = {self.number(2).text};"]
        return [f"{target} = {self.number(3).text};"]

    def with_increment(self, kind, target):
        """An increment inside an expression, of a variable that nothing else there names."""
        counters = [n for n in self.visible("int", writable=True) if n != target]
        if not counters:
            return [f"{target} = {self.number(3).text};"]
        counter = self.pick(counters)
        rest = self.expr(kind if kind != "bool" else "int", 2).text
        if re.search(rf"(?<![\w]){re.escape(counter)}(?![\w])", rest):
            return [f"{target} = {rest};"]
        step = self.pick([f"{counter}++", f"{counter}--", f"++{counter}", f"--{counter}"])
        return [f"{target} = {step} {self.pick(['+', '-', '*'])} ({rest});"]

    def block(self, depth):
        self.scopes.append([])
        lines = []
        for _ in range(self.rng.randint(1, 4)):
            lines += ["    " + line for line in self.statement(depth)]
        self.scopes.pop()
        return ["{"] + lines + ["}"]

    def body(self, depth):
        lines = self.block(depth)
        return lines

    def if_statement(self, depth):
        condition = self.expr(self.pick(["bool", "bool", "int", "double"]), 2).text
        lines = [f"if ({condition})"] + self.body(depth - 1)
        while self.chance(0.2):
            condition = self.expr("bool", 2).text
            lines += [f"else if ({condition})"] + self.body(depth - 1)
        if self.chance(0.5):
            lines += ["else"] + self.body(depth - 1)
        return lines

    def for_loop(self, depth):
        counter = f"i{self.counter + 1}"
        self.counter += 1
        bound = self.rng.randint(0, 6)
        self.scopes.append([(counter, "int", True)])  # the body only reads it
        self.loop += 1
        self.breakable += 1
        step = self.pick([f"{counter}++", f"++{counter}", f"{counter} += 1"])
        lines = [f"for (int {counter} = 0; {counter} < {bound}; {step})"] + self.body(depth - 1)
        self.loop -= 1
        self.breakable -= 1
        self.scopes.pop()
        return lines

    def while_loop(self, depth):
        counter = f"w{self.counter + 1}"
        self.counter += 1
        bound = self.rng.randint(0, 5)
        outer_loop = self.loop
        self.loop = 0  # a continue here would skip the counting
        self.scopes.append([(counter, "int", True)])
        if self.chance(0.5):
            lines = [f"int {counter} = 0;", f"while ({counter} < {bound})"]
            inner = self.block(depth - 1)
            lines += inner[:-1] + [f"    {counter}++;", "}"]
        else:
            lines = [f"int {counter} = 0;", "do"]
            inner = self.block(depth - 1)
            lines += inner[:-1] + [f"    {counter}++;", f"}} while ({counter} < {bound});"]
        self.scopes.pop()
        self.loop = outer_loop
        return ["{"] + ["    " + line for line in lines] + ["}"]

    def drawing(self):
        c = self.coordinate
        choice = self.rng.random()
        if choice < 0.2:
            return f"canvas->MoveTo({c()}, {c()});"
        if choice < 0.4:
            return f"canvas->LineTo({c()}, {c()});"
        if choice < 0.5:
            return f"canvas->Rectangle({c()}, {c()}, {c()}, {c()});"
        if choice < 0.65:
            return f"canvas->SetPixel({c()}, {c()}, {self.color()});"
        if choice < 0.75:
            return f"canvas->TextOut({c()}, {c()}, {self.text()});"
        member = self.pick(["Pen", "Brush", "Font"])
        return f"canvas->{member}.Color = {self.color()};"

    def program(self):
        lines = []
        if self.chance(0.7):
            lines.append("TCanvas* canvas = Image1->Canvas();")
            self.canvas = True
            self.scopes[0].append(("canvas", "canvas", True))
        for _ in range(self.rng.randint(2, 12)):
            lines += self.statement(3, top=True)
        return lines


def shown(generator):
    """The variables in scope at the last line, in the order the look inside a run lists
    them: the program's own as declared, then those from outside."""
    own = generator.scopes[0][6:]
    outside = generator.scopes[0][:6] + [("Done", "int", False)]
    return [name for name, _, _ in own + outside]


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    out = ['#include "CompiledPrograms.h"', "",
           "// NOLINTBEGIN: generated programs, written as a learner's code", ""]
    table = []
    for index in range(count):
        generator = Generator(random.Random(seed * 1_000_003 + index))
        lines = generator.program()
        source = "\n".join(lines) + "\nDone = 1;"
        names = shown(generator)
        out.append(f"static void Program{index}(CompiledRun& run) {{")
        out.append("    int A = run.inputs->A, B = run.inputs->B;")
        out.append("    double X = run.inputs->X, Y = run.inputs->Y;")
        out.append("    int I = 0, Done = 0;")
        out.append("    double D = 0;")
        out.append("    CompiledPicture* Image1 = run.Image1;")
        out.append("    (void)Image1;")
        out += ["    " + line for line in lines]
        out += [f'    Show(run, "{name}", {name});' for name in names]
        out.append("}")
        out.append("")
        table.append(f'    {{R"KG({source})KG", {generator.statements}, Program{index}}},')
    out.append('extern "C" {')
    out.append("const GeneratedProgram kGeneratedPrograms[] = {")
    out += table
    out.append("};")
    out.append(f"const int kGeneratedProgramCount = {count};")
    out.append("}")
    out.append("// NOLINTEND")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
