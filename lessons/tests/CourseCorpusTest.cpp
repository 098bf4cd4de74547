// The lessons' own code as the corpus: every snippet of the lesson texts, put together in the
// order and places that the snippets test gives them, run through the interpreter, draws
// the course's picture pixel for pixel.
#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "Image.h"
#include "Interpreter.h"
#include "NumberFormat.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The snippets test's text with each include of a snippet replaced by the snippet.
std::string WithSnippets(const std::string& code) {
    const std::regex include(R"re(^\s*#include\s+"([^"]+\.inc)"\s*$)re");
    std::istringstream lines(code);
    std::ostringstream program;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, include))
            program << FileText(std::string(KG_SNIPPETS_DIR) + "/" + match[1].str());
        else
            program << line << '\n';
    }
    return program.str();
}

// What the snippets test puts at file scope, before its own code: the module's headers and
// variables as the texts declare them.
std::string ModuleLevel(const std::string& test) {
    std::istringstream lines(test.substr(0, test.find("namespace {")));
    std::ostringstream includes;
    for (std::string line; std::getline(lines, line);)
        if (line.find(".inc\"") != std::string::npos)
            includes << line << '\n';
    return WithSnippets(includes.str());
}

// The body of one of the snippets test's handlers, `void <name>() { ... }`, in a block.
std::string Handler(const std::string& test, const std::string& name) {
    const std::size_t start = test.find('{', test.find("void " + name + "()")) + 1;
    std::size_t end = start;
    for (int depth = 1; depth > 0 && end < test.size(); ++end)
        depth += test[end] == '{' ? 1 : test[end] == '}' ? -1 : 0;
    return "{\n" + WithSnippets(test.substr(start, end - 1 - start)) + "}\n";
}

// The course as the snippets test types and runs it: the module's declarations, FormCreate,
// then each lesson's handler for the lesson's ticks, the step counter set back to 0 before
// a lesson as the button does.
std::string TypedCourse() {
    const std::string test = FileText(KG_SNIPPETS_TEST);
    std::ostringstream program;
    program << ModuleLevel(test) << Handler(test, "FormCreate");
    const std::pair<const char*, int> lessons[] = {{"Timer2Timer", 4},
                                                   {"Timer3Timer", 2},
                                                   {"Timer4Timer", 2},
                                                   {"Timer5Timer", 360},
                                                   {"Timer6Timer", 360}};
    for (const auto& [handler, ticks] : lessons)
        program << "LessonStep = 0;\nfor (int tick = 1; tick <= " << ticks << "; ++tick)\n"
                << Handler(test, handler);
    return program.str();
}

// The lesson variables as the window's creation leaves them.
std::vector<PredeclaredVariable> StartValues() {
    const TLessonState& s = LessonState;
    return {{"TickIndex", s.TickIndex},
            {"OriginX", s.OriginX},
            {"OriginY", s.OriginY},
            {"TimerInterval", s.TimerInterval},
            {"LessonNumber", s.LessonNumber},
            {"LessonStep", s.LessonStep},
            {"XAxisLength", s.XAxisLength},
            {"XTickStep", s.XTickStep},
            {"YAxisRange", s.YAxisRange},
            {"YTickStep", s.YTickStep},
            {"Angle", s.Angle},
            {"CurveValue", s.CurveValue}};
}

class InterpretedCourse : public CourseFixture {};

TEST_F(InterpretedCourse, TheSnippetsInTheirOrderDrawWhatTheCourseDraws) {
    const std::vector<PredeclaredVariable> variables = StartValues();
    FormatSettings.DecimalSeparator = ',';
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, ShippedLessonBytes(name));
    for (int lesson = 1; lesson <= 6; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson << " did not finish";

    const std::string source = TypedCourse();
    ASSERT_NE(source.find("canvas->"), std::string::npos) << source;
    const CheckedProgram checked = CheckProgram(source, {variables, kSurfaceWidth, kSurfaceHeight});
    ASSERT_TRUE(checked.Ok()) << checked.diagnostics.back().at.line << ":"
                              << checked.diagnostics.back().message << "\n"
                              << source;
    EXPECT_TRUE(checked.diagnostics.empty());
    // What lesson 1 leaves: white inside a black frame.
    TBitmap picture(kSurfaceWidth, kSurfaceHeight);
    picture.Canvas()->Font = DefaultCanvasFont();
    picture.Canvas()->Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    Machine run(*checked.program, *picture.Canvas());
    ASSERT_EQ(run.Run(RunLimits{}.maxSteps), RunState::Finished)
        << "line " << run.Line() << ": " << run.Error();
    EXPECT_EQ(std::get<int>(*run.Predeclared("OriginY")), 228);
    EXPECT_EQ(PictureDifferences(*Form1->Image1->Picture(), picture), "");
    EXPECT_EQ(LessonState.OriginX, 40) << "the run changed the course's own variables";
}

} // namespace
