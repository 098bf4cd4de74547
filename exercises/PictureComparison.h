#pragma once

#include "Colors.h"
#include "Image.h"
#include "StringType.h"

#include <cstdint>
#include <vector>

// The colour that marks the pixels where the learner's picture differs from the target's:
// magenta, which no exercise draws with.
inline constexpr TColor kDifferenceMark = 0x00FF00FF;

// How many differences a check tells of in words.
inline constexpr std::size_t kDifferencesTold = 3;

struct PixelDifference {
    int x = 0;
    int y = 0;
    TColor expected = clWhite; // the target's colour
    TColor actual = clWhite;   // the learner's
};

struct PictureComparison {
    std::int64_t differing = 0;
    std::vector<PixelDifference> first; // the first few, row by row from the top left

    bool Same() const { return differing == 0; }
};

// Compares the learner's picture with the target's pixel for pixel, and gives `marked` the
// learner's picture with every differing pixel in kDifferenceMark. A pixel that only one of
// the pictures has counts as differing.
PictureComparison ComparePictures(const TBitmap& learner, const TBitmap& target, TBitmap& marked);

// Shows the target faintly under the learner's drawing: each pixel of `shown` that is still as
// the start picture has it, where the target's differs, takes the target's colour mixed with
// three parts of white. All three pictures are of one size; `shown` may carry marks.
void ShowTargetFaintly(const TBitmap& start, const TBitmap& target, TBitmap& shown);

// "Správně!", or how many pixels differ and where the first few do:
// "Liší se 2 pixely: v (130, 28) má být červená, je bílá; …".
String ComparisonMessage(const PictureComparison& comparison);

// A colour in Czech: the name of one of the canvas's named colours, else its RGB.
String ColourName(TColor colour);
