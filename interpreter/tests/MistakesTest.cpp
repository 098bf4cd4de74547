// A learner's typical mistakes: each is found before anything runs, with a Czech message
// that says what is wrong, at the line and column where it is.
#include "CourseVariables.h"
#include "ProgramOnCanvas.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Beside our message, what g++ 12 and clang 14 say first about the same program, written in
// a member function of the window that has the lesson variables (-Wall -Wextra): for the
// reader comparing the messages, not checked here.
struct Mistake {
    const char* program;
    int line;
    int column;
    // Expected in full, with its Czech quotation marks and the suggested name. Some messages also
    // name a line of the program, such as „(na řádku 1)“ for an earlier declaration, so adding a
    // line at the top of such a program changes this text as well as the line field.
    const char* message;
    // Starts with the compiler's own line and column, which need not agree with the two fields
    // above: for „int n = IntToStr(5);“ the interpreter points at 1:9, where the value starts, and
    // this text at 1:17. Where the compiler is silent, the text is „(nic nehlásí)“, not an empty
    // or null pointer.
    const char* gcc;
    // Has the same type as the field before it, and no test reads either of them. Two swapped
    // texts, or a comma lost between them, which would join both into one literal, compile and
    // pass unnoticed, so the order needs care when a row is added.
    const char* clang;
    // True for a text that is legal but suspicious, such as „OriginX == 50;“: it is reported and
    // can still run. The default lets the rows of plain errors leave the value out, which works
    // because the field is the last one. A new field belongs before it only if the rows that end
    // in true are changed too.
    bool warning = false;
};

const Mistake kMistakes[] = {
    // punctuation
    {"OriginX = 40\nOriginY = 228;", 1, 13, "chybí středník „;“",
     "1:13: error: expected ‘;’ before ‘OriginY’", "1:13: error: expected ';' after expression"},
    {"for (TickIndex = 0; TickIndex < 3; TickIndex++) {\n  OriginX++\n}", 2, 12,
     "chybí středník „;“", "2:12: error: expected ‘;’ before ‘}’ token",
     "2:12: error: expected ';' after expression"},
    {"for (TickIndex = 0; TickIndex < 3; TickIndex++) {\n  OriginX++;\n", 3, 1,
     "chybí „}“ k „{“ z řádku 1", "4:2: error: expected ‘}’ at end of input",
     "4:2: error: expected '}'"},
    {"OriginX = 1;\n}", 2, 1, "přebývá „}“: k ní chybí otevírací „{“",
     "3:1: error: expected declaration before ‘}’ token",
     "3:1: error: extraneous closing brace ('}')"},
    {"if (OriginX > 0 {\n}", 1, 17, "chybí „)“ před „{“",
     "1:16: error: expected ‘)’ before ‘{’ token", "1:17: error: expected ')'"},
    {"else OriginX = 1;", 1, 1, "„else“ bez „if“", "1:1: error: ‘else’ without a previous ‘if’",
     "1:1: error: expected expression"},
    {"String s = \"abc;", 1, 12, "text nemá ukončovací uvozovky",
     "1:12: warning: missing terminating \" character",
     "1:1: error: unknown type name 'String'; did you mean 'QString'?"},
    {"/* poznámka\nOriginX = 1;", 1, 1, "komentář /* nemá konec */",
     "1:1: error: unterminated comment", "1:1: error: unterminated /* comment"},
    {"String s = 'a';", 1, 12,
     "znakové literály ('a') tu nejsou podporovány; text pište do uvozovek",
     "1:12: error: conversion from ‘char’ to non-scalar type ‘String’ {aka ‘QString’} requested",
     "1:8: error: no viable conversion from 'char' to 'String' (aka 'QString')"},
    {"int n = 3000000000;", 1, 9, "číslo „3000000000“ se nevejde do typu int",
     "1:5: warning: unused variable ‘n’ [-Wunused-variable]",
     "1:5: warning: unused variable 'n' [-Wunused-variable]"},
    {"for (TickIndex = 0, OriginX = 0; TickIndex < 3; TickIndex++) {}", 1, 19,
     "čárka mezi výrazy tu není podporována; rozdělte je do příkazů se středníky", "(nic nehlásí)",
     "(nic nehlásí)"},
    {"OriginX = 5ů\nOriginY = 1;", 1, 12, "znak „ů“ stojí na místě středníku: chybí středník „;“?",
     "1:11: error: unable to find numeric literal operator ‘operator\"\"ů’",
     "1:12: error: invalid suffix 'ů' on integer constant"},
    {"OriginX = 5§  \nOriginY = 1;", 1, 12,
     "znak „§“ stojí na místě středníku: chybí středník „;“?",
     "1:11: error: extended character § is not valid in an identifier",
     "1:12: error: character <U+00A7> not allowed in an identifier"},
    {"OriginX = 5\u037E", 1, 12,
     "řecký otazník „\u037E“ vypadá jako středník, ale není jím: napište středník „;“",
     "1:11: warning: `5\u037E' is not in NFC [-Wnormalized=]",
     "1:12: error: character <U+037E> not allowed in an identifier"},
    {"OriginX\u00A0= 5;", 1, 8,
     "neviditelný znak U+00A0 (nezlomitelná mezera) tu nemá co dělat; smažte ho, nebo ho "
     "nahraďte obyčejnou mezerou",
     "1:1: error: extended character \u00A0 is not valid in an identifier",
     "1:8: warning: treating Unicode character as whitespace [-Wunicode-whitespace]"},
    {"int a = 1;\u200B\nint b = 2;", 1, 11,
     "neviditelný znak U+200B (mezera nulové šířky) tu nemá co dělat; smažte ho, nebo ho "
     "nahraďte obyčejnou mezerou",
     "1:11: error: ‘\u200B’ was not declared in this scope",
     "1:11: error: unexpected character <U+200B>"},
    // names
    {"Angel = 1;", 1, 1, "neznámý název „Angel“, myslíte „Angle“?",
     "1:1: error: ‘Angel’ was not declared in this scope; did you mean ‘Angle’?",
     "1:1: error: use of undeclared identifier 'Angel'"},
    {"// úhel v radiánech\noriginX = 5;", 2, 1, "neznámý název „originX“, myslíte „OriginX“?",
     "2:1: error: ‘originX’ was not declared in this scope; did you mean ‘OriginX’?",
     "2:1: error: use of undeclared identifier 'originX'; did you mean 'OriginX'?"},
    {"int a = OriginX + XAxisLenght;", 1, 19, "neznámý název „XAxisLenght“, myslíte „XAxisLength“?",
     "1:19: error: ‘XAxisLenght’ was not declared in this scope; did you mean ‘XAxisLength’?",
     "1:19: error: use of undeclared identifier 'XAxisLenght'; did you mean 'XAxisLength'?"},
    {"int a = zzzq;", 1, 9, "neznámý název „zzzq“",
     "1:9: error: ‘zzzq’ was not declared in this scope",
     "1:9: error: use of undeclared identifier 'zzzq'"},
    {"Int x = 5;", 1, 1, "neznámý typ „Int“, myslíte „int“?",
     "1:1: error: ‘Int’ was not declared in this scope; did you mean ‘int’?",
     "1:1: error: use of undeclared identifier 'Int'; did you mean 'int'?"},
    {"Tcanvas* canvas = Image1->Canvas();", 1, 1, "neznámý název „Tcanvas“, myslíte „TCanvas“?",
     "1:1: error: ‘Tcanvas’ was not declared in this scope; did you mean ‘TCanvas’?",
     "1:1: error: unknown type name 'Tcanvas'; did you mean 'TCanvas'?"},
    {"double v = sinus(Angle);", 1, 12, "neznámý název funkce „sinus“, myslíte „sin“?",
     "1:12: error: ‘sinus’ was not declared in this scope",
     "1:12: error: use of undeclared identifier 'sinus'"},
    {"canvas->MoveTo(1, 2);", 1, 1,
     "neznámý název „canvas“: plátno si nejdřív připravte: „TCanvas* canvas = "
     "Image1->Canvas();“",
     "1:1: error: ‘canvas’ was not declared in this scope; did you mean ‘TCanvas’?",
     "1:1: error: use of undeclared identifier 'canvas'; did you mean 'TImage1::Canvas'?"},
    {"int x = 1;\nint x = 2;", 2, 5, "„x“ je v tomto bloku už deklarováno (na řádku 1)",
     "2:5: error: redeclaration of ‘int x’", "2:5: error: redefinition of 'x'"},
    {"Angle = sin;", 1, 9, "„sin“ je funkce: volá se se závorkami, např. sin(x)",
     "1:9: error: cannot resolve overloaded function ‘sin’ based on conversion to type ‘double’",
     "1:9: error: assigning to 'double' from incompatible type '<overloaded function type>'"},
    // calls and the canvas
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Lineto(1, 2);", 2, 9,
     "neznámý člen plátna „Lineto“, myslíte „LineTo“?",
     "2:9: error: ‘class TCanvas’ has no member named ‘Lineto’; did you mean ‘LineTo’?",
     "2:9: error: no member named 'Lineto' in 'TCanvas'; did you mean 'LineTo'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->MoveTo(1);", 2, 9,
     "„MoveTo“ potřebuje 2 argumenty, ne 1",
     "2:15: error: no matching function for call to ‘TCanvas::MoveTo(int)’",
     "2:17: error: too few arguments to function call, expected 2, have 1"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(1, 2, 3);", 2, 23,
     "3. argument „TextOut“ má být text (String), ne int; číslo převeďte funkcí IntToStr nebo "
     "FloatToStr",
     "2:23: error: cannot convert ‘int’ to ‘const QString&’",
     "2:23: error: reference to type 'const QString' could not bind to an rvalue of type 'int'"},
    {"Angle = sin(1, 2);", 1, 9, "„sin“ potřebuje 1 argument, ne 2",
     "1:12: error: no matching function for call to ‘sin(int, int)’",
     "1:9: error: no matching function for call to 'sin'"},
    {"TCanvas* canvas;", 1, 10,
     "plátno musí dostat hodnotu hned v deklaraci: „TCanvas* canvas = Image1->Canvas();“",
     "1:10: warning: unused variable ‘canvas’ [-Wunused-variable]",
     "1:10: warning: unused variable 'canvas' [-Wunused-variable]"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas.MoveTo(1, 2);", 2, 8,
     "„canvas“ je ukazatel: metodu volejte přes „->“",
     "2:8: error: request for member ‘MoveTo’ in ‘canvas’, which is of pointer type ‘TCanvas*’ "
     "(maybe you meant to use ‘->’ ?)",
     "2:7: error: member reference type 'TCanvas *' is a pointer; did you mean to use '->'?"},
    {"TCanvas* canvas = Image1->Canvas;", 1, 27,
     "„Canvas“ se volá se závorkami: „Image1->Canvas()“",
     "1:27: error: cannot convert ‘TImage1::Canvas’ from type ‘TCanvas* (TImage1::)()’ to type "
     "‘TCanvas*’",
     "1:27: error: reference to non-static member function must be called; did you mean to call it "
     "with no arguments?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = clRed + 1;", 2, 27,
     "s barvou se nepočítá; barvu složíte funkcí RGB(r, g, b)", "(nic nehlásí)", "(nic nehlásí)"},
    // types
    {"String s = \"x = \" + OriginX;", 1, 19,
     "text a číslo nelze sčítat; číslo převeďte na text funkcí IntToStr nebo FloatToStr",
     "(nic nehlásí)",
     "1:19: warning: adding 'int' to a string does not append to the string [-Wstring-plus-int]"},
    {"Angle = Angle % 2;", 1, 15,
     "operátor „%“ je jen pro celá čísla; zbytek po dělení čísel double dá fmod(a, b)",
     "1:15: error: invalid operands of types ‘double’ and ‘int’ to binary ‘operator%’",
     "1:15: error: invalid operands to binary expression ('double' and 'int')"},
    {"int n = IntToStr(5);", 1, 9, "text (String) nelze použít jako int",
     "1:17: error: cannot convert ‘QString’ to ‘int’ in initialization",
     "1:5: error: no viable conversion from 'QString' to 'int'"},
    {"String s = 5;", 1, 12,
     "číslo není text (String); převeďte ho funkcí IntToStr nebo FloatToStr",
     "1:12: error: conversion from ‘int’ to non-scalar type ‘String’ {aka ‘QString’} requested",
     "1:8: error: no viable conversion from 'int' to 'String' (aka 'QString')"},
    {"String s = \"a\";\nif (s) OriginX = 1;", 2, 5,
     "podmínka musí být pravdivostní hodnota (bool) nebo číslo, ne String",
     "2:5: error: could not convert ‘s’ from ‘String’ {aka ‘QString’} to ‘bool’",
     "2:5: error: value of type 'String' (aka 'QString') is not contextually convertible to "
     "'bool'"},
    {"const int n = 5;\nn = 6;", 2, 3, "do konstanty „n“ nelze přiřadit",
     "2:3: error: assignment of read-only variable ‘n’",
     "2:3: error: cannot assign to variable 'n' with const-qualified type 'const int'"},
    {"M_PI = 3;", 1, 6, "do konstanty „M_PI“ nelze přiřadit",
     "1:1: error: lvalue required as left operand of assignment",
     "1:6: error: expression is not assignable"},
    {"M_PI++;", 1, 5, "„++“ mění jen proměnnou, ne konstantu",
     "1:1: error: lvalue required as increment operand",
     "1:5: error: expression is not assignable"},
    {"if (OriginX = 5) OriginY = 1;", 1, 13, "v podmínce je přiřazení „=“; porovnání se píše „==“",
     "1:13: warning: suggest parentheses around assignment used as truth value [-Wparentheses]",
     "1:13: warning: using the result of an assignment as a condition without parentheses "
     "[-Wparentheses]",
     true},
    {"if (OriginX > 0);\n    OriginY = 1;", 1, 17,
     "za podmínkou stojí jen středník, takže se podle ní nic neprovede; patří tam?",
     "1:17: warning: suggest braces around empty body in an ‘if’ statement [-Wempty-body]",
     "(nic nehlásí)", true},
    {"while (LessonStep = 0) {}", 1, 19, "v podmínce je přiřazení „=“; porovnání se píše „==“",
     "1:19: warning: suggest parentheses around assignment used as truth value [-Wparentheses]",
     "1:19: warning: using the result of an assignment as a condition without parentheses "
     "[-Wparentheses]",
     true},
    {"if (OriginX > 0 & OriginY > 0) OriginX = 1;", 1, 17,
     "bitový operátor „&“ tu není podporován; logické spojky se píší „&&“",
     "1:13: warning: suggest parentheses around comparison in operand of ‘&’ [-Wparentheses]",
     "(nic nehlásí)"},
    {"break;", 1, 1, "break smí stát jen v cyklu",
     "1:1: error: break statement not within loop or switch",
     "1:1: error: 'break' statement not in loop or switch statement"},
    {"return 5;", 1, 8, "program nevrací hodnotu: pište jen „return;“",
     "1:8: error: return-statement with a value, in function returning ‘void’ [-fpermissive]",
     "1:1: error: void function 'Handler' should not return a value [-Wreturn-type]"},
    {"OriginX == 50;", 1, 9, "porovnání „==“ tu nic nezmění; přiřazení se píše „=“",
     "1:9: warning: statement has no effect [-Wunused-value]",
     "1:9: warning: equality comparison result unused [-Wunused-comparison]", true},
    {"OriginX + 1;", 1, 9, "tento příkaz nic nezmění: hodnota výrazu se nikam neuloží",
     "1:9: warning: statement has no effect [-Wunused-value]",
     "1:9: warning: expression result unused [-Wunused-value]", true},
    {"If (OriginX > 0) OriginY = 1;", 1, 1,
     "neznámé slovo „If“, myslíte „if“? C++ rozlišuje malá a velká písmena.",
     "1:1: error: ‘If’ was not declared in this scope",
     "1:1: error: use of undeclared identifier 'If'"},
    {"whlie (OriginX > 0) OriginX--;", 1, 1, "neznámé slovo „whlie“, myslíte „while“?",
     "1:1: error: ‘whlie’ was not declared in this scope",
     "1:1: error: use of undeclared identifier 'whlie'"},
    {"if (OriginX > 0) {\n    OriginY = 1;\nelse\n    OriginY = 2;\n}", 3, 1,
     "„else“ bez „if“; nechybí před ním „}“, která uzavře blok z řádku 1?",
     "3:1: error: expected ‘}’ before ‘else’", "3:1: error: expected expression"},
    {"OriginX = OriginX << 1;", 1, 19,
     "bitový posun „<<“ tu není podporován; násobte nebo dělte dvěma", "(nic nehlásí)",
     "(nic nehlásí)"},
    {"int n;\nOriginX = n + 1;\nn = 2;", 2, 11,
     "proměnná „n“ se tu čte dřív, než dostala hodnotu; C++ ji nechá neurčenou (zde by měla 0)",
     "(nic nehlásí)",
     "2:11: warning: variable 'n' is uninitialized when used here [-Wuninitialized]", true},
    {"double s;\ns += Angle;", 2, 3,
     "proměnná „s“ se tu čte dřív, než dostala hodnotu; C++ ji nechá neurčenou (zde by měla 0)",
     "(nic nehlásí)", "1:8: warning: variable 's' set but not used [-Wunused-but-set-variable]",
     true},
    // what C++ refuses
    {"int const n = 5;\nn = 6;", 2, 3, "do konstanty „n“ nelze přiřadit",
     "2:3: error: assignment of read-only variable ‘n’",
     "2:3: error: cannot assign to variable 'n' with const-qualified type 'const int'"},
    {"int for = 1;", 1, 5, "„for“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí",
     "1:5: error: expected unqualified-id before ‘for’", "1:5: error: expected unqualified-id"},
    {"double true = 1;", 1, 8, "„true“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí",
     "1:8: error: expected unqualified-id before ‘true’", "1:8: error: expected unqualified-id"},
    {"int a = 1, return = 2;", 1, 12,
     "„return“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí",
     "1:12: error: expected unqualified-id before ‘return’",
     "1:12: error: expected unqualified-id"},
    {"for (int i = 0; i < 3; i++) {\n    int i = 5;\n}", 2, 9,
     "„i“ je už deklarováno v hlavičce cyklu for (na řádku 1); v jeho těle ho nelze "
     "deklarovat znovu",
     "2:9: error: redeclaration of ‘int i’", "2:9: error: redefinition of 'i'"},
    {"int k{Angle};", 1, 7,
     "v závorkách {} C++ nepřevede hodnotu typu double na int, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<int>(...)“ nebo pište „=“",
     "1:7: warning: narrowing conversion of ‘((TForm1*)this)->TForm1::Angle’ from ‘double’ to "
     "‘int’ [-Wnarrowing]",
     "1:7: error: type 'double' cannot be narrowed to 'int' in initializer list "
     "[-Wc++11-narrowing]"},
    {"bool b{5};", 1, 8,
     "v závorkách {} C++ nepřevede hodnotu typu int na bool, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<bool>(...)“ nebo pište „=“",
     "1:8: error: narrowing conversion of ‘5’ from ‘int’ to ‘bool’ [-Wnarrowing]",
     "1:8: error: constant expression evaluates to 5 which cannot be narrowed to type 'bool' "
     "[-Wc++11-narrowing]"},
    {"double d{OriginX};", 1, 10,
     "v závorkách {} C++ nepřevede hodnotu typu int na double, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<double>(...)“ nebo pište „=“",
     "1:10: warning: narrowing conversion of ‘((TForm1*)this)->TForm1::OriginX’ from ‘int’ to "
     "‘double’ [-Wnarrowing]",
     "1:10: error: non-constant-expression cannot be narrowed from type 'int' to 'double' in "
     "initializer list [-Wc++11-narrowing]"},
    {"String s = \"a\" + \"b\";", 1, 16,
     "dva texty v uvozovkách C++ nesečte (jsou to pole znaků); napište je za sebou jako jeden, "
     "„\"a\" \"b\"“, nebo začněte Stringem: „String(\"a\") + \"b\"“",
     "1:16: error: invalid operands of types ‘const char [2]’ and ‘const char [2]’ to binary "
     "‘operator+’",
     "1:16: error: invalid operands to binary expression ('const char[2]' and 'const char[2]')"},
    {"double d = 1e400;", 1, 12, "číslo „1e400“ je pro typ double příliš velké",
     "1:1: warning: floating constant exceeds range of ‘double’ [-Woverflow]",
     "1:12: warning: magnitude of floating-point constant too large for type 'double'; maximum is "
     "1.7976931348623157E+308 [-Wliteral-range]"},
    // what the language here leaves out says so
    {"void Kresli() {\n}", 1, 6, "vlastní funkce tu nejsou podporovány; pište jen příkazy",
     "1:15: error: a function-definition is not allowed here before ‘{’ token",
     "1:15: error: function definition is not allowed here"},
    {"int Secti(int a, int b) { return a + b; }", 1, 5,
     "vlastní funkce tu nejsou podporovány; pište jen příkazy",
     "1:25: error: a function-definition is not allowed here before ‘{’ token",
     "1:25: error: function definition is not allowed here"},
    {"int body[10];", 1, 9, "pole tu nejsou podporována",
     "1:5: warning: unused variable ‘body’ [-Wunused-variable]",
     "1:5: warning: unused variable 'body' [-Wunused-variable]"},
    {"int* p = &OriginX;", 1, 4,
     "ukazatele tu nejsou podporovány; jediný ukazatel je plátno (TCanvas* canvas)",
     "1:6: warning: unused variable ‘p’ [-Wunused-variable]",
     "1:6: warning: unused variable 'p' [-Wunused-variable]"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen->Color = clRed;", 2, 14,
     "„Pen“ je součást plátna, ne ukazatel: pište „canvas->Pen.Color“",
     "2:12: error: base operand of ‘->’ has non-pointer type ‘TPen’",
     "2:12: error: member reference type 'TPen' is not a pointer; did you mean to use '.'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pixels[1][2] = clRed;", 2, 9,
     "plátno tu nemá Pixels: bod nakreslí canvas->SetPixel(x, y, barva), jeho barvu vrátí "
     "canvas->Pixel(x, y)",
     "2:9: error: ‘class TCanvas’ has no member named ‘Pixels’; did you mean ‘Pixel’?",
     "2:9: error: no member named 'Pixels' in 'TCanvas'; did you mean 'Pixel'?"},
    {"int a = OriginX[2];", 1, 16, "pole tu nejsou podporována",
     "1:16: error: invalid types ‘int[int]’ for array subscript",
     "1:16: error: subscripted value is not an array, pointer, or vector"},
    {"class Bod { int x; };", 1, 1, "vlastní třídy tu nejsou podporovány", "(nic nehlásí)",
     "1:17: warning: private field 'x' is not used [-Wunused-private-field]"},
    {"switch (LessonStep) { case 1: break; }", 1, 1,
     "příkaz switch tu není podporován; použijte if a else", "(nic nehlásí)", "(nic nehlásí)"},
    {"#include \"Unit1.h\"\nOriginX = 1;", 1, 1,
     "#include tu smí vložit jen standardní hlavičku jazyka C++ (např. <cmath>) nebo hlavičku "
     "programu z lekcí (např. \"RunTime.h\"), ne „\"Unit1.h\"“",
     "1:10: fatal error: Unit1.h: No such file or directory",
     "1:10: fatal error: 'Unit1.h' file not found"},
    {"float f = 1.5;", 1, 1, "typ float tu není podporován; použijte double",
     "1:7: warning: unused variable ‘f’ [-Wunused-variable]",
     "1:7: warning: unused variable 'f' [-Wunused-variable]"},
    {"std::string s = \"a\";", 1, 1, "typ std::string tu není podporován; pro text použijte String",
     "(nic nehlásí)", "(nic nehlásí)"},
    {"std::cout << OriginX;", 1, 11,
     "operátor „<<“ tu není podporován; text se kreslí na plátno (TextOut)",
     "1:6: error: ‘cout’ is not a member of ‘std’",
     "1:6: error: no member named 'cout' in namespace 'std'"},
    // written as in another language or on paper
    {"if OriginX > 0 OriginY = 1;", 1, 4, "chybí „(“ před „OriginX“",
     "1:4: error: expected ‘(’ before ‘OriginX’", "1:4: error: expected '(' after 'if'"},
    {"for (int i = 0, i < 10, i++) {\n}", 1, 18, "chybí středník „;“",
     "1:18: error: expected ‘;’ before ‘<’ token", "1:17: error: redefinition of 'i'"},
    {"if (OriginX =< 5) OriginY = 1;", 1, 13,
     "operátor „=<“ C++ nezná; menší nebo rovno se píše „<=“",
     "1:14: error: expected primary-expression before ‘<’ token",
     "1:14: error: expected expression"},
    {"if (OriginX => 5) OriginY = 1;", 1, 13,
     "operátor „=>“ C++ nezná; větší nebo rovno se píše „>=“",
     "1:14: error: expected primary-expression before ‘>’ token",
     "1:14: error: expected expression"},
    {"double a = 0,5;", 1, 13, "desetinná čísla se v C++ píší s tečkou: „0.5“",
     "1:14: error: expected unqualified-id before numeric constant",
     "1:14: error: expected unqualified-id"},
    {"Angle = 3,14;", 1, 10, "desetinná čísla se v C++ píší s tečkou: „3.14“",
     "1:13: warning: right operand of comma operator has no effect [-Wunused-value]",
     "1:11: warning: expression result unused [-Wunused-value]"},
    {"Angle = 2x;", 1, 9,
     "„2x“ není číslo ani název (název nesmí začínat číslicí); násobení se píše hvězdičkou: „2 * "
     "x“",
     "1:9: error: unable to find numeric literal operator ‘operator\"\"x’",
     "1:10: error: invalid suffix 'x' on integer constant"},
    {"Angle = Angle^2;", 1, 14, "bitový operátor „^“ tu není podporován",
     "1:14: error: invalid operands of types ‘double’ and ‘int’ to binary ‘operator^’",
     "1:14: error: invalid operands to binary expression ('double' and 'int')"},
    {"OriginX := 5;", 1, 9, "„:=“ je přiřazení z Pascalu; v C++ se přiřazuje „=“",
     "1:10: error: expected primary-expression before ‘=’ token",
     "1:10: error: expected expression"},
    {"if (OriginX > 0) then OriginY = 1;", 1, 18,
     "„then“ C++ nezná (píše se v Pascalu); za podmínkou v závorkách rovnou následuje příkaz",
     "1:18: error: ‘then’ was not declared in this scope", "1:18: error: unknown type name 'then'"},
    {"using namespace std;", 1, 1, "using tu není podporován", "(nic nehlásí)", "(nic nehlásí)"},
    {"int main() {\n}", 1, 5, "vlastní funkce tu nejsou podporovány; pište jen příkazy",
     "1:9: warning: empty parentheses were disambiguated as a function declaration "
     "[-Wvexing-parse]",
     "1:12: error: function definition is not allowed here"},
    {"Angle = Math.Sin(1);", 1, 9, "neznámý název „Math“",
     "1:9: error: ‘Math’ was not declared in this scope",
     "1:9: error: use of undeclared identifier 'Math'; did you mean 'catch'?"},
    {"Angle = power(2, 3);", 1, 9, "neznámý název funkce „power“, myslíte „pow“?",
     "1:9: error: ‘power’ was not declared in this scope",
     "1:9: error: use of undeclared identifier 'power'"},
    {"Angle = Sqrt(2);", 1, 9, "neznámý název funkce „Sqrt“, myslíte „sqrt“?",
     "1:9: error: ‘Sqrt’ was not declared in this scope; did you mean ‘sqrt’?",
     "1:9: error: use of undeclared identifier 'Sqrt'"},
    {"Angle = pi;", 1, 9, "neznámý název „pi“; číslo π se píše „M_PI“ nebo „std::numbers::pi“",
     "1:9: error: ‘pi’ was not declared in this scope; did you mean ‘std::numbers::pi’?",
     "1:9: error: use of undeclared identifier 'pi'; did you mean 'std::numbers::pi'?"},
    {"Angle = M_Pi;", 1, 9, "neznámý název „M_Pi“, myslíte „M_PI“?",
     "1:9: error: ‘M_Pi’ was not declared in this scope; did you mean ‘M_PI’?",
     "1:9: error: use of undeclared identifier 'M_Pi'"},
    // pasted from a document: its quotes, dashes and signs
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(10, 10, „Ahoj“);", 2, 25,
     "typografické uvozovky („…“ ani “…”) C++ nezná; text se píše do rovných uvozovek: \"text\"",
     "2:25: error: extended character „ is not valid in an identifier",
     "2:25: error: unexpected character <U+201E>"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(10, 10, “Ahoj”);", 2, 25,
     "typografické uvozovky („…“ ani “…”) C++ nezná; text se píše do rovných uvozovek: \"text\"",
     "2:25: error: extended character “ is not valid in an identifier",
     "2:25: error: unexpected character <U+201C>"},
    {"OriginX = 5 − 3;", 1, 13, "znak „−“ jen vypadá jako minus; napište obyčejné „-“",
     "1:13: error: extended character − is not valid in an identifier",
     "1:13: error: unexpected character <U+2212>"},
    {"OriginX = 5 – 3;", 1, 13, "pomlčka „–“ jen vypadá jako minus; napište obyčejné „-“",
     "1:13: error: extended character – is not valid in an identifier",
     "1:13: error: unexpected character <U+2013>"},
    {"OriginX = 2 × 3;", 1, 13, "znak „×“ C++ nezná; násobí se hvězdičkou „*“",
     "1:13: error: extended character × is not valid in an identifier",
     "1:13: error: unexpected character <U+00D7>"},
    {"double úhel = 30°;", 1, 17,
     "znak „°“ C++ nezná; funkce sin a cos berou úhel v radiánech, 30° je 30 * M_PI / 180",
     "1:16: error: extended character ° is not valid in an identifier",
     "1:18: error: character <U+00B0> not allowed in an identifier"},
    {"OriginX = 1；", 1, 12, "široký středník „；“ není středník jazyka C++: napište „;“",
     "1:11: error: unable to find numeric literal operator ‘operator\"\"；’",
     "1:12: error: character <U+FF1B> not allowed in an identifier"},
    // brackets and semicolons
    {"Angle = sin(Angle)", 1, 19, "chybí středník „;“",
     "1:19: error: expected ‘;’ before ‘}’ token", "1:19: error: expected ';' after expression"},
    {"Angle = sin(Angle;", 1, 18, "chybí „)“ před „;“",
     "1:18: error: expected ‘)’ before ‘;’ token", "1:18: error: expected ')'"},
    {"Angle = sin(Angle));", 1, 19, "přebývá „)“: k ní chybí otevírací „(“",
     "1:19: error: expected ‘;’ before ‘)’ token", "1:19: error: extraneous ')' before ';'"},
    {"OriginX = 1 + 2);", 1, 16, "přebývá „)“: k ní chybí otevírací „(“",
     "1:16: error: expected ‘;’ before ‘)’ token", "1:16: error: extraneous ')' before ';'"},
    {"int i = 0;\nwhile (i < 10) { i++ }", 2, 21, "chybí středník „;“",
     "2:21: error: expected ‘;’ before ‘}’ token", "2:21: error: expected ';' after expression"},
    {"for (int i = 0; i < 10; i++ {\n}", 1, 29, "chybí „)“ před „{“",
     "1:28: error: expected ‘)’ before ‘{’ token", "1:29: error: expected ')'"},
    {"if (OriginX == 5) {\n    OriginY = 1;\n} else {\n    OriginY = 2;\n", 5, 1,
     "chybí „}“ k „{“ z řádku 3", "6:2: error: expected ‘}’ at end of input",
     "6:2: error: expected '}'"},
    {"if (OriginX > 0) {\n    OriginY = 1;\n}}", 3, 2, "přebývá „}“: k ní chybí otevírací „{“",
     "4:1: error: expected declaration before ‘}’ token",
     "4:1: error: extraneous closing brace ('}')"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->MoveTo(OriginX, OriginY)\ncanvas->LineTo(1, 2);",
     2, 33, "chybí středník „;“", "2:33: error: expected ‘;’ before ‘canvas’",
     "2:33: error: expected ';' after expression"},
    {"if (OriginX > 0)\n    OriginY = 1;\n    OriginX = 2;\nelse\n    OriginY = 2;", 4, 1,
     "„else“ bez „if“", "4:1: error: ‘else’ without a previous ‘if’",
     "3:5: warning: misleading indentation; statement is not part of the previous 'if' "
     "[-Wmisleading-indentation]"},
    {"OriginX = OriginY = ;", 1, 21, "tady chybí výraz, ale je tu „;“",
     "1:21: error: expected primary-expression before ‘;’ token",
     "1:21: error: expected expression"},
    {"while (OriginX < 10)", 1, 21, "program končí, ale za „)“ ještě chybí příkaz",
     "2:1: error: expected primary-expression before ‘}’ token", "2:1: error: expected statement"},
    // misspelt, or in the wrong case
    {"int 2x = 5;", 1, 5,
     "„2x“ není číslo ani název (název nesmí začínat číslicí); násobení se píše hvězdičkou: „2 * "
     "x“",
     "1:5: error: expected unqualified-id before numeric constant",
     "1:5: error: expected unqualified-id"},
    {"int počet = 5;\npocet = 6;", 2, 1, "neznámý název „pocet“, myslíte „počet“?",
     "2:1: error: ‘pocet’ was not declared in this scope",
     "2:1: error: use of undeclared identifier 'pocet'"},
    {"retrun;", 1, 1, "neznámé slovo „retrun“, myslíte „return“?",
     "1:1: error: ‘retrun’ was not declared in this scope",
     "1:1: error: use of undeclared identifier 'retrun'; did you mean 'return'?"},
    {"if (OriginX > 0) OriginY = 1;\nesle OriginY = 2;", 2, 1,
     "neznámé slovo „esle“, myslíte „else“?", "2:1: error: ‘esle’ was not declared in this scope",
     "2:1: error: unknown type name 'esle'"},
    {"doubel a = 1;", 1, 1, "neznámý typ „doubel“, myslíte „double“?",
     "1:1: error: ‘doubel’ was not declared in this scope; did you mean ‘double’?",
     "1:1: error: unknown type name 'doubel'; did you mean 'double'?"},
    {"TCanvas* canvas = Image1->Canvas();\nCanvas->MoveTo(1, 2);", 2, 1,
     "neznámý název „Canvas“, myslíte „canvas“?",
     "2:1: error: ‘Canvas’ was not declared in this scope; did you mean ‘canvas’?",
     "2:1: error: use of undeclared identifier 'Canvas'; did you mean 'canvas'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->moveTo(1, 2);", 2, 9,
     "neznámý člen plátna „moveTo“, myslíte „MoveTo“?",
     "2:9: error: ‘class TCanvas’ has no member named ‘moveTo’; did you mean ‘MoveTo’?",
     "2:9: error: no member named 'moveTo' in 'TCanvas'; did you mean 'MoveTo'?"},
    {"TCanvas* canvas = Image1->canvas();", 1, 27,
     "neznámý člen Image1 „canvas“, myslíte „Canvas“?",
     "1:27: error: ‘struct TImage1’ has no member named ‘canvas’; did you mean ‘Canvas’?",
     "1:27: error: no member named 'canvas' in 'TImage1'; did you mean 'Canvas'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Colour = clRed;", 2, 13,
     "u „Pen“ tu lze nastavit jen barvu: „canvas->Pen.Color“",
     "2:13: error: ‘struct TPen’ has no member named ‘Colour’; did you mean ‘Color’?",
     "2:13: error: no member named 'Colour' in 'TPen'; did you mean 'Color'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = clred;", 2, 21,
     "neznámý název „clred“, myslíte „clRed“?",
     "2:21: error: ‘clred’ was not declared in this scope; did you mean ‘clRed’?",
     "2:21: error: use of undeclared identifier 'clred'; did you mean 'clRed'?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = red;", 2, 21, "neznámý název „red“",
     "2:21: error: ‘red’ was not declared in this scope",
     "2:21: error: use of undeclared identifier 'red'"},
    // arguments and types
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->LineTo(1, 2, 3);", 2, 9,
     "„LineTo“ potřebuje 2 argumenty, ne 3",
     "2:15: error: no matching function for call to ‘TCanvas::LineTo(int, int, int)’",
     "2:22: error: too many arguments to function call, expected 2, have 3"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Rectangle(1, 2, 3);", 2, 9,
     "„Rectangle“ potřebuje 4 argumenty, ne 3",
     "2:18: error: no matching function for call to ‘TCanvas::Rectangle(int, int, int)’",
     "2:26: error: too few arguments to function call, expected 4, have 3"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->SetPixel(1, 2);", 2, 9,
     "„SetPixel“ potřebuje 3 argumenty, ne 2",
     "2:17: error: no matching function for call to ‘TCanvas::SetPixel(int, int)’",
     "2:22: error: too few arguments to function call, expected 3, have 2"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = RGB(255, 0);", 2, 21,
     "„RGB“ potřebuje 3 argumenty, ne 2",
     "2:24: error: too few arguments to function ‘constexpr TColor RGB(int, int, int)’",
     "2:21: error: no matching function for call to 'RGB'"},
    {"int r = Round(Angle, 2);", 1, 9, "„Round“ potřebuje 1 argument, ne 2",
     "1:14: error: too many arguments to function ‘int64_t Round(long double)’",
     "1:9: error: no matching function for call to 'Round'"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(1, 2, Angle);", 2, 23,
     "3. argument „TextOut“ má být text (String), ne double; číslo převeďte funkcí IntToStr nebo "
     "FloatToStr",
     "2:23: error: cannot convert ‘double’ to ‘const QString&’",
     "2:23: error: reference to type 'const QString' could not bind to an lvalue of type 'double'"},
    {"int x = \"5\";", 1, 9, "text (String) nelze použít jako int",
     "1:9: error: invalid conversion from ‘const char*’ to ‘int’ [-fpermissive]",
     "1:5: error: cannot initialize a variable of type 'int' with an lvalue of type 'const "
     "char[2]'"},
    {"String s = \"a\";\ns = s + 5;", 2, 7,
     "text a číslo nelze sčítat; číslo převeďte na text funkcí IntToStr nebo FloatToStr",
     "2:9: error: conversion from ‘int’ to ‘QChar’ is ambiguous",
     "2:9: error: conversion from 'int' to 'QChar' is ambiguous"},
    {"TCanvas canvas = Image1->Canvas();", 1, 9,
     "plátno se deklaruje jako ukazatel: „TCanvas* canvas = Image1->Canvas();“",
     "1:32: error: conversion from ‘TCanvas*’ to non-scalar type ‘TCanvas’ requested",
     "1:9: error: no viable conversion from 'TCanvas *' to 'TCanvas'"},
    {"TCanvas* canvas = Image1.Canvas();", 1, 26, "„Image1“ je ukazatel: metodu volejte přes „->“",
     "1:26: error: request for member ‘Canvas’ in ‘((TForm1*)this)->TForm1::Image1’, which is of "
     "pointer type ‘TImage1*’ (maybe you meant to use ‘->’ ?)",
     "1:25: error: member reference type 'TImage1 *' is a pointer; did you mean to use '->'?"},
    {"bool b = true;\nb++;", 2, 2, "„++“ nelze použít na hodnotu typu bool",
     "2:1: error: use of an operand of type ‘bool’ in ‘operator++’ is forbidden in C++17",
     "2:2: error: ISO C++17 does not allow incrementing expression of type bool "
     "[-Wincrement-bool]"},
    {"int x = 1;\n{\n    int x = x + 1;\n}", 3, 13,
     "proměnná „x“ se tu čte ve své vlastní deklaraci, dřív než dostala hodnotu",
     "1:5: warning: unused variable ‘x’ [-Wunused-variable]",
     "1:5: warning: unused variable 'x' [-Wunused-variable]"},
    {"String s = String(5);", 1, 12,
     "číslo není text (String); převeďte ho funkcí IntToStr nebo FloatToStr",
     "1:19: error: conversion from ‘int’ to ‘QChar’ is ambiguous",
     "1:19: error: conversion from 'int' to 'QChar' is ambiguous"},
    {"int x = x + 1;", 1, 9,
     "proměnná „x“ se tu čte ve své vlastní deklaraci, dřív než dostala hodnotu", "(nic nehlásí)",
     "1:9: warning: variable 'x' is uninitialized when used within its own initialization "
     "[-Wuninitialized]"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Brush.Color == clRed;", 2, 21,
     "porovnání „==“ tu nic nezmění; přiřazení se píše „=“",
     "2:21: warning: statement has no effect [-Wunused-value]",
     "2:21: warning: equality comparison result unused [-Wunused-comparison]", true},
    {"for (int i = 0; i < 10; i++)\n{\n    if (i = 5) break;\n}", 3, 11,
     "v podmínce je přiřazení „=“; porovnání se píše „==“",
     "3:11: warning: suggest parentheses around assignment used as truth value [-Wparentheses]",
     "3:11: warning: using the result of an assignment as a condition without parentheses "
     "[-Wparentheses]",
     true},
};

// Nothing here runs a program: the diagnostics are read straight after construction, without a
// call to RunToEnd, which is what shows that a mistake is found beforehand. Each row is compared
// on four points (whether the program may run, the text, the place and the severity), after a
// check that there is a single diagnostic to compare.
TEST(InterpreterMistakes, AreFoundBeforeTheRunWithTheirPlaceAndCzechMessage) {
    // One test goes through the whole table. A mismatch in an EXPECT is noted and the loop goes
    // on, so one run can list several wrong rows. A wrong number of diagnostics ends the test at
    // that row and leaves the later ones unchecked, so after such a failure is repaired, further
    // ones may appear.
    for (const Mistake& mistake : kMistakes) {
        // The checks below are the same source lines for every row, so a failure would not tell
        // which row it is about. The trace adds the program's text to the failure output, and it
        // lasts until the end of this pass of the loop.
        SCOPED_TRACE(mistake.program);
        // The variables bring their types as well as their names, and the expected messages rest
        // on both. Angle starts as 0.0 and is therefore a double, which makes „Angle % 2“ and „int
        // k{Angle};“ mistakes. OriginX starts as 40, an int, so „double d{OriginX};“ is a
        // narrowing. Writing 0 instead of 0.0 in CourseVariables() would break such rows.
        const ProgramOnCanvas program(mistake.program, CourseVariables());
        // Ties the severity to its effect: an error row expects false here and a warning row true.
        // „if (OriginX = 5) OriginY = 1;“ has to stay runnable although it is reported, while
        // „Angle = sin(Angle;“ must not be.
        EXPECT_EQ(program.Ok(), mistake.warning);
        // One mistake must not set off a string of follow-up messages that would hide the useful
        // one: after the unknown „then“ in „if (OriginX > 0) then OriginY = 1;“, nothing more may
        // be said about the rest of the line. It has to be an ASSERT, because front() on an empty
        // list is undefined behaviour. The 1u keeps the comparison with the unsigned size free of
        // a sign warning.
        ASSERT_EQ(program.Diagnostics().size(), 1u);
        const Diagnostic& found = program.Diagnostics().front();
        // The comparison is exact, so the encoding of this file matters: a „ saved as a straight
        // quote, or the file saved in something other than UTF-8, makes rows fail although the
        // checker hasn't changed.
        EXPECT_EQ(found.message, mistake.message);
        // The text alone would not prove the place, since several rows share one message: „chybí
        // středník „;““ is expected at 1:13, at 2:12 and at 2:21, among others.
        EXPECT_EQ(found.at.line, mistake.line);
        // Where the column points depends on the kind of mistake, and new rows should follow suit.
        // An unsuitable operator is marked at the operator: the % of „Angle = Angle % 2;“ is in
        // column 15. An argument of the wrong type is marked at the argument: the 3 of
        // „canvas->TextOut(1, 2, 3);“ is in column 23. A wrong number of arguments is marked at
        // the function's name, so „canvas->MoveTo(1);“ gives column 9.
        EXPECT_EQ(found.at.column, mistake.column);
        // Ok() above speaks for the program as a whole, this flag for the single diagnostic. The
        // two come from different places and have to agree, so both are compared with the same
        // field.
        EXPECT_EQ(found.warning, mistake.warning);
    }
}

// The column counts characters: the letters of a Czech comment before a mistake count one
// each, not their two bytes of UTF-8.
TEST(InterpreterMistakes, ColumnsCountCharactersNotBytes) {
    // The comment stands on the same line as the mistake because the column starts again at 1 on
    // each line: a Czech letter on an earlier line would not shift it and would prove nothing.
    const ProgramOnCanvas program("/* úhel */ Angel = 1;", CourseVariables());
    // Stops the test before front() if the comment or the misspelt name gave no diagnostic, or
    // more than one.
    ASSERT_EQ(program.Diagnostics().size(), 1u);
    EXPECT_EQ(program.Diagnostics().front().at.column, 12);
}

// A condition whose assignment is meant, written in parentheses as compilers ask, and the
// standard headers, which a program copied from elsewhere may start with, pass.
TEST(InterpreterMistakes, IntendedAssignmentsAndStandardHeadersPass) {
    // Both halves have a counterpart in the table: „if (OriginX = 5)“ with single parentheses gets
    // a warning, and an #include of „Unit1.h“ gets an error. Here the second pair of parentheses
    // and the standard names make the difference. Each #include needs its own \n, since a
    // directive reaches to the end of its line and would otherwise take in the code that follows.
    const ProgramOnCanvas program("#include <cmath>\n#include <numbers>\n"
                                  "if ((OriginX = 5)) OriginY = 1;",
                                  CourseVariables());
    // If a header or the condition is refused after all, the first message joins the failure
    // output and says which of them it was.
    EXPECT_TRUE(program.Ok()) << program.FirstMessage();
    // Ok() isn't enough here, because a warning leaves it true. The empty list is what shows that
    // the doubled parentheses silence the warning about the assignment.
    EXPECT_TRUE(program.Diagnostics().empty());
}

} // namespace

namespace {

// Builds the long texts of the tests below by joining copies of the piece with nothing between
// them, so a piece that needs a space or a line break has to bring it along: Repeated(" + 1", 2)
// gives „ + 1 + 1“, which can follow „OriginX = 1“ directly. With zero or a negative count the
// loop doesn't start and the result is an empty string.
std::string Repeated(const std::string& piece, int times) {
    std::ostringstream text;
    for (int i = 0; i < times; ++i)
        text << piece;
    return text.str();
}

// Texts nested or chained beyond any learner's are errors with a message, never a crash of
// the reader's recursion.
TEST(InterpreterMistakes, TextsTooDeepOrTooLongAreErrors) {
    // Two kinds of excess are tried, each in an expression and in another form. The first two rows
    // nest 300 levels of parentheses and of blocks. The last two have no nesting in their text but
    // chain 2000 operators, and since + groups from the left, every addition has the previous
    // result as its operand, so a tree built from it is as deep as the chain is long. The brackets
    // are balanced, so that excess is the reason for refusal and not a missing bracket.
    const struct {
        // A std::string, unlike the field in Mistake, because these texts are put together at run
        // time: a const char* into the result of the + would dangle once the row was initialised.
        std::string program;
        // Tells the two limits apart: the nested rows must get the message about depth and the
        // chained rows the one about length, which advises the learner to split the statement.
        const char* message;
    } limits[] = {
        {"OriginX = " + Repeated("(", 300) + "1" + Repeated(")", 300) + ";",
         "program je příliš hluboce vnořený"},
        {Repeated("{", 300) + Repeated("}", 300), "program je příliš hluboce vnořený"},
        {"OriginX = 1" + Repeated(" + 1", 2000) + ";",
         "příkaz je příliš dlouhý; rozdělte ho na víc příkazů"},
        {"OriginX" + Repeated("++", 2000) + ";",
         "příkaz je příliš dlouhý; rozdělte ho na víc příkazů"},
    };
    for (const auto& limit : limits) {
        // Coming back from this constructor is already part of the test: a reader that went one
        // call deeper for each bracket without a limit could exhaust the stack and end the whole
        // test program, with no failed check to read.
        const ProgramOnCanvas program(limit.program, CourseVariables());
        EXPECT_FALSE(program.Ok());
        // Compares the first message and not the number of them, so this test leaves open whether
        // others follow. That is looser than the table, where a second diagnostic fails the row.
        EXPECT_EQ(program.FirstMessage(), limit.message);
    }
    // The other side of the limit: 100 nested blocks are accepted and 300 are refused, so the
    // limit for blocks has to lie between them. Without this check a limit set far too low would
    // still pass the rows above. The object isn't const, unlike the others, because it is also
    // run.
    ProgramOnCanvas blocks(Repeated("{", 100) + Repeated("}", 100), CourseVariables());
    // Has to come before the run: a refused program leaves nothing to execute, and the message
    // here says why it was refused.
    ASSERT_TRUE(blocks.Ok()) << blocks.FirstMessage();
    // The blocks are empty, so finishing is all that can be seen. It shows that the depth which
    // the checker lets through is also within what the run can manage.
    EXPECT_EQ(blocks.RunToEnd(), RunState::Finished);
}

// A chain of else if reads as one level, however long: 300 of them are no deeper than one.
TEST(InterpreterMistakes, ALongElseIfChainIsNotNested) {
    // The first if, the 298 repeated ones and the last make 300 conditions. In C++ each else if is
    // an if inside the else of the one before it, so reading them by plain recursion would go 300
    // levels deep, a depth at which the test above expects blocks to be refused. Each piece ends
    // with a line break, which keeps the joined text readable as code.
    ProgramOnCanvas chain("if (OriginX == 0) OriginY = 0;\n" +
                              Repeated("else if (OriginX == 1) OriginY = 1;\n", 298) +
                              "else if (OriginX == 40) OriginY = 2;\nelse OriginY = 3;",
                          CourseVariables());
    // This is the check that the chain isn't taken for nesting. If it were, the message about
    // depth would appear in the failure output.
    ASSERT_TRUE(chain.Ok()) << chain.FirstMessage();
    // The variable read below has its final value once the run has finished, so the run comes
    // first and any other end stops the test, with the run's error as the explanation.
    ASSERT_EQ(chain.RunToEnd(), RunState::Finished) << chain.Run().Error();
    // OriginX starts at 40, so „== 0“ and the 298 times „== 1“ fail, and the last condition holds
    // and sets 2. The other outcomes would show: 0 or 1 for a wrong branch, 3 for the closing else
    // and the initial 228 if no branch ran. OriginY is one of the course variables and starts as
    // an int, which is what both the lookup by name and std::get<int> rely on.
    EXPECT_EQ(std::get<int>(*chain.Run().Predeclared("OriginY")), 2);
}

} // namespace
