#include "CourseFixture.h"
#include "lessons/LessonText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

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

    Form1->Show();
    LoadLessonText(GetParam());
    QApplication::processEvents();
    EXPECT_GT(MemoText().size(), 200) << "a real explanation, not an empty file";
    auto* edit = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0)
        << GetParam().toStdString() << " is longer than the box";
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLessonTexts, testing::ValuesIn(kLessonFiles),
                         [](const auto& paramInfo) {
                             return QString(paramInfo.param).replace('.', '_').toStdString();
                         });

// The measure above must be able to fail: forty short lines do not fit.
TEST_F(CourseFixture, ATextLongerThanTheNarrationBoxNeedsScrolling) {
    WriteLessonFile("t1_1.txt", QByteArray("line\n").repeated(40));
    Form1->Show();
    LoadLessonText("t1_1.txt");
    QApplication::processEvents();
    auto* edit = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
}

} // namespace
