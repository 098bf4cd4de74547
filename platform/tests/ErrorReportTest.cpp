/*
 * Checks how an error becomes a report that a user reads: its wording, its title, its way out of a
 * failing handler and the message box that shows it. The first two suites are tables for the text
 * and title functions. The Dispatch tests throw from handlers run by the application and read what
 * the host collected in reports. The ErrorBox tests use a real MessageBoxReporter, whose boxes
 * stay open while the test goes on, so each test answers them or lets the reporter close them
 * before it ends.
 */
#include "ErrorReport.h"

#include "ApplicationOnVirtualClock.h"
#include "Exceptions.h"
#include "Printers.h"
#include "ReportBoxes.h"
#include "RowNames.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

struct TextCase {
    const char* name;
    const char16_t* message;
    const char16_t* shown;
};

class ReportText : public testing::TestWithParam<TextCase> {};

// The rule compares the last character's code with that of the period, 0x2E. The exclamation mark
// (0x21), comma (0x2C) and hyphen (0x2D) lie below it and get nothing, while the slash (0x2F),
// digits and letters lie above it and get a period. An empty message stays empty.
TEST_P(ReportText, AddsAPeriodOnlyAfterCharactersAboveThePeriod) {
    EXPECT_EQ(ErrorReportText(QString::fromUtf16(GetParam().message)),
              QString::fromUtf16(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReportText,
    testing::Values(
        TextCase{"empty", u"", u""},
        TextCase{"letter", u"Not enough timers available", u"Not enough timers available."},
        TextCase{"period", u"ends with a period.", u"ends with a period."},
        TextCase{"exclamation_mark", u"Pozor!", u"Pozor!"}, TextCase{"comma", u"a,", u"a,"},
        TextCase{"hyphen", u"a-", u"a-"}, TextCase{"space", u"trailing space ", u"trailing space "},
        TextCase{"slash", u"slash/", u"slash/."}, TextCase{"digit", u"digit 0", u"digit 0."},
        TextCase{"czech_letter", u"Soubor nebo adresář neexistuje",
                 u"Soubor nebo adresář neexistuje."},
        TextCase{"quote", u"quote\"", u"quote\""}),
    NameOfRow());

struct TitleCase {
    const char* name;
    const char* programPath;
    const char* title;
};

class ReportTitle : public testing::TestWithParam<TitleCase> {};

// The folder goes first and the cut at the dot comes after it; the other way round,
// "/opt/dir.d/Program" would be cut within the folder's name. The first letter keeps its case, so
// "kresleni-grafu" is not capitalised, and a name that starts with a dot leaves an empty title.
TEST_P(ReportTitle, IsTheProgramFileNameUpToItsFirstDotWithTheRestInLowerCase) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().programPath)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ReportTitle,
    testing::Values(TitleCase{"program_in_a_folder", "/usr/bin/kresleni-grafu", "kresleni-grafu"},
                    TitleCase{"first_letter_kept", "Kresleni-Grafu", "Kresleni-grafu"},
                    TitleCase{"cut_at_the_first_dot", "./build/KRESLENI.GRAFU.EXE", "Kresleni"},
                    TitleCase{"windows_path", "C:/Apps/Grafy.exe", "Grafy"},
                    TitleCase{"dot_first", "/opt/x/.hidden", ""},
                    TitleCase{"czech_letters", "/opt/ÚLOHA", "Úloha"},
                    TitleCase{"dot_in_the_folder", "/opt/dir.d/Program", "Program"}),
    NameOfRow());

class Dispatch : public testing::Test {
  protected:
    ApplicationOnVirtualClock host;
    // Refers into host, which therefore has to be declared before it.
    std::vector<ShownReport>& reports = host.reports;
    TApplication& application = host.Application();
};

TEST_F(Dispatch, AnErrorEscapingAHandlerIsReportedWithTitleAndPeriod) {
    // Dispatch has to catch the exception itself: one that came through would fail this test
    // before the checks.
    application.Dispatch([] { throw EOutOfResources("Not enough timers available"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, QStringLiteral("kresleni-grafu"));
    EXPECT_EQ(reports[0].text, QStringLiteral("Not enough timers available."));
}

// An error of any kind that escapes a handler, and the text of its report.
struct EscapingError {
    const char* name;
    std::function<void()> handler;
    const char16_t* shown;
};

// Takes the parameter through WithParamInterface because Dispatch is already a testing::Test;
// TestWithParam would bring in a second one.
class DispatchedError : public Dispatch, public testing::WithParamInterface<EscapingError> {};

TEST_P(DispatchedError, IsReportedUnderTheProgramsTitle) {
    application.Dispatch(GetParam().handler);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, QStringLiteral("kresleni-grafu"));
    EXPECT_EQ(reports[0].text, QString::fromUtf16(GetParam().shown));
}

// The expected text for the two allocation errors is fixed, because their what() differs between
// standard libraries. bad_array_new_length derives from bad_alloc, so a handler for the base
// catches both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DispatchedError,
    testing::Values(
        EscapingError{"ours_with_its_message",
                      [] { throw EFOpenError("Cannot open file \"/tmp/t1_1.txt\". Not found"); },
                      u"Cannot open file \"/tmp/t1_1.txt\". Not found."},
        EscapingError{"standard_library_error_with_its_text_in_utf8",
                      [] { throw std::runtime_error("Chyba při výpočtu"); }, u"Chyba při výpočtu."},
        EscapingError{"standard_library_error_ending_with_a_period",
                      [] { throw std::invalid_argument("stoi: no conversion."); },
                      u"stoi: no conversion."},
        EscapingError{"out_of_memory", [] { throw std::bad_alloc(); }, u"Out of memory."},
        EscapingError{"array_too_long_to_allocate", [] { throw std::bad_array_new_length(); },
                      u"Out of memory."}),
    NameOfRow());

TEST_F(Dispatch, AHandlerThatSucceedsReportsNothing) {
    // Without this flag the test would also pass if Dispatch never ran the handler.
    bool ran = false;
    application.Dispatch([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(reports.empty());
}

TEST(ErrorBox, ShowsOneModalErrorBoxAndSendsFurtherReportsToStandardError) {
    MessageBoxReporter reporter;
    testing::internal::CaptureStderr();
    reporter.Report("Kresleni-grafu", "first.");
    // Report returns while its box is still open, so this second report arrives during the first.
    // It must neither open another box nor change the text of the open one.
    reporter.Report("Kresleni-grafu", "second.");
    const std::string stderrText = testing::internal::GetCapturedStderr();

    const auto boxes = VisibleReportBoxes();
    // Asserted and not merely expected, because front() of an empty list is undefined.
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox* box = boxes.front();
    EXPECT_EQ(box->text(), QStringLiteral("first."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Kresleni-grafu"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_NE(stderrText.find("second."), std::string::npos);

    AnswerReportBoxes();
    EXPECT_FALSE(reporter.Showing());
    EXPECT_TRUE(VisibleReportBoxes().empty());

    // Once the box has been answered the reporter is free again, so this report gets a box and
    // does not go to standard error.
    reporter.Report("Kresleni-grafu", "third.");
    ASSERT_EQ(VisibleReportBoxes().size(), 1u);
    EXPECT_EQ(VisibleReportBoxes().front()->text(), QStringLiteral("third."));
    AnswerReportBoxes();
}

TEST(ErrorBox, ABoxStillOpenWhenItsReporterGoesIsClosedWithIt) {
    {
        // The inner scope ends the reporter's life before the check, with its box unanswered.
        MessageBoxReporter reporter;
        reporter.Report("Kresleni-grafu", "left open.");
        ASSERT_EQ(VisibleReportBoxes().size(), 1u);
    }
    EXPECT_TRUE(VisibleReportBoxes().empty());
}

// A tick may fail while the picture's menu is open: the box must not wait behind the menu,
// which would keep the mouse and the keyboard to itself.
TEST(ErrorBox, ClosesAnOpenPopupMenuSoThatTheBoxGetsTheInput) {
    QWidget window;
    window.show();
    QMenu menu(&window);
    menu.addAction("Uložit obrázek…");
    // popup() returns at once, where exec() would wait for the menu to close and the report could
    // not be made.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    // Makes sure that the menu really holds the input first; otherwise the checks after the report
    // would prove nothing.
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);

    MessageBoxReporter reporter;
    reporter.Report("Kresleni-grafu", "Cannot open file.");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(VisibleReportBoxes().size(), 1u);
    AnswerReportBoxes();
}

} // namespace
