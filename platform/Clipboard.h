#pragma once

#include "StringType.h"

class TBitmap;

// The desktop's clipboard, for pictures and plain text.
class TClipboard {
  public:
    // Puts a copy of the picture on the clipboard, as it is, pixel for pixel.
    void Assign(const TBitmap& picture);
    // Whether the clipboard holds a picture (of this program or another).
    bool HasPicture() const;
    // Replaces `picture`, size included, by the clipboard's; false, leaving it as it was,
    // when the clipboard holds none.
    bool GetPicture(TBitmap& picture) const;
    // Puts plain text on the clipboard; the text it holds now ("" when it holds none).
    void SetText(const String& text);
    String Text() const;
};

// The one clipboard.
TClipboard& Clipboard();
