/*
 * Checks how an error becomes a report: its message gets a closing period, the title comes from
 * the program's path, and both go to a reporter. Tables of cases cover the two text functions.
 * Dispatch is tested on the whole program with a reporter that only records, and the message box
 * reporter with real Qt boxes, which the test has to close and delete itself.
 */
#include "ErrorReport.h"

#include "CourseFixture.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char16_t* message;
    const char16_t* shown;
};

class ErrorReportText_ : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorReportText_, AddsAPeriodOnlyAfterCharactersAboveThePeriod) {
    EXPECT_EQ(ErrorReportText(QString::fromUtf16(GetParam().message)),
              QString::fromUtf16(GetParam().shown));
}

// The code of the last character decides: '/' (0x2F) lies just above the period (0x2E) and gets
// one added, while '-' (0x2D), the comma, the exclamation mark, the quote and the space lie below
// it and do not. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorReportText_,
    testing::Values(TextCase{u"", u""},
                    TextCase{u"Not enough timers available", u"Not enough timers available."},
                    TextCase{u"ends with a period.", u"ends with a period."},
                    TextCase{u"Pozor!", u"Pozor!"}, TextCase{u"a,", u"a,"}, TextCase{u"a-", u"a-"},
                    TextCase{u"trailing space ", u"trailing space "},
                    TextCase{u"slash/", u"slash/."}, TextCase{u"digit 0", u"digit 0."},
                    TextCase{u"Soubor nebo adresář neexistuje", u"Soubor nebo adresář neexistuje."},
                    TextCase{u"quote\"", u"quote\""}));

struct TitleCase {
    const char* programPath;
    const char* title;
};

class ApplicationTitle_ : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle_, IsTheFileNameUpToItsFirstDotWithTheRestInLowerCase) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().programPath)),
              QString::fromUtf8(GetParam().title));
}

// Dots in directory names do not count, so dir.d leaves Program whole, while .hidden has nothing
// before its first dot and gives an empty title. The first letter keeps its case:
// KRESLENI.GRAFU.EXE becomes Kresleni, but kresleni-grafu is not capitalised.
INSTANTIATE_TEST_SUITE_P(Programs, ApplicationTitle_,
                         testing::Values(TitleCase{"/usr/bin/kresleni-grafu", "kresleni-grafu"},
                                         TitleCase{"Kresleni-Grafu", "Kresleni-grafu"},
                                         TitleCase{"./build/KRESLENI.GRAFU.EXE", "Kresleni"},
                                         TitleCase{"C:/Apps/Grafy.exe", "Grafy"},
                                         TitleCase{"/opt/x/.hidden", ""},
                                         TitleCase{"/opt/ÚLOHA", "Úloha"},
                                         TitleCase{"/opt/dir.d/Program", "Program"}));

class Dispatch : public CourseFixture {};

TEST_F(Dispatch, AnErrorEscapingAHandlerIsReportedWithTitleAndPeriod) {
    Application->Dispatch([] { throw EOutOfResources("Not enough timers available"); });
    // The size is asserted, not just expected, because the lines below index the first report.
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].title, QStringLiteral("kresleni-grafu"));
    EXPECT_EQ(reports_[0].text, QStringLiteral("Not enough timers available."));
}

TEST_F(Dispatch, AHandlerThatSucceedsReportsNothing) {
    bool ran = false;
    Application->Dispatch([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(reports_.empty());
}

} // namespace

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box that is closed but not yet deleted can still be among the top-level widgets, so the
// visibility check leaves it out.
std::vector<QMessageBox*> OpenBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

void CloseAndDelete(QMessageBox* box) {
    box->button(QMessageBox::Ok)->click();
    // Deferred deletions wait for an event loop, and none runs in this test, so they are delivered
    // by hand. Callers must not use the box afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBoxReporter_, ShowsOneModalErrorBoxAndSendsFurtherReportsToStandardError) {
    MessageBoxReporter reporter;
    testing::internal::CaptureStderr();
    reporter.Report("Kresleni-grafu", "first.");
    reporter.Report("Kresleni-grafu", "second.");
    const std::string stderrText = testing::internal::GetCapturedStderr();

    const auto boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox* box = boxes.front();
    EXPECT_EQ(box->text(), QStringLiteral("first."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Kresleni-grafu"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_NE(stderrText.find("second."), std::string::npos);

    CloseAndDelete(box);
    EXPECT_FALSE(reporter.BoxOpen());
    EXPECT_TRUE(OpenBoxes().empty());

    // With the first box closed, a report must open a box again instead of going to standard
    // error.
    reporter.Report("Kresleni-grafu", "third.");
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(OpenBoxes().front()->text(), QStringLiteral("third."));
    CloseAndDelete(OpenBoxes().front());
}

} // namespace
