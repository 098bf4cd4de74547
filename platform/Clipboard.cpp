/*
 * Passes pictures and text between the program and Qt's clipboard. No copy is kept here, so each
 * call sees what the desktop holds at that moment.
 */
#include "Clipboard.h"

#include "Image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void TClipboard::Assign(const TBitmap& picture) {
    QGuiApplication::clipboard()->setImage(picture.Canvas()->Raster());
}

bool TClipboard::HasPicture() const {
    return !QGuiApplication::clipboard()->image().isNull();
}

bool TClipboard::GetPicture(TBitmap& picture) const {
    const QImage image = QGuiApplication::clipboard()->image();
    // Checked before the assignment, so a failed call leaves the caller's picture untouched.
    if (image.isNull())
        return false;
    picture.Assign(image);
    return true;
}

void TClipboard::SetText(const String& text) {
    QGuiApplication::clipboard()->setText(text);
}

String TClipboard::Text() const {
    return QGuiApplication::clipboard()->text();
}

TClipboard& Clipboard() {
    // Made on the first call.
    static TClipboard clipboard;
    return clipboard;
}
