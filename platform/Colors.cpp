/*
 * Looks the colours up in the application palette at each call, so a palette changed while running
 * shows in the next answer.
 */
#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

TColor clBtnFace() {
    return fromQRgb(QGuiApplication::palette().color(QPalette::Window).rgb());
}

TColor clWindowText() {
    return fromQRgb(QGuiApplication::palette().color(QPalette::WindowText).rgb());
}
