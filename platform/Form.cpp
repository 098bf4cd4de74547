#include "Form.h"

#include "NativeWidget.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// The window. It keeps an overlay of what the form's canvas drew and shows it until
// a repaint that the form did not ask for itself clears that part. Qt answers the window
// system's expose events from its backing store without repainting, so those are
// watched on the native window and clear the exposed part as well.
class TForm::View : public QWidget {
  public:
    explicit View(TForm& form) : form_(form) {}

    QImage overlay;
    QRegion ownDirty;
    std::function<void()> onFrameChanged;

    void MarkDrawn(const QRect& area) {
        ownDirty += area;
        update(area);
    }

    void FitOverlay() {
        if (overlay.size() == size())
            return;
        QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        QPainter(&grown).drawImage(0, 0, overlay);
        overlay = std::move(grown); // assigned in place: the canvas keeps its reference
    }

    void WatchExposures() {
        if (QWindow* native = windowHandle())
            native->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == windowHandle()) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED // the region is still what the window system sent
                const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
            QT_WARNING_POP
            ClearUnasked(exposed);
            ownDirty -= exposed;
            update(exposed);
        }
        return false;
    }

    void paintEvent(QPaintEvent* event) override {
        if (overlay.isNull())
            return; // the canvas has drawn nothing yet
        ClearUnasked(event->region() - ownDirty);
        ownDirty -= event->region();
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r, overlay, r);
    }

    // The overlay is made at the canvas's first use, not for the window's first showing:
    // a window-sized raster to clear holds the window up.
    void resizeEvent(QResizeEvent*) override {
        if (!overlay.isNull())
            FitOverlay();
    }

    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
            const QSize frame = frameGeometry().size() - size();
            if (frame != lastFrame_ && onFrameChanged) {
                lastFrame_ = frame;
                onFrameChanged();
            }
        }
        return handled;
    }

    void closeEvent(QCloseEvent* event) override {
        event->accept(); // closing is never refused
        form_.Host().FormClosed(form_);
    }

  private:
    void ClearUnasked(const QRegion& region) {
        if (overlay.isNull())
            return;
        QPainter painter(&overlay);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& r : region)
            painter.fillRect(r, Qt::transparent);
    }

    TForm& form_;
    QSize lastFrame_{0, 0};
};

TForm::TForm(FormHost& host) : host_(host), view_(std::make_unique<View>(*this)) {
    font_.Name = QStringLiteral("Tahoma");
    font_.SetSize(8);
    font_.Color = clWindowText();
    view_->setFont(font_.ToQFont());
    view_->onFrameChanged = [this] { ApplyOuterSize(); };
}

TForm::~TForm() {
    view_.reset(); // the window and its widgets first: their signals reach the components
    components_.clear();
}

QWidget* NativeWidget(const TForm& form) {
    return form.view_.get();
}

TTimer* TForm::NewTimer() {
    return Own<TTimer>(host_.Timers());
}

QString TForm::Caption() const {
    return view_->windowTitle();
}
void TForm::SetCaption(const QString& caption) {
    view_->setWindowTitle(caption);
}

int TForm::Width() const {
    return view_->frameGeometry().width();
}
int TForm::Height() const {
    return view_->frameGeometry().height();
}

void TForm::SetWidth(int width) {
    outerSize_ = QSize(width, Height());
    ApplyOuterSize();
}

void TForm::SetHeight(int height) {
    outerSize_ = QSize(Width(), height);
    ApplyOuterSize();
}

void TForm::SetClientSize(int width, int height) {
    view_->resize(width, height);
}

// The frame is known only once the window system has framed the window, so the outer
// size is applied again whenever the frame changes.
void TForm::ApplyOuterSize() {
    if (outerSize_.isEmpty())
        return;
    const QSize frame = view_->frameGeometry().size() - view_->size();
    view_->resize(outerSize_ - frame);
}

TCanvas* TForm::Canvas() {
    view_->FitOverlay();
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(view_->overlay,
                                            [this](const QRect& area) { view_->MarkDrawn(area); });
        canvas_->Brush.Color = clBtnFace();
        canvas_->Font = font_;
    }
    return canvas_.get();
}

void TForm::DoCreate() {
    if (onCreate_)
        onCreate_(this);
}

void TForm::Close() {
    view_->close();
}

void TForm::Repaint() {
    view_->repaint();
}

void TForm::Show() {
    view_->show();
    view_->WatchExposures();
}

int TForm::TabOrderOf(const TControl& control) const {
    const auto found = std::ranges::find(tabOrder_, &control);
    return found == tabOrder_.end() ? -1 : static_cast<int>(found - tabOrder_.begin());
}

// Qt's focus chain follows the list: each control's successor is the next in tab order.
void TForm::PlaceInTabOrder(TControl& control, int order) {
    std::erase(tabOrder_, &control);
    const auto at =
        static_cast<std::size_t>(std::clamp<int>(order, 0, static_cast<int>(tabOrder_.size())));
    tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at), &control);
    for (std::size_t i = 0; i + 1 < tabOrder_.size(); ++i)
        QWidget::setTabOrder(NativeWidget(*tabOrder_[i]), NativeWidget(*tabOrder_[i + 1]));
}
