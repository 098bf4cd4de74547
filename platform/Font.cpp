/*
 * Turns a font description into a QFont, whose pixel size must be positive: -11 becomes 11.
 */
#include "Font.h"

#include <cstdlib>

QFont TFont::ToQFont() const {
    QFont font;
    font.setFamilies({Name});
    font.setPixelSize(std::abs(Height));
    return font;
}

#include <QFontDatabase>

TFont DefaultCanvasFont() {
    TFont font;
    font.Name = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // Gives Height -11: (8 * 96 + 36) / 72 is 11.
    font.SetSize(8);
    font.Color = clWindowText();
    return font;
}
