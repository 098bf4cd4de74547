/*
 * Converts designed pixels to screen pixels by a percentage, and picks steps from the ascending
 * kSteps. Rectangles, sizes, regions and pixel-sized fonts go through the integer Scaled, so they
 * round alike. Covering and Designed go the other way, from the screen back to the design.
 */
#include "Zoom.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

int Stepped(int percent, int steps) {
    // A percent between two steps counts as the upper one: 130 finds 150, so one step on gives 200
    // and one back 125.
    const auto at = std::ranges::lower_bound(kSteps, percent);
    const auto index = static_cast<int>(at - kSteps.begin()) + steps;
    return kSteps[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(kSteps.size()) - 1))];
}

int LargestStepFitting(const QSize& room, const QSize& designed) {
    int fitting = kSteps.front();
    for (const int step : kSteps)
        if (designed.width() * step <= room.width() * 100 &&
            designed.height() * step <= room.height() * 100)
            fitting = step;
    return fitting;
}

int Scaled(int designed, int percent) {
    // Halves away from zero, in integers: 425 at 125 % is 531.25 -> 531.
    const long long product = static_cast<long long>(designed) * percent;
    const long long half = product >= 0 ? 50 : -50;
    return static_cast<int>((product + half) / 100);
}

QRect Scaled(const QRect& designed, int percent) {
    const int left = Scaled(designed.left(), percent);
    const int top = Scaled(designed.top(), percent);
    // The far edge is scaled, not the width: left 2, width 2 at 125 % runs from 3 to 5, while the
    // width alone would give 3.
    return {left, top, Scaled(designed.left() + designed.width(), percent) - left,
            Scaled(designed.top() + designed.height(), percent) - top};
}

QSize Scaled(const QSize& designed, int percent) {
    return {Scaled(designed.width(), percent), Scaled(designed.height(), percent)};
}

QRect Covering(const QRect& area, int percent) {
    if (percent == kNone)
        return area;
    const double factor = percent / 100.0;
    // Rounding outwards keeps pixels shown only in part: at 150 %, 1 to 4 becomes 0 to 3.
    const int left = static_cast<int>(std::floor(area.left() / factor));
    const int top = static_cast<int>(std::floor(area.top() / factor));
    const int right = static_cast<int>(std::ceil((area.left() + area.width()) / factor));
    const int bottom = static_cast<int>(std::ceil((area.top() + area.height()) / factor));
    return {left, top, right - left, bottom - top};
}

QRegion Scaled(const QRegion& designed, int percent) {
    if (percent == kNone)
        return designed;
    QRegion scaled;
    for (const QRect& r : designed)
        scaled += Scaled(r, percent);
    return scaled;
}

QFont Scaled(QFont designed, int percent) {
    // A font set in points has a pixelSize() of -1 and is scaled without rounding to whole points.
    if (designed.pixelSize() > 0)
        designed.setPixelSize(std::max(1, Scaled(designed.pixelSize(), percent)));
    else if (designed.pointSizeF() > 0)
        designed.setPointSizeF(designed.pointSizeF() * percent / 100.0);
    return designed;
}

int Designed(int onScreen, int percent) {
    return static_cast<int>(std::lround(onScreen * 100.0 / percent));
}

} // namespace Zoom
