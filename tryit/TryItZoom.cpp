/*
 * Changes the try-it window's zoom, stores each new value as a setting and applies it again on
 * request.
 */
#include "tryit/TryItZoom.h"

#include "Settings.h"
#include "Zoom.h"
#include "tryit/TryItForm.h"

#include <algorithm>

namespace {

const String kZoomKey = "vyzkouseni/zvetseni";

void Keep(const TTryItForm& form) {
    KeepSetting(kZoomKey, form.Zoom());
}

} // namespace

void ZoomTryIt(TTryItForm& form, int steps) {
    form.StepZoom(steps);
    Keep(form);
}

void ResetTryItZoom(TTryItForm& form) {
    form.SetZoom(Zoom::kNone);
    Keep(form);
}

void RestoreTryItZoom(TTryItForm& form) {
    const auto kept = KeptSetting(kZoomKey);
    if (!kept || std::ranges::find(Zoom::kSteps, *kept) == Zoom::kSteps.end())
        return;
    // The limit for a small screen is not stored, so the larger kept zoom can return on a larger
    // one.
    form.SetZoom(
        std::min(*kept, Zoom::LargestStepFitting(form.RoomForClient(), form.ClientSize())));
}
