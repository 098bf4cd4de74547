#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>

// A form's zoom: designed pixels, times percent / 100, are the screen's. Edges are rounded
// one by one, so that controls that touch as designed touch at every zoom.
namespace Zoom {

inline constexpr int kNone = 100;
// The steps that a window's zoom keys go through, for a projector.
inline constexpr std::array<int, 6> kSteps{100, 125, 150, 200, 250, 300};

// The step `steps` on from `percent` (back when negative), kept between the first and the last.
int Stepped(int percent, int steps);
// The largest step at which `designed` pixels fit into `room` (the first step at least).
int LargestStepFitting(const QSize& room, const QSize& designed);

int Scaled(int designed, int percent);
QRect Scaled(const QRect& designed, int percent);
QSize Scaled(const QSize& designed, int percent);
// The designed pixels that the screen's `area` shows any part of.
QRect Covering(const QRect& area, int percent);
QRegion Scaled(const QRegion& designed, int percent);
// A font's pixel size scaled, at least one pixel.
QFont Scaled(QFont designed, int percent);
// Screen pixels back to designed ones, rounded to the nearest.
int Designed(int onScreen, int percent);

} // namespace Zoom
