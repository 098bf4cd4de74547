#include "controls/ProjectorView.h"

#include "window/Unit1.h"

#include <algorithm>
#include <iterator>

TProjectorView ProjectorView;

namespace {

int StepIndexOf(int percent) {
    const auto at = std::ranges::lower_bound(kZoomSteps, percent);
    return static_cast<int>(std::distance(kZoomSteps.begin(), at));
}

void ZoomToStep(int index) {
    const int last = static_cast<int>(kZoomSteps.size()) - 1;
    Form1->SetZoom(kZoomSteps[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

} // namespace

void ZoomIn() {
    ZoomByWheel(1);
}

void ZoomOut() {
    ZoomByWheel(-1);
}

void ResetZoom() {
    Form1->SetZoom(kZoomSteps.front());
}

void ZoomByWheel(int notches) {
    ZoomToStep(StepIndexOf(Form1->Zoom()) + notches);
}

void ToggleFullScreen() {
    if (Form1->FullScreen()) {
        Form1->SetFullScreen(false);
        Form1->SetZoom(ProjectorView.zoomBeforeFullScreen);
        return;
    }
    ProjectorView.zoomBeforeFullScreen = Form1->Zoom();
    Form1->SetFullScreen(true);
    const QSize screen = Form1->ScreenSize();
    const QSize designed = Form1->DesignedClientSize();
    Form1->SetZoom(
        LargestZoomFitting(screen.width(), screen.height(), designed.width(), designed.height()));
}

int LargestZoomFitting(int availableWidth, int availableHeight, int designedWidth,
                       int designedHeight) {
    int fitting = kZoomSteps.front();
    for (const int step : kZoomSteps)
        if (designedWidth * step <= availableWidth * 100 &&
            designedHeight * step <= availableHeight * 100)
            fitting = step;
    return fitting;
}
