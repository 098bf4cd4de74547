/*
 * Keeps a picture in memory and shows it in a widget at the form's zoom. Drawing through a
 * bitmap's canvas changes the raster and reports the changed area to a callback, through which the
 * image control has its view repaint that part. The control makes its bitmap when its canvas is
 * first asked for; the view merely borrows it, so its pointer has to follow each creation and
 * release.
 */
#include "Image.h"

#include "AccessibleRole.h"
#include "Exceptions.h"
#include "RegularFile.h"
#include "WholeFile.h"
#include "Zoom.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <stdexcept>

TBitmap::TBitmap(int width, int height)
    : raster_(width, height, QImage::Format_RGB32), canvas_(raster_, [this](const QRect& area) {
          if (onChange_)
              onChange_(area);
      }) {
    raster_.fill(Qt::white);
}

void TBitmap::SaveToFile(const String& fileName) const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encodes into memory first, so a picture that cannot be encoded fails before the file is
    // touched.
    if (!raster_.save(&buffer, "PNG"))
        throw EFCreateError(FileErrorMessage("Cannot create file", fileName,
                                             QStringLiteral("The picture cannot be encoded")),
                            std::make_error_code(std::errc::not_enough_memory));
    WriteWholeFile(fileName, png);
}

void TBitmap::LoadFromFile(const String& fileName) {
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        throw EFOpenError(FileErrorMessage("Cannot open file", fileName, reader.errorString()));
    Assign(image);
}

void TBitmap::Assign(const QImage& image) {
    raster_ = image.convertToFormat(QImage::Format_RGB32); // in place: the canvas keeps it
    // A ratio of 2 carried in by the image would make each drawn unit cover two raster pixels; at
    // 1, canvas coordinates and pixels agree.
    raster_.setDevicePixelRatio(1);
    if (onChange_)
        onChange_(raster_.rect());
}

std::vector<TColor> TBitmap::Colours() const {
    const int width = Width();
    const int height = Height();
    std::vector<TColor> colours(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    TColor* colour = colours.data();
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 holds a pixel as one 32-bit QRgb, so a row reads as an array; Assign
        // converts to that format to keep this true.
        const auto* row = reinterpret_cast<const QRgb*>(raster_.constScanLine(y));
        for (int x = 0; x < width; ++x)
            *colour++ = fromQRgb(row[x]);
    }
    return colours;
}

void TBitmap::SetColours(const std::vector<TColor>& colours) {
    const int width = Width();
    const int height = Height();
    // Checked before the first write, so a wrong count leaves the picture as it was: 4 by 3 takes
    // exactly 12 colours.
    if (colours.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("SetColours: the colours do not fit the picture");
    const TColor* colour = colours.data();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(raster_.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = toQRgb(*colour++);
    }
    if (onChange_)
        onChange_(raster_.rect());
}

// Paints the picture at the top-left corner, scaled by the form's zoom with the nearest
// pixel's colour (no blending). With Qt's device-pixel ratio rounded to a whole number, a
// high-density screen shows each pixel as a whole block too.
class TImage::View : public QWidget {
  public:
    explicit View(QWidget* parent) : QWidget(parent) {
        SetAccessibleRole(*this, QAccessible::Graphic);
    }
    const TBitmap* picture = nullptr;
    int zoom = Zoom::kNone;

    void ShowChanged(const QRect& area) { update(Zoom::Scaled(area, zoom)); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!picture)
            return; // no picture yet: the window's background shows through
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.scale(zoom / 100.0, zoom / 100.0);
        const QImage& raster = picture->Canvas()->Raster();
        // Turns the widget's area back into picture pixels, cut to the raster; at 200 percent the
        // picture's pixel (10, 5) appears at widget position (20, 10).
        const QRect area = Zoom::Covering(event->rect(), zoom).intersected(raster.rect());
        painter.drawImage(area.topLeft(), raster, area);
    }
};

TImage::TImage(TForm& owner) : TControl(owner, new View(ClientAreaOf(owner))) {
    view_ = static_cast<View*>(Widget());
    view_->setFocusPolicy(Qt::NoFocus);
}

void TImage::ClearPicture() {
    if (!picture_)
        return;
    // The view lets go before the bitmap is destroyed; a canvas pointer fetched earlier is invalid
    // once the picture is gone.
    view_->picture = nullptr;
    picture_.reset();
    view_->update();
    if (onPictureChange_)
        onPictureChange_(this);
}

TCanvas* TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        picture_->Canvas()->Font = DefaultCanvasFont();
        picture_->SetOnChange([this](const QRect& area) { view_->ShowChanged(area); });
        view_->picture = picture_.get();
        view_->update();
        // Called last, so a handler that asks for the canvas finds the picture in place and does
        // not create another.
        if (onPictureChange_)
            onPictureChange_(this);
    }
    return picture_->Canvas();
}

void TImage::AssignPicture(const TBitmap& picture) {
    // Creates the picture if there is none, which runs the change handler before the copy is made;
    // an existing bitmap is refilled and its canvas pointer stays valid.
    TCanvas* canvas = Canvas();
    picture_->Assign(picture);
    canvas->Pen = TPen{};
    canvas->Brush = TBrush{};
    canvas->Font = DefaultCanvasFont();
}

void TImage::ApplyZoom() {
    TControl::ApplyZoom();
    view_->zoom = ZoomPercent();
    view_->update();
}
