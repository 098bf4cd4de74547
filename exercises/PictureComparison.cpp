/*
 * Compares a learner's picture with a target and puts the result into pixels and Czech words.
 * ComparePictures chooses one of two loops by whether the sizes match; both count differences
 * through the same helper, which keeps the first few, and paint the mark into a third picture.
 * ComparisonMessage then turns that count and list into a sentence, naming colours through
 * ColourName. ShowTargetFaintly works apart from the comparison, on a picture that may already
 * carry its marks.
 */
#include "exercises/PictureComparison.h"

#include <algorithm>
#include <utility>

namespace {

// Red is the lowest byte and blue the highest of the three, so 0x0000FF is red and 0xFF0000 blue.
// Only an exact match gets a name.
constexpr std::pair<TColor, const char*> kNamedColours[] = {
    {0x000000, "černá"},   {0xFFFFFF, "bílá"},          {0x0000FF, "červená"},
    {0xFF0000, "modrá"},   {0x008000, "zelená"},        {0x00FF00, "světle zelená"},
    {0x00FFFF, "žlutá"},   {0x000080, "tmavě červená"}, {0x800000, "tmavě modrá"},
    {0x008080, "olivová"}, {0x800080, "fialová"},       {0x808000, "modrozelená"},
    {0x808080, "šedá"},    {0xC0C0C0, "stříbrná"},      {0xFF00FF, "purpurová"},
    {0xFFFF00, "azurová"}, {0xE1FFFF, "bledě žlutá"}};

// Czech has three forms here: 1 pixel, 2 to 4 pixely, and pixelů for 0 and from 5 up, so 22 also
// takes pixelů.
String Pixels(std::int64_t count) {
    const char* word = count == 1 ? "pixel" : count >= 2 && count <= 4 ? "pixely" : "pixelů";
    return String("%1 %2").arg(count).arg(word);
}

} // namespace

namespace {

// A colour with three parts of white: what the target looks like beneath the learner's drawing.
TColor Faint(TColor colour) {
    TColor faint = 0;
    for (int shift : {0, 8, 16}) {
        const TColor channel = (colour >> shift) & 0xFF;
        // Each channel moves three quarters of the way to 255, rounded down: 0 becomes 765 / 4 =
        // 191 and 255 stays 255. Pure red 0x0000FF thus becomes 0xBFBFFF.
        faint |= ((channel + 3 * 0xFF) / 4) << shift;
    }
    return faint;
}

// Counts every difference but stores only the first kDifferencesTold. Callers must go row by row
// from the top, or the stored ones would not be the topmost.
void Note(PictureComparison& comparison, int x, int y, TColor expected, TColor actual) {
    if (++comparison.differing <= static_cast<std::int64_t>(kDifferencesTold))
        comparison.first.push_back({x, y, expected, actual});
}

// Pictures of one size, read whole.
PictureComparison CompareAlike(const TBitmap& learner, const TBitmap& target, TBitmap& marked) {
    PictureComparison comparison;
    const std::vector<TColor> seen = learner.Colours();
    const std::vector<TColor> wanted = target.Colours();
    std::vector<TColor> marks = seen;
    const int width = learner.Width();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == wanted[i])
            continue;
        const int at = static_cast<int>(i);
        // The colours lie row after row, so the index gives the place: at width 425, index 12030
        // is x = 130, y = 28.
        Note(comparison, at % width, at / width, wanted[i], seen[i]);
        marks[i] = kDifferenceMark;
    }
    // The learner's picture goes in first and the marks after it; the other way round, Assign
    // would wipe them out. Equal pictures need no second step.
    marked.Assign(learner);
    if (comparison.differing > 0)
        marked.SetColours(marks);
    return comparison;
}

// Pictures of two sizes, pixel by pixel over both.
PictureComparison CompareUnalike(const TBitmap& learner, const TBitmap& target, TBitmap& marked) {
    PictureComparison comparison;
    marked.Assign(learner);
    // The larger of each measure is taken, so pixels that only one picture has are visited: 10 ×
    // 20 against 20 × 10 is walked as 20 × 20.
    const int width = std::max(learner.Width(), target.Width());
    const int height = std::max(learner.Height(), target.Height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TColor actual = learner.Canvas()->Pixel(x, y);
            const TColor expected = target.Canvas()->Pixel(x, y);
            if (actual == expected)
                continue;
            Note(comparison, x, y, expected, actual);
            marked.Canvas()->SetPixel(x, y, kDifferenceMark);
        }
    }
    return comparison;
}

} // namespace

PictureComparison ComparePictures(const TBitmap& learner, const TBitmap& target, TBitmap& marked) {
    // Equal pixel counts would not be enough for the index loop: index 15 is (5, 1) in a picture
    // 10 wide but (15, 0) in one 20 wide.
    if (learner.Width() == target.Width() && learner.Height() == target.Height())
        return CompareAlike(learner, target, marked);
    return CompareUnalike(learner, target, marked);
}

void ShowTargetFaintly(const TBitmap& start, const TBitmap& target, TBitmap& shown) {
    const std::vector<TColor> before = start.Colours();
    const std::vector<TColor> wanted = target.Colours();
    std::vector<TColor> colours = shown.Colours();
    // One index runs through all three lists, so when their lengths differ `shown` is left as it
    // was.
    if (before.size() != colours.size() || wanted.size() != colours.size())
        return;
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (colours[i] == before[i] && wanted[i] != before[i])
            colours[i] = Faint(wanted[i]);
    shown.SetColours(colours);
}

String ComparisonMessage(const PictureComparison& comparison) {
    if (comparison.Same())
        return "Správně!";
    String message = "Liší se " + Pixels(comparison.differing) + ": ";
    for (std::size_t i = 0; i < comparison.first.size(); ++i) {
        const PixelDifference& difference = comparison.first[i];
        message += String(i == 0 ? "v (%1, %2) má být %3, je %4" : "; v (%1, %2) má být %3, je %4")
                       .arg(difference.x)
                       .arg(difference.y)
                       .arg(ColourName(difference.expected))
                       .arg(ColourName(difference.actual));
    }
    // With 5 differences and 3 listed the message ends in an ellipsis; with exactly 3 it does not.
    const bool more = comparison.differing > static_cast<std::int64_t>(comparison.first.size());
    return more ? message + "; …" : message;
}

String ColourName(TColor colour) {
    // These two must be caught before the RGB text below, which keeps only the low 24 bits and
    // would describe them as real colours.
    if (colour == clInvalid || colour == clNone)
        return "nic";
    for (const auto& [named, name] : kNamedColours)
        if (named == colour)
            return name;
    // For example 0x123456 gives RGB(86, 52, 18), the lowest byte first.
    return String("RGB(%1, %2, %3)")
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF);
}
