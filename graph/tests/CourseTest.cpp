#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "NumberFormat.h"
#include "lessons/LessonState.h"

#include <vector>

namespace {

// The whole course on the virtual clock, lesson by lesson, each checked against the
// picture, the narration and the button that the course must show at that moment.
class Course : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        FormatSettings.DecimalSeparator = u',';
    }
    void TearDown() override {
        FormatSettings = {};
        CourseFixture::TearDown();
    }
    // Runs the clock to `ms` after the latest click.
    void RunTo(int ms) { Advance(ms - (NowMs() - clickedAt_)); }
    void ClickNow() {
        ASSERT_TRUE(Form1->Button1->Enabled());
        Click();
        clickedAt_ = NowMs();
    }
    std::string Differences() const {
        const TBitmap* picture = Form1->Image1->Picture();
        return picture ? PictureDifferences(*picture, expected.Bitmap()) : "no picture";
    }

    void DrawAxes() {
        expected.Fill(38, 228, 402, 228, clBlack);
        expected.Fill(40, 10, 40, 446, clBlack);
    }
    void DrawXMarks() {
        for (int x = 70; x <= 400; x += 30)
            expected.Fill(x, 226, x, 229, clBlack);
    }
    void DrawXLabels() {
        for (int i = 0; i <= 12; ++i)
            expected.Text(40 + 30 * i, 233, String::number(30 * i), clWhite);
    }
    void DrawYMarks() {
        for (int y = 28; y <= 428; y += 20)
            expected.Fill(38, y, 41, y, clBlack);
    }
    void DrawYLabels(const std::vector<String>& texts) {
        for (int i = 0; i <= 20; ++i)
            expected.Text(15, 228 - (i - 10) * 20 - 8, texts[i], clWhite);
    }
    void DrawCurve(bool sine, TColor color, int fromStep = 1, int toStep = 359) {
        for (int step = fromStep; step <= toStep; ++step)
            expected.Point(40 + step, CurveRow(sine, step), color);
    }

    ExpectedPicture expected;
    int clickedAt_ = 0;
};

const std::vector<String> kCzechYLabels = {"-1",   "-0,9", "-0,8", "-0,7", "-0,6", "-0,5", "-0,4",
                                           "-0,3", "-0,2", "-0,1", "0",    "0,1",  "0,2",  "0,3",
                                           "0,4",  "0,5",  "0,6",  "0,7",  "0,8",  "0,9",  "1"};

TEST_F(Course, FromTheFirstClickToTheSeventhEveryLessonLeavesItsPicture) {
    // Lesson 1: the surface appears at the second tick, pale yellow with its name.
    ClickNow();
    RunTo(199);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr);
    RunTo(200);
    expected.Frame(kPaleYellow);
    expected.Text(20, 20, String("Image1"), kPaleYellow);
    EXPECT_EQ(Differences(), "");
    RunTo(5199);
    EXPECT_FALSE(Form1->Button1->Enabled());
    RunTo(5200);
    expected.Frame(clWhite);
    EXPECT_EQ(Differences(), "");
    EXPECT_TRUE(Form1->Button1->Enabled());

    // Lesson 2: two waiting ticks, then the x axis and the y axis.
    ClickNow();
    RunTo(10099);
    EXPECT_EQ(MemoText(), ShownTextOf("t1_1.txt"));
    EXPECT_EQ(Differences(), "");
    RunTo(10100);
    expected.Fill(38, 228, 402, 228, clBlack);
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_2.txt"));
    RunTo(15100);
    DrawAxes();
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_3.txt"));
    EXPECT_TRUE(Form1->Button1->Enabled());
    for (TTimer* timer : Form1->LessonTimers())
        EXPECT_FALSE(timer->Enabled());

    // Lesson 3: the x marks, then the x labels 0 to 360.
    ClickNow();
    RunTo(100);
    DrawXMarks();
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t3_4.txt"));
    RunTo(5099);
    EXPECT_FALSE(Form1->Button1->Enabled());
    RunTo(5100);
    DrawXLabels();
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t3_5.txt"));
    EXPECT_TRUE(Form1->Button1->Enabled());
    RunTo(30000);
    EXPECT_EQ(Differences(), "") << "idle ticks change nothing";

    // Lesson 4: the y marks, then the y labels -1 to 1.
    ClickNow();
    RunTo(100);
    DrawYMarks();
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t4_4.txt"));
    RunTo(5100);
    DrawYLabels(kCzechYLabels);
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t4_5.txt"));
    EXPECT_TRUE(Form1->Button1->Enabled());
    EXPECT_EQ(Form1->Timer4->Interval(), 200u);

    // Lesson 5: the sine in red, one point per 10 ms tick, the button back at tick 360.
    ClickNow();
    RunTo(100);
    EXPECT_EQ(MemoText(), ShownTextOf("t1_5.txt"));
    DrawCurve(true, clRed, 1, 1);
    EXPECT_EQ(Differences(), "");
    RunTo(100 + 358 * 10);
    DrawCurve(true, clRed);
    EXPECT_EQ(Differences(), "");
    RunTo(100 + 359 * 10 - 1);
    EXPECT_FALSE(Form1->Button1->Enabled());
    RunTo(100 + 359 * 10);
    EXPECT_TRUE(Form1->Button1->Enabled());
    RunTo(10000);
    EXPECT_EQ(Differences(), "");

    // Lesson 6: the cosine in blue over everything else.
    ClickNow();
    RunTo(100 + 359 * 10);
    DrawCurve(false, clBlue);
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_6.txt"));
    EXPECT_TRUE(Form1->Button1->Enabled());

    // The seventh click ends the course; the picture and the text stay.
    ClickNow();
    RunTo(60000);
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_6.txt"));
    EXPECT_FALSE(Form1->Button1->Enabled());
    EXPECT_TRUE(reports_.empty());
}

struct SamplePoint {
    int step;
    int sineY;
    int cosineY;
};

// The curves' sample points, including the steps nearest a rounding boundary.
const SamplePoint kSamples[] = {
    {1, 225, 28},    {2, 221, 28},    {7, 204, 29},    {30, 128, 55},   {45, 87, 87},
    {60, 55, 128},   {83, 29, 204},   {89, 28, 225},   {90, 28, 228},   {91, 28, 231},
    {97, 29, 252},   {120, 55, 328},  {135, 87, 369},  {150, 128, 401}, {173, 204, 427},
    {179, 225, 428}, {180, 228, 428}, {181, 231, 428}, {187, 252, 427}, {210, 328, 401},
    {225, 369, 369}, {240, 401, 328}, {263, 427, 252}, {269, 428, 231}, {270, 428, 228},
    {271, 428, 225}, {277, 427, 204}, {300, 401, 128}, {315, 369, 87},  {330, 328, 55},
    {353, 252, 29},  {358, 235, 28},  {359, 231, 28},
};

TEST_F(Course, CurvesPassThroughTheirSamplePointsAndShareOnlyTwoPixels) {
    for (int lesson = 1; lesson <= 6; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    const TCanvas* canvas = Form1->Image1->Canvas();
    for (const SamplePoint& p : kSamples) {
        SCOPED_TRACE(testing::Message() << "step " << p.step);
        EXPECT_EQ(CurveRow(true, p.step), p.sineY);
        EXPECT_EQ(CurveRow(false, p.step), p.cosineY);
        EXPECT_EQ(canvas->Pixel(40 + p.step, p.cosineY), clBlue);
        if (p.sineY != p.cosineY) {
            EXPECT_EQ(canvas->Pixel(40 + p.step, p.sineY), clRed);
        }
    }
    // Read from the picture: each curve's column holds one blue point, and one red point
    // but where the two curves meet and the cosine, drawn last, covers the sine.
    std::vector<int> redless;
    for (int step = 1; step <= 359; ++step) {
        int red = 0, blue = 0;
        for (int y = 0; y < kSurfaceHeight; ++y) {
            red += canvas->Pixel(40 + step, y) == clRed;
            blue += canvas->Pixel(40 + step, y) == clBlue;
        }
        EXPECT_EQ(blue, 1) << "step " << step;
        EXPECT_LE(red, 1) << "step " << step;
        if (red == 0)
            redless.push_back(step);
    }
    EXPECT_EQ(redless, (std::vector<int>{45, 225}));
    for (int y = 0; y < 457; ++y) {
        EXPECT_NE(canvas->Pixel(40, y), clRed);
        EXPECT_NE(canvas->Pixel(400, y), clBlue);
    }
}

TEST_F(Course, YLabelsFollowTheRegionalDecimalSeparator) {
    FormatSettings.DecimalSeparator = u'.';
    for (int lesson = 1; lesson <= 4; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    std::vector<String> englishLabels = kCzechYLabels;
    for (String& label : englishLabels)
        label.replace(',', '.');
    expected.Frame(clWhite);
    DrawAxes();
    DrawXMarks();
    DrawXLabels();
    DrawYMarks();
    DrawYLabels(englishLabels);
    EXPECT_EQ(Differences(), "");
}

} // namespace
