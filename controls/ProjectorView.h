#pragma once

#include "Zoom.h"

// The view for a projector: the whole window zoomed in steps, and full screen, where the
// content takes the largest step that fits. Pictures saved or copied keep their size.

inline constexpr auto& kZoomSteps = Zoom::kSteps;

struct TProjectorView {
    int zoomBeforeFullScreen = kZoomSteps.front(); // the window's step, kept in full screen
};

extern TProjectorView ProjectorView;

// Ctrl+Plus, Ctrl+Minus and Ctrl+0: one step larger, one smaller, back to 100 %; never larger
// than the screen's free area lets the window be.
void ZoomIn();
void ZoomOut();
void ResetZoom();
// Ctrl+wheel: a step per notch, larger away from the learner.
void ZoomByWheel(int notches);
// F11: full screen at the largest step that fits, and back to the window at the step it
// had before.
void ToggleFullScreen();
// The largest step at which `designed` pixels fit into `available` ones (100 % at least).
int LargestZoomFitting(int availableWidth, int availableHeight, int designedWidth,
                       int designedHeight);
