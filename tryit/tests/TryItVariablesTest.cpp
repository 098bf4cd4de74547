// The look inside the learner's run: the variables below the code at every step, equal to
// the same statements compiled here, and none while the run goes on by itself.
#include "Keyboard.h"
#include "TryItFixture.h"
#include "lessons/LessonState.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

using TryItVariables = TryItFixture;

std::vector<String> Shown() {
    return TryItForm->VariablesList->Items();
}

// The program's own lines, before those of the lesson variables.
std::vector<String> OwnLines() {
    // Cuts the list at the first lesson variable, so it relies on TickIndex leading that block. If
    // no line matches, the erase removes nothing and the whole list is returned.
    std::vector<String> own = Shown();
    const auto lesson = std::ranges::find_if(
        own, [](const String& line) { return line.startsWith("int TickIndex = "); });
    own.erase(lesson, own.end());
    return own;
}

// Takes the type and name as listed, such as "double Angle". A missing line records a failure and
// gives -1, so the calling test still goes on.
double ShownDouble(const String& declared) {
    const std::vector<String> shown = Shown();
    const auto line = std::ranges::find_if(
        shown, [&](const String& item) { return item.startsWith(declared + " = "); });
    if (line == shown.end()) {
        ADD_FAILURE() << declared.toStdString() << " is not shown";
        return -1;
    }
    const std::string digits = line->mid(declared.size() + 3).toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "1.5x"
    // would give 1.5 yet fail here.
    EXPECT_TRUE(error == std::errc{} && end == digits.data() + digits.size()) << digits;
    return value;
}

String Joined(const std::vector<String>& lines) {
    String joined;
    for (const String& line : lines)
        joined += (joined.isEmpty() ? "" : "; ") + line;
    return joined;
}

const char* const kSums = "int sum = 0;\n"
                          "for (int i = 1; i <= 3; i++)\n"
                          "    sum += i * OriginX;\n"
                          "Angle = sum / 7.0;\n";

TEST_F(TryItVariables, F8ShowsEachStepsVariablesAsTheRunHasThem) {
    Open();
    TryItForm->Editor->SetText(kSums);
    // the same statements, noting the program's own variables before each step
    std::vector<std::vector<String>> expected{{}};
    const auto line = [](const char* declared, int value) {
        return String("%1 = %2").arg(String(declared)).arg(value);
    };
    int sum = 0;
    expected.push_back({line("int sum", sum)});
    for (int i = 1; i <= 3; i++) {
        // Noted before the addition, because F8 stops ahead of the loop's body: sum is 0, OriginX,
        // then 3 * OriginX while i is 1, 2, 3.
        expected.push_back({line("int sum", sum), line("int i", i)});
        sum += i * LessonState.OriginX;
    }
    // Outside the loop i is out of scope, so sum stands alone again, now 6 * OriginX.
    expected.push_back({line("int sum", sum)});
    const double angle = sum / 7.0;

    // Six stops: one before any declaration, one after sum's, three in the loop and one before
    // Angle is assigned.
    for (std::size_t step = 0; step < expected.size(); ++step) {
        PressKeys(*TryItForm, "F8");
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(OwnLines(), expected[step]);
        EXPECT_EQ(Shown().size(), expected[step].size() + 12) << "and the lesson variables";
        EXPECT_EQ(ShownDouble("double Angle"), 0.0);
        EXPECT_EQ(TryItForm->VariablesList->AccessibleDescription(), Joined(Shown()))
            << "told to a screen reader at once";
    }
    // The seventh press runs the assignment to Angle and ends the run.
    PressKeys(*TryItForm, "F8");
    EXPECT_FALSE(Going());
    EXPECT_EQ(OwnLines(), expected.back()) << "the end's values stay";
    // Compared exactly, so the list must show enough digits to read back as the same double.
    EXPECT_EQ(ShownDouble("double Angle"), angle);
}

TEST_F(TryItVariables, NoneWhileTheRunGoesByItselfTheValuesWhereF8OrEscStopsIt) {
    Open();
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    RunToEnd("for (int i = 0; i < 100; i++) Image1->Canvas()->SetPixel(i, 1, clRed);", 30);
    ASSERT_TRUE(Going()) << Message().toStdString();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(TryItForm->VariablesList->AccessibleDescription(), "");
    PressKeys(*TryItForm, "F8");
    // Pixels are set from x = 0 upwards, one a pass, so a stop before the next SetPixel has i
    // equal to the red count: after 0, 1 and 2 are drawn, i is 3.
    const int drawn = Pixels(Canvas(), clRed);
    EXPECT_EQ(OwnLines(), std::vector<String>{String("int i = %1").arg(drawn)});
    ApplyRunPace(*TryItForm); // on by itself again
    Advance(50);
    EXPECT_TRUE(Shown().empty());
    // Unlike F8, Esc ends the run, yet the values it had reached stay listed.
    PressKeys(*TryItForm, "Esc");
    EXPECT_FALSE(Going());
    EXPECT_EQ(OwnLines(), std::vector<String>{String("int i = %1").arg(Pixels(Canvas(), clRed))});
}

} // namespace
