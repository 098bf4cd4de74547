#pragma once

#include "Colors.h"

#include <QFont>
#include <QString>

// A font description. Height is in pixels; a negative height is the character height
// without internal leading, as the point size gives it.
struct TFont {
    QString Name;
    int Height = -11;
    TColor Color = clBlack;

    static constexpr int kDesignPixelsPerInch = 96;

    void SetSize(int points) { Height = -((points * kDesignPixelsPerInch + 36) / 72); }
    int Size() const { return (-Height * 72 + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch; }
    QFont ToQFont() const;
};

// The canvas default: the system's interface font at 8 points, in the window-text colour.
TFont DefaultCanvasFont();
