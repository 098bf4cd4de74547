// The program left open for hours, on the virtual clock, with its window shown and its
// events handled every virtual second as the message loop would.
#include "CourseFixture.h"
#include "HeapInUse.h"
#include "Random.h"
#include "RowNames.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

#include <limits>

namespace {

constexpr int kMinute = 60 * 1000;
constexpr int kHour = 60 * kMinute;
// What hours of ticks may add to the heap: nothing per tick, so any leak of even a few
// bytes a tick shows many times over.
constexpr std::size_t kFlat = std::size_t{64} * 1024;

class LongRun : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        SetRandomSource([this](int) {
            ++shadeChanges_;
            return 0;
        });
        Form1->Show();
    }
    void RunFor(int milliseconds) {
        for (int run = 0; run < milliseconds; run += 1000) {
            Advance(1000);
            Application->ProcessMessages();
        }
    }
    void FinishLessons(int lessons) {
        for (int lesson = 1; lesson <= lessons; ++lesson)
            ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    }

    long shadeChanges_ = 0; // one every 20 credit-line ticks
};

TEST_F(LongRun, CreditLineTicksForThreeHoursInFlatMemory) {
    RunFor(10 * kMinute); // the fonts, glyphs and paint buffers come with the first ticks
    const long shadesBefore = shadeChanges_;
    const std::size_t heapBefore = HeapInUse();

    RunFor(3 * kHour);

    EXPECT_EQ(shadeChanges_ - shadesBefore, 3 * kHour / 100 / 20) << "a tick every 100 ms";
    EXPECT_LT(HeapInUse(), heapBefore + kFlat);
    EXPECT_GE(CreditPos, 1);
    EXPECT_LE(CreditPos, 20);
}

// Lesson 6's timer ticks on every 10 ms after its last point, until the next click.
TEST_F(LongRun, LastLessonIdlesForTwoHoursInFlatMemoryDrawingNothing) {
    FinishLessons(6);
    RunFor(10 * kMinute);
    const int stepBefore = LessonState.LessonStep;
    const std::size_t heapBefore = HeapInUse();
    const auto picture = Form1->Image1->Canvas()->Raster();
    const String text = MemoText();

    RunFor(2 * kHour);

    EXPECT_EQ(LessonState.LessonStep - stepBefore, 2 * kHour / 10) << "a tick every 10 ms";
    EXPECT_LT(HeapInUse(), heapBefore + kFlat);
    EXPECT_TRUE(Form1->Image1->Canvas()->Raster() == picture);
    EXPECT_EQ(MemoText(), text);
}

struct IdleLesson {
    const char* name;
    int lesson;
};

class StepCounterAtTheTop : public LongRun, public testing::WithParamInterface<IdleLesson> {};

// Some 2^31 ticks after its last step a lesson's counter reaches the top of its range; it
// stays there, and no early step acts again.
TEST_P(StepCounterAtTheTop, IsHeldThereAndTheLessonStaysIdle) {
    FinishLessons(GetParam().lesson);
    RunFor(20 * 1000);
    LessonState.LessonStep = std::numeric_limits<int>::max() - 3;
    const auto picture = Form1->Image1->Canvas()->Raster();
    const String text = MemoText();

    RunFor(60 * 1000); // a dozen ticks at least, at the slowest pace of 5 s

    EXPECT_EQ(LessonState.LessonStep, std::numeric_limits<int>::max());
    EXPECT_TRUE(Form1->Image1->Canvas()->Raster() == picture);
    EXPECT_EQ(MemoText(), text);
    EXPECT_TRUE(reports_.empty());
}

// Lesson 2 stops its timer at its end, so it never idles.
INSTANTIATE_TEST_SUITE_P(Lessons, StepCounterAtTheTop,
                         testing::Values(IdleLesson{"lesson_1", 1}, IdleLesson{"lesson_3", 3},
                                         IdleLesson{"lesson_4", 4}, IdleLesson{"lesson_5", 5},
                                         IdleLesson{"lesson_6", 6}),
                         NameOfRow());

} // namespace
