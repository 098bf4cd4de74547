/*
 * Saves the window's zoom and the index of the speed box as two settings. A restore applies each
 * value only if it is still one of the choices on offer.
 */
#include "controls/KeptChoices.h"

#include "Settings.h"
#include "controls/CourseControls.h"
#include "controls/ProjectorView.h"
#include "window/Unit1.h"

#include <algorithm>

namespace {

const String kZoomKey = "kurz/zvetseni";
const String kSpeedKey = "kurz/rychlost";

} // namespace

void KeepCourseChoices() {
    KeepSetting(kZoomKey, Form1->FullScreen() ? ProjectorView.zoomBeforeFullScreen : Form1->Zoom());
    KeepSetting(kSpeedKey, Form1->SpeedBox->ItemIndex());
}

void RestoreCourseChoices() {
    // A negative index or one past the last speed is dropped, and the box keeps what it shows.
    if (const auto speed = KeptSetting(kSpeedKey);
        speed && *speed >= 0 && *speed < static_cast<int>(CourseSpeedNames().size())) {
        Form1->SpeedBox->SetItemIndex(*speed);
        ApplyChosenSpeed();
    }
    if (const auto zoom = KeptSetting(kZoomKey);
        zoom && std::ranges::find(kZoomSteps, *zoom) != kZoomSteps.end()) {
        const QSize room = Form1->RoomForClient();
        const QSize client = Form1->ClientSize();
        // A step kept on a larger screen is cut to the largest one that fits here.
        Form1->SetZoom(std::min(*zoom, LargestZoomFitting(room.width(), room.height(),
                                                          client.width(), client.height())));
    }
}
