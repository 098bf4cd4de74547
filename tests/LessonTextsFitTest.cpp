#include "CourseFixture.h"
#include "lessons/LessonText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <tuple>

namespace {

// Where Tahoma is missing the narration box gets another sans-serif font: DejaVu Sans,
// which Debian substitutes and which is the widest, or Liberation Sans.
const QStringList kNarrationFonts = {"DejaVu Sans", "Liberation Sans"};

QPlainTextEdit* NarrationBox() {
    return static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
}

// The family at 10 points, set as the program sets the box's font.
void SetNarrationFont(const QString& family) {
    TFont font = Form1->Memo1->Font();
    font.Name = family;
    font.SetSize(10);
    Form1->Memo1->SetFont(font);
}

void ShowLessonText(const QString& name) {
    Form1->Show();
    LoadLessonText(name);
    QApplication::processEvents();
}

// The code lines (those indented with spaces) that the box breaks into more than one line.
QStringList WrappedCodeLines() {
    QTextDocument* document = NarrationBox()->document();
    QStringList wrapped;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(u' '))
            continue;
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        if (block.layout()->lineCount() > 1)
            wrapped << block.text();
    }
    return wrapped;
}

// The lesson texts that come with the program: each is UTF-8 with a byte-order mark,
// and fits the narration box at its 10-point font, which has no scroll bars.
class ShippedLessonTexts : public CourseFixture, public testing::WithParamInterface<QString> {};

TEST_P(ShippedLessonTexts, DecodeAsUtf8AndFitTheBoxWithoutScrolling) {
    const QString path = QDir(KG_LESSON_TEXTS_DIR).filePath(GetParam());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    WriteLessonFile(GetParam(), bytes);

    ShowLessonText(GetParam());
    EXPECT_GT(MemoText().size(), 200) << "a real explanation, not an empty file";
    EXPECT_EQ(NarrationBox()->verticalScrollBar()->maximum(), 0)
        << GetParam().toStdString() << " is longer than the box";
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLessonTexts, testing::ValuesIn(kLessonFiles),
                         [](const auto& paramInfo) {
                             return QString(paramInfo.param).replace('.', '_').toStdString();
                         });

// The same in each font the box may get: the whole text without scrolling, and every
// code line on one line, as the learner is to type it.
class ShippedLessonTextsInFont
    : public CourseFixture,
      public testing::WithParamInterface<std::tuple<QString, QString>> {
  protected:
    void WriteShipped(const QString& name) {
        QFile file(QDir(KG_LESSON_TEXTS_DIR).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        WriteLessonFile(name, file.readAll());
    }
};

TEST_P(ShippedLessonTextsInFont, FitTheBoxAndKeepEachCodeLineWhole) {
    const auto& [name, family] = GetParam();
    WriteShipped(name);
    SetNarrationFont(family);
    ASSERT_EQ(QFontInfo(NarrationBox()->font()).family(), family) << "the font is installed";
    ASSERT_EQ(QFontInfo(NarrationBox()->font()).pixelSize(), 13);

    ShowLessonText(name);
    EXPECT_EQ(NarrationBox()->verticalScrollBar()->maximum(), 0)
        << name.toStdString() << " is longer than the box in " << family.toStdString();
    const QStringList wrapped = WrappedCodeLines();
    EXPECT_TRUE(wrapped.isEmpty()) << "wrapped in " << family.toStdString() << ":\n"
                                   << wrapped.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FilesAndFonts, ShippedLessonTextsInFont,
                         testing::Combine(testing::ValuesIn(kLessonFiles),
                                          testing::ValuesIn(kNarrationFonts)),
                         [](const auto& paramInfo) {
                             QString name = std::get<0>(paramInfo.param);
                             QString family = std::get<1>(paramInfo.param);
                             return (name.replace('.', '_') + u'_' + family.replace(' ', '_'))
                                 .toStdString();
                         });

// The measures above must be able to fail: forty short lines do not fit, and of a
// prose line and a code line that are both wider than the box only the code line counts
// as wrapped.
class NarrationFont : public CourseFixture, public testing::WithParamInterface<QString> {};

TEST_P(NarrationFont, ATextLongerThanTheBoxNeedsScrolling) {
    WriteLessonFile("t1_1.txt", QByteArray("line\n").repeated(40));
    SetNarrationFont(GetParam());
    ShowLessonText("t1_1.txt");
    EXPECT_GT(NarrationBox()->verticalScrollBar()->maximum(), 0);
}

TEST_P(NarrationFont, ACodeLineWiderThanTheBoxIsFoundWrapped) {
    const QByteArray wide = QByteArray("canvas->LineTo(OriginX + XAxisLength + 3, OriginY); ");
    const QByteArray code = "  " + wide + wide;
    WriteLessonFile("t1_1.txt", "\xEF\xBB\xBF" "HEADING\r\n" + wide + wide + "\r\n\r\n" + code +
                                    "\r\n  short();\r\n");
    SetNarrationFont(GetParam());
    ShowLessonText("t1_1.txt");
    EXPECT_EQ(WrappedCodeLines(), QStringList{QString::fromLatin1(code)});
}

INSTANTIATE_TEST_SUITE_P(Fonts, NarrationFont, testing::ValuesIn(kNarrationFonts),
                         [](const auto& paramInfo) {
                             return QString(paramInfo.param).replace(' ', '_').toStdString();
                         });

// The same at the box's default font.
TEST_F(CourseFixture, ATextLongerThanTheNarrationBoxNeedsScrolling) {
    WriteLessonFile("t1_1.txt", QByteArray("line\n").repeated(40));
    ShowLessonText("t1_1.txt");
    EXPECT_GT(NarrationBox()->verticalScrollBar()->maximum(), 0);
}

} // namespace
