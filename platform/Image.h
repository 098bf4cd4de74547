#pragma once

#include "Canvas.h"
#include "Control.h"
#include "StringType.h"

#include <QImage>
#include <memory>
#include <vector>

// A raster picture whose colours are kept exactly, created white, with the canvas that
// draws into it.
class TBitmap {
  public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    TCanvas* Canvas() { return &canvas_; }
    const TCanvas* Canvas() const { return &canvas_; }
    int Width() const { return raster_.width(); }
    int Height() const { return raster_.height(); }
    // Writes the raster as a PNG file, pixel for pixel and without loss, whatever the
    // screen's density. The write replaces a file of that name only once it has fully
    // succeeded; else it fails with EFCreateError and leaves everything as it was.
    void SaveToFile(const String& fileName) const;
    // Replaces the picture, size included, by an image file's (PNG and the other formats
    // that the toolkit reads). Fails with EFOpenError when the file holds no such image.
    void LoadFromFile(const String& fileName);
    // Replaces the picture, size included, by `image`, or by a copy of `picture`'s.
    void Assign(const QImage& image);
    void Assign(const TBitmap& picture) { Assign(picture.raster_); }
    // Every pixel's colour, row by row from the top left: a whole picture read at once, as a
    // comparison of pictures needs it, far faster than pixel by pixel.
    std::vector<TColor> Colours() const;
    // Sets every pixel from colours in that order; the picture keeps its size, and the
    // colours must number Width() × Height().
    void SetColours(const std::vector<TColor>& colours);
    // Whoever shows the picture learns here which part of it a drawing changed.
    void SetOnChange(std::function<void(const QRect&)> onChange) {
        onChange_ = std::move(onChange);
    }

  private:
    QImage raster_;
    std::function<void(const QRect&)> onChange_;
    TCanvas canvas_;
};

// A picture control. It holds no picture until its canvas is first used; that first use
// creates a white bitmap of the control's size, which it keeps and repaints from. Zoomed,
// it shows each of the picture's pixels as a block of exactly its colour.
class TImage : public TControl {
  public:
    explicit TImage(TForm& owner);

    TCanvas* Canvas();
    const TBitmap* Picture() const { return picture_.get(); }
    // Replaces the picture by a copy of `picture`, and gives the canvas the pen, brush and
    // font of a fresh one.
    void AssignPicture(const TBitmap& picture);
    // Lets the picture go: the control holds none again until its canvas is next used.
    void ClearPicture();
    // Runs when the picture comes (right after the canvas's first use has created it) and
    // when it goes (ClearPicture).
    void SetOnPictureChange(TNotifyEvent handler) { onPictureChange_ = std::move(handler); }

  private:
    class View;
    void ApplyZoom() override;
    View* view_;
    std::unique_ptr<TBitmap> picture_;
    TNotifyEvent onPictureChange_;
};
