/*
 * Passes the zoom commands on to Form1 and switches full screen on and off, with ProjectorView
 * holding the step to return to in between.
 */
#include "controls/ProjectorView.h"

#include "window/Unit1.h"

TProjectorView ProjectorView;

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
    Form1->StepZoom(notches);
}

void ToggleFullScreen() {
    if (Form1->FullScreen()) {
        Form1->SetZoom(ProjectorView.zoomBeforeFullScreen);
        Form1->SetFullScreen(false); // and the window's size before it
        return;
    }
    // Read before SetZoom below replaces it: taken later, it would be full screen's step, and the
    // window would come back at that.
    ProjectorView.zoomBeforeFullScreen = Form1->Zoom();
    Form1->SetFullScreen(true);
    const QSize screen = Form1->ScreenSize();
    const QSize designed = Form1->DesignedClientSize();
    Form1->SetZoom(
        LargestZoomFitting(screen.width(), screen.height(), designed.width(), designed.height()));
}

int LargestZoomFitting(int availableWidth, int availableHeight, int designedWidth,
                       int designedHeight) {
    return Zoom::LargestStepFitting(QSize(availableWidth, availableHeight),
                                    QSize(designedWidth, designedHeight));
}
