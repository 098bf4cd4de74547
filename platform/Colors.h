#pragma once

#include <QColor>
#include <cstdint>

// Colours at the API are 24-bit values written 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
// What reading a pixel outside a raster gives.
inline constexpr TColor clInvalid = 0xFFFFFFFF;
// What a pixel that holds nothing reads: the part of a window's canvas not drawn on.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline QRgb toQRgb(TColor c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

inline TColor fromQRgb(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The desktop's colours, read from the application palette.
TColor clBtnFace();
TColor clWindowText();
