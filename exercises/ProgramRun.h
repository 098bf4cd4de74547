#pragma once

#include "Image.h"
#include "StringType.h"
#include "interpreter/Interpreter.h"

#include <memory>
#include <string_view>

// The white surface framed in black that the course's first lesson leaves: the picture that
// the try-it window's runs and the exercises start from when not from the course's.
std::unique_ptr<TBitmap> CleanSurface(const ProgramSetting& setting);

// A program run to its end, at once, on a copy of a picture.
struct ProgramOutcome {
    std::unique_ptr<TBitmap> picture; // the copy as the run left it; none if it did not compile
    // "" when the program compiled and ran to its end; else what stopped it, in Czech, with
    // its line.
    String failure;

    bool Finished() const { return failure.isEmpty(); }
};

ProgramOutcome RunOnPicture(std::string_view source, const ProgramSetting& setting,
                            const TBitmap& start, RunLimits limits = {});
