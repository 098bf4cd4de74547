#include "CourseFixture.h"
#include "Image.h"
#include "Random.h"
#include "marquee/CreditMarquee.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int, int>;

// The marquee on the virtual clock, seen through what the window's canvas holds. The
// canvas keeps only what was drawn since the last repaint, so the drawn character
// cells are the opaque part of its raster.
class Marquee : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        SetRandomSource([this](int bound) {
            EXPECT_EQ(bound, 256);
            return randomValues_[randomCalls_++ % randomValues_.size()];
        });
    }
    void Tick() { Advance(100); }
    static bool Drawn(int x, int y) { return Form1->Canvas()->Pixel(x, y) != clNone; }
    // The top-left corners of the drawn cells: the first drawn column of each run.
    static std::vector<Point> CellOrigins() {
        std::vector<Point> origins;
        const TCanvas* canvas = Form1->Canvas();
        bool inCell = false;
        for (int x = 0; canvas->Pixel(x, 0) != clInvalid; ++x) {
            int top = -1;
            for (int y = 0; canvas->Pixel(x, y) != clInvalid && top < 0; ++y)
                if (Drawn(x, y))
                    top = y;
            if (top >= 0 && !inCell)
                origins.emplace_back(x, top);
            inCell = top >= 0;
        }
        return origins;
    }
    static TColor FontColor() { return Form1->Canvas()->Font.Color; }

    // The pixels of a character cell, kCellWidth by kLineHeight, from (x, y) of `canvas`;
    // clNone where nothing is drawn.
    static std::vector<TColor> Cell(const TCanvas& canvas, int x, int y) {
        std::vector<TColor> pixels;
        for (int row = 0; row < kLineHeight; ++row)
            for (int column = 0; column < kCellWidth; ++column)
                pixels.push_back(canvas.Pixel(x + column, y + row));
        return pixels;
    }
    // The cell of `character` drawn alone, as a marquee step draws it: the window's font
    // as Courier New in `color`, its text box filled with the window's background, and
    // nothing drawn around the box.
    static std::vector<TColor> GlyphCell(QChar character, TColor color) {
        TBitmap bitmap(kCellWidth, kLineHeight);
        TCanvas* canvas = bitmap.Canvas();
        canvas->Font = Form1->Font();
        canvas->Font.Name = "Courier New";
        canvas->Font.Color = color;
        canvas->Brush.Color = clBtnFace();
        canvas->TextOut(0, 0, String(character));
        const QSize box = canvas->TextExtent(String(character));
        EXPECT_TRUE(box.width() <= kCellWidth && box.height() <= kLineHeight)
            << "the text box of a character fits its cell";
        std::vector<TColor> pixels;
        for (int row = 0; row < kLineHeight; ++row)
            for (int column = 0; column < kCellWidth; ++column)
                pixels.push_back(row < box.height() && column < box.width()
                                     ? canvas->Pixel(column, row)
                                     : clNone);
        return pixels;
    }
    // The first `cells` characters of the credit line as the window's canvas shows them in
    // `color`: each cell read back as the character of the credit text whose glyph gives
    // exactly its pixels, '?' for a cell that none gives.
    static String ShownLine(int cells, TColor color) {
        std::vector<std::pair<QChar, std::vector<TColor>>> glyphs;
        for (const QChar character : CreditText)
            glyphs.emplace_back(character, GlyphCell(character, color));
        String shown;
        for (int pos = 1; pos <= cells; ++pos) {
            const std::vector<TColor> cell = Cell(*Form1->Canvas(), 250 + 14 * pos, 552);
            QChar read = u'?';
            for (const auto& [character, glyph] : glyphs)
                if (glyph == cell)
                    read = character;
            shown += read;
        }
        return shown;
    }

    static constexpr int kCellWidth = 14;
    static constexpr int kLineHeight = 20;

    std::vector<int> randomValues_{0x40, 0x00, 0xFF};
    std::size_t randomCalls_ = 0;
};

TEST_F(Marquee, FirstPassWritesTheCreditLineOneCharacterPerTickInTheWindowTextColour) {
    Tick();
    EXPECT_EQ(CreditPos, 1);
    EXPECT_EQ(Form1->Canvas()->Font.Name, String("Courier New"));
    EXPECT_EQ(CellOrigins(), (std::vector<Point>{{264, 552}}));
    for (int tick = 2; tick <= 20; ++tick)
        Tick();
    EXPECT_EQ(CreditPos, 20);
    EXPECT_EQ(FontColor(), clWindowText());
    EXPECT_EQ(randomCalls_, 0u) << "the first pass draws no random number";
    std::vector<Point> expected;
    for (int pos = 1; pos <= 20; ++pos)
        expected.emplace_back(250 + 14 * pos, 552);
    EXPECT_EQ(CellOrigins(), expected);
    EXPECT_EQ(CreditText, String(" © Vendrokalis, 2012"));
    EXPECT_EQ(CreditText.size(), 20);
}

// The characters themselves and their order, glyph by glyph: a line drawn from its end, or
// one position off, shows other glyphs in the cells.
TEST_F(Marquee, EveryPassWritesTheCreditTextFromLeftToRightGlyphByGlyph) {
    std::set<std::vector<TColor>> glyphs;
    std::set<QChar> characters;
    for (const QChar character : CreditText) {
        glyphs.insert(GlyphCell(character, clWindowText()));
        characters.insert(character);
    }
    ASSERT_EQ(glyphs.size(), characters.size()) << "each character has a glyph of its own";

    const TColor passColours[] = {clWindowText(), RGB(0x40, 0, 0), RGB(0, 0, 0)};
    for (const TColor colour : passColours) {
        SCOPED_TRACE(testing::Message() << "pass in colour " << std::hex << colour);
        for (int tick = 1; tick <= 20; ++tick) {
            Tick();
            EXPECT_EQ(ShownLine(tick, colour), CreditText.left(tick)) << "after tick " << tick;
        }
    }
}

TEST_F(Marquee, EveryLaterPassTakesOneRandomShadeOfRedAtItsFirstTick) {
    const TColor passColours[] = {RGB(0x40, 0, 0), RGB(0, 0, 0), RGB(0xFF, 0, 0)};
    for (int tick = 1; tick <= 20; ++tick)
        Tick();
    for (std::size_t pass = 0; pass < 3; ++pass) {
        Tick();
        EXPECT_EQ(CreditPos, 1);
        EXPECT_EQ(randomCalls_, pass + 1);
        EXPECT_EQ(FontColor(), passColours[pass]);
        EXPECT_EQ(FontColor() & 0xFFFF00u, 0u) << "no green, no blue";
        for (int tick = 2; tick <= 20; ++tick)
            Tick();
        EXPECT_EQ(randomCalls_, pass + 1) << "one random number per pass";
        EXPECT_EQ(FontColor(), passColours[pass]);
    }
}

TEST_F(Marquee, XFollowsHalfTheWindowWidthAndYItsHeight) {
    struct Size {
        int width, height, firstX, lastX, y;
    };
    for (const Size& s : {Size{800, 600, 264, 530, 552}, Size{801, 600, 264, 530, 552},
                          Size{1000, 700, 364, 630, 652}}) {
        SCOPED_TRACE(testing::Message() << "width " << s.width);
        Form1->SetWidth(s.width);
        Form1->SetHeight(s.height);
        ASSERT_EQ(Form1->Width(), s.width);
        CreditPos = 0;
        Tick();
        EXPECT_TRUE(Drawn(s.firstX, s.y));
        EXPECT_FALSE(Drawn(s.firstX - 1, s.y));
        CreditPos = 19;
        Tick();
        EXPECT_TRUE(Drawn(s.lastX, s.y));
    }
}

TEST_F(Marquee, ARepaintClearsTheLineWhichComesBackOneCharacterPerTick) {
    Form1->Show();
    Application->ProcessMessages(); // the first expose, which finds nothing drawn yet
    for (int tick = 1; tick <= 20; ++tick)
        Tick();
    Application->ProcessMessages(); // our own repaints of what the ticks drew
    EXPECT_EQ(CellOrigins().size(), 20u);

    Form1->Repaint(); // as the window system asks when the window is uncovered
    EXPECT_TRUE(CellOrigins().empty());

    Tick();
    EXPECT_EQ(CellOrigins(), (std::vector<Point>{{264, 552}}));
    Tick();
    Application->ProcessMessages();
    EXPECT_EQ(CellOrigins(), (std::vector<Point>{{264, 552}, {278, 552}}));
}

} // namespace
