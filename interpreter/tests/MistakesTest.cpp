// A learner's typical mistakes: each is found before anything runs, with a Czech message
// that says what is wrong, at the line and column where it is.
#include "CourseVariables.h"
#include "ProgramOnCanvas.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Mistake {
    const char* program;
    int line;
    int column;
    const char* message;
    bool warning = false;
};

const Mistake kMistakes[] = {
    // punctuation
    {"OriginX = 40\nOriginY = 228;", 1, 13, "chybí středník „;“"},
    {"for (TickIndex = 0; TickIndex < 3; TickIndex++) {\n  OriginX++\n}", 2, 12,
     "chybí středník „;“"},
    {"for (TickIndex = 0; TickIndex < 3; TickIndex++) {\n  OriginX++;\n", 3, 1,
     "chybí „}“ k „{“ z řádku 1"},
    {"OriginX = 1;\n}", 2, 1, "přebývá „}“: k ní chybí otevírací „{“"},
    {"if (OriginX > 0 {\n}", 1, 17, "chybí „)“ před „{“"},
    {"else OriginX = 1;", 1, 1, "„else“ bez „if“"},
    {"String s = \"abc;", 1, 12, "text nemá ukončovací uvozovky"},
    {"/* poznámka\nOriginX = 1;", 1, 1, "komentář /* nemá konec */"},
    {"String s = 'a';", 1, 12,
     "znakové literály ('a') tu nejsou podporovány; text pište do uvozovek"},
    {"int n = 3000000000;", 1, 9, "číslo „3000000000“ se nevejde do typu int"},
    {"for (TickIndex = 0, OriginX = 0; TickIndex < 3; TickIndex++) {}", 1, 19,
     "čárka mezi výrazy tu není podporována; rozdělte je do příkazů se středníky"},
    {"OriginX = 5ů\nOriginY = 1;", 1, 12, "znak „ů“ stojí na místě středníku: chybí středník „;“?"},
    {"OriginX = 5§  \nOriginY = 1;", 1, 12,
     "znak „§“ stojí na místě středníku: chybí středník „;“?"},
    {"OriginX = 5\u037E", 1, 12,
     "řecký otazník „\u037E“ vypadá jako středník, ale není jím: napište středník „;“"},
    {"OriginX\u00A0= 5;", 1, 8,
     "neviditelný znak U+00A0 (nezlomitelná mezera) tu nemá co dělat; smažte ho, nebo ho "
     "nahraďte obyčejnou mezerou"},
    {"int a = 1;\u200B\nint b = 2;", 1, 11,
     "neviditelný znak U+200B (mezera nulové šířky) tu nemá co dělat; smažte ho, nebo ho "
     "nahraďte obyčejnou mezerou"},
    // names
    {"Angel = 1;", 1, 1, "neznámý název „Angel“, myslíte „Angle“?"},
    {"// úhel v radiánech\noriginX = 5;", 2, 1, "neznámý název „originX“, myslíte „OriginX“?"},
    {"int a = OriginX + XAxisLenght;", 1, 19,
     "neznámý název „XAxisLenght“, myslíte „XAxisLength“?"},
    {"int a = zzzq;", 1, 9, "neznámý název „zzzq“"},
    {"Int x = 5;", 1, 1, "neznámý typ „Int“, myslíte „int“?"},
    {"Tcanvas* canvas = Image1->Canvas();", 1, 1, "neznámý název „Tcanvas“, myslíte „TCanvas“?"},
    {"double v = sinus(Angle);", 1, 12, "neznámý název funkce „sinus“, myslíte „sin“?"},
    {"canvas->MoveTo(1, 2);", 1, 1,
     "neznámý název „canvas“: plátno si nejdřív připravte: „TCanvas* canvas = "
     "Image1->Canvas();“"},
    {"int x = 1;\nint x = 2;", 2, 5, "„x“ je v tomto bloku už deklarováno (na řádku 1)"},
    {"Angle = sin;", 1, 9, "„sin“ je funkce: volá se se závorkami, např. sin(x)"},
    // calls and the canvas
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Lineto(1, 2);", 2, 9,
     "neznámý člen plátna „Lineto“, myslíte „LineTo“?"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->MoveTo(1);", 2, 9,
     "„MoveTo“ potřebuje 2 argumenty, ne 1"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(1, 2, 3);", 2, 23,
     "3. argument „TextOut“ má být text (String), ne int; číslo převeďte funkcí IntToStr nebo "
     "FloatToStr"},
    {"Angle = sin(1, 2);", 1, 9, "„sin“ potřebuje 1 argument, ne 2"},
    {"TCanvas* canvas;", 1, 10,
     "plátno musí dostat hodnotu hned v deklaraci: „TCanvas* canvas = Image1->Canvas();“"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas.MoveTo(1, 2);", 2, 8,
     "„canvas“ je ukazatel: metodu volejte přes „->“"},
    {"TCanvas* canvas = Image1->Canvas;", 1, 27,
     "„Canvas“ se volá se závorkami: „Image1->Canvas()“"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = clRed + 1;", 2, 27,
     "s barvou se nepočítá; barvu složíte funkcí RGB(r, g, b)"},
    // types
    {"String s = \"x = \" + OriginX;", 1, 19,
     "text a číslo nelze sčítat; číslo převeďte na text funkcí IntToStr nebo FloatToStr"},
    {"Angle = Angle % 2;", 1, 15,
     "operátor „%“ je jen pro celá čísla; zbytek po dělení čísel double dá fmod(a, b)"},
    {"int n = IntToStr(5);", 1, 9, "text (String) nelze použít jako int"},
    {"String s = 5;", 1, 12,
     "číslo není text (String); převeďte ho funkcí IntToStr nebo FloatToStr"},
    {"String s = \"a\";\nif (s) OriginX = 1;", 2, 5,
     "podmínka musí být pravdivostní hodnota (bool) nebo číslo, ne String"},
    {"const int n = 5;\nn = 6;", 2, 3, "do konstanty „n“ nelze přiřadit"},
    {"M_PI = 3;", 1, 6, "do konstanty „M_PI“ nelze přiřadit"},
    {"M_PI++;", 1, 5, "„++“ mění jen proměnnou, ne konstantu"},
    {"if (OriginX = 5) OriginY = 1;", 1, 13, "v podmínce je přiřazení „=“; porovnání se píše „==“",
     true},
    {"if (OriginX > 0);\n    OriginY = 1;", 1, 17,
     "za podmínkou stojí jen středník, takže se podle ní nic neprovede; patří tam?", true},
    {"while (LessonStep = 0) {}", 1, 19, "v podmínce je přiřazení „=“; porovnání se píše „==“",
     true},
    {"if (OriginX > 0 & OriginY > 0) OriginX = 1;", 1, 17,
     "bitový operátor „&“ tu není podporován; logické spojky se píší „&&“"},
    {"break;", 1, 1, "break smí stát jen v cyklu"},
    {"return 5;", 1, 8, "program nevrací hodnotu: pište jen „return;“"},
    {"OriginX == 50;", 1, 9, "porovnání „==“ tu nic nezmění; přiřazení se píše „=“", true},
    {"OriginX + 1;", 1, 9, "tento příkaz nic nezmění: hodnota výrazu se nikam neuloží", true},
    {"If (OriginX > 0) OriginY = 1;", 1, 1,
     "neznámé slovo „If“, myslíte „if“? C++ rozlišuje malá a velká písmena."},
    {"whlie (OriginX > 0) OriginX--;", 1, 1, "neznámé slovo „whlie“, myslíte „while“?"},
    {"if (OriginX > 0) {\n    OriginY = 1;\nelse\n    OriginY = 2;\n}", 3, 1,
     "„else“ bez „if“; nechybí před ním „}“, která uzavře blok z řádku 1?"},
    {"OriginX = OriginX << 1;", 1, 19,
     "bitový posun „<<“ tu není podporován; násobte nebo dělte dvěma"},
    {"int n;\nOriginX = n + 1;\nn = 2;", 2, 11,
     "proměnná „n“ se tu čte dřív, než dostala hodnotu; C++ ji nechá neurčenou (zde by měla 0)",
     true},
    {"double s;\ns += Angle;", 2, 3,
     "proměnná „s“ se tu čte dřív, než dostala hodnotu; C++ ji nechá neurčenou (zde by měla 0)",
     true},
    // what C++ refuses
    {"int const n = 5;\nn = 6;", 2, 3, "do konstanty „n“ nelze přiřadit"},
    {"int for = 1;", 1, 5, "„for“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí"},
    {"double true = 1;", 1, 8,
     "„true“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí"},
    {"int a = 1, return = 2;", 1, 12,
     "„return“ je klíčové slovo jazyka C++; proměnná se tak jmenovat nesmí"},
    {"for (int i = 0; i < 3; i++) {\n    int i = 5;\n}", 2, 9,
     "„i“ je už deklarováno v hlavičce cyklu for (na řádku 1); v jeho těle ho nelze "
     "deklarovat znovu"},
    {"int k{Angle};", 1, 7,
     "v závorkách {} C++ nepřevede hodnotu typu double na int, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<int>(...)“ nebo pište „=“"},
    {"bool b{5};", 1, 8,
     "v závorkách {} C++ nepřevede hodnotu typu int na bool, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<bool>(...)“ nebo pište „=“"},
    {"double d{OriginX};", 1, 10,
     "v závorkách {} C++ nepřevede hodnotu typu int na double, protože by se mohla změnit "
     "(zúžení); převeďte ji „static_cast<double>(...)“ nebo pište „=“"},
    {"String s = \"a\" + \"b\";", 1, 16,
     "dva texty v uvozovkách C++ nesečte (jsou to pole znaků); napište je za sebou jako jeden, "
     "„\"a\" \"b\"“, nebo začněte Stringem: „String(\"a\") + \"b\"“"},
    {"double d = 1e400;", 1, 12, "číslo „1e400“ je pro typ double příliš velké"},
    // what the language here leaves out says so
    {"void Kresli() {\n}", 1, 6, "vlastní funkce tu nejsou podporovány; pište jen příkazy"},
    {"int Secti(int a, int b) { return a + b; }", 1, 5,
     "vlastní funkce tu nejsou podporovány; pište jen příkazy"},
    {"int body[10];", 1, 9, "pole tu nejsou podporována"},
    {"int* p = &OriginX;", 1, 4,
     "ukazatele tu nejsou podporovány; jediný ukazatel je plátno (TCanvas* canvas)"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pen->Color = clRed;", 2, 14,
     "„Pen“ je součást plátna, ne ukazatel: pište „canvas->Pen.Color“"},
    {"TCanvas* canvas = Image1->Canvas();\ncanvas->Pixels[1][2] = clRed;", 2, 9,
     "plátno tu nemá Pixels: bod nakreslí canvas->SetPixel(x, y, barva), jeho barvu vrátí "
     "canvas->Pixel(x, y)"},
    {"int a = OriginX[2];", 1, 16, "pole tu nejsou podporována"},
    {"class Bod { int x; };", 1, 1, "vlastní třídy tu nejsou podporovány"},
    {"switch (LessonStep) { case 1: break; }", 1, 1,
     "příkaz switch tu není podporován; použijte if a else"},
    {"#include \"Unit1.h\"\nOriginX = 1;", 1, 1,
     "#include tu smí vložit jen standardní hlavičku jazyka C++ (např. <cmath>) nebo hlavičku "
     "programu z lekcí (např. \"RunTime.h\"), ne „\"Unit1.h\"“"},
    {"float f = 1.5;", 1, 1, "typ float tu není podporován; použijte double"},
    {"std::string s = \"a\";", 1, 1,
     "typ std::string tu není podporován; pro text použijte String"},
    {"std::cout << OriginX;", 1, 11,
     "operátor „<<“ tu není podporován; text se kreslí na plátno (TextOut)"},
};

TEST(InterpreterMistakes, AreFoundBeforeTheRunWithTheirPlaceAndCzechMessage) {
    for (const Mistake& mistake : kMistakes) {
        SCOPED_TRACE(mistake.program);
        const ProgramOnCanvas program(mistake.program, CourseVariables());
        EXPECT_EQ(program.Ok(), mistake.warning);
        ASSERT_EQ(program.Diagnostics().size(), 1u);
        const Diagnostic& found = program.Diagnostics().front();
        EXPECT_EQ(found.message, mistake.message);
        EXPECT_EQ(found.at.line, mistake.line);
        EXPECT_EQ(found.at.column, mistake.column);
        EXPECT_EQ(found.warning, mistake.warning);
    }
}

// The column counts characters: the letters of a Czech comment before a mistake count one
// each, not their two bytes of UTF-8.
TEST(InterpreterMistakes, ColumnsCountCharactersNotBytes) {
    const ProgramOnCanvas program("/* úhel */ Angel = 1;", CourseVariables());
    ASSERT_EQ(program.Diagnostics().size(), 1u);
    EXPECT_EQ(program.Diagnostics().front().at.column, 12);
}

// A condition whose assignment is meant, written in parentheses as compilers ask, and the
// standard headers, which a program copied from elsewhere may start with, pass.
TEST(InterpreterMistakes, IntendedAssignmentsAndStandardHeadersPass) {
    const ProgramOnCanvas program("#include <cmath>\n#include <numbers>\n"
                                  "if ((OriginX = 5)) OriginY = 1;",
                                  CourseVariables());
    EXPECT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_TRUE(program.Diagnostics().empty());
}

} // namespace

namespace {

std::string Repeated(const std::string& piece, int times) {
    std::ostringstream text;
    for (int i = 0; i < times; ++i)
        text << piece;
    return text.str();
}

// Texts nested or chained beyond any learner's are errors with a message, never a crash of
// the reader's recursion.
TEST(InterpreterMistakes, TextsTooDeepOrTooLongAreErrors) {
    const struct {
        std::string program;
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
        const ProgramOnCanvas program(limit.program, CourseVariables());
        EXPECT_FALSE(program.Ok());
        EXPECT_EQ(program.FirstMessage(), limit.message);
    }
    ProgramOnCanvas blocks(Repeated("{", 100) + Repeated("}", 100), CourseVariables());
    ASSERT_TRUE(blocks.Ok()) << blocks.FirstMessage();
    EXPECT_EQ(blocks.RunToEnd(), RunState::Finished);
}

// A chain of else if reads as one level, however long: 300 of them are no deeper than one.
TEST(InterpreterMistakes, ALongElseIfChainIsNotNested) {
    ProgramOnCanvas chain("if (OriginX == 0) OriginY = 0;\n" +
                              Repeated("else if (OriginX == 1) OriginY = 1;\n", 298) +
                              "else if (OriginX == 40) OriginY = 2;\nelse OriginY = 3;",
                          CourseVariables());
    ASSERT_TRUE(chain.Ok()) << chain.FirstMessage();
    ASSERT_EQ(chain.RunToEnd(), RunState::Finished) << chain.Run().Error();
    EXPECT_EQ(std::get<int>(*chain.Run().Predeclared("OriginY")), 2);
}

} // namespace
