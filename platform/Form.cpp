#include "Form.h"

#include "AccessibleRole.h"
#include "NativeWidget.h"
#include "Zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// Takes the wheel turned with Ctrl held from every widget of one window, before the widget
// under the pointer can zoom or scroll itself, and hands it on in whole notches (a touchpad
// turns the wheel in fractions of one).
class ZoomWheelFilter : public QObject {
  public:
    ZoomWheelFilter(QWidget& window, std::function<void(int)> onNotches)
        : QObject(&window), window_(window), onNotches_(std::move(onNotches)) {
        QApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) ||
            static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        constexpr int kNotch = 120; // eighths of a degree
        eighths_ += wheel->angleDelta().y();
        if (const int notches = eighths_ / kNotch; notches != 0) {
            eighths_ -= notches * kNotch;
            onNotches_(notches);
        }
        return true;
    }

  private:
    QWidget& window_;
    std::function<void(int)> onNotches_;
    int eighths_ = 0;
};

int unseenScopes = 0;

} // namespace

UnseenFormsScope::UnseenFormsScope() {
    ++unseenScopes;
}

UnseenFormsScope::~UnseenFormsScope() {
    --unseenScopes;
}

// The window. It keeps an overlay of what the form's canvas drew and shows it until
// a repaint that the form did not ask for itself clears that part. Qt answers the window
// system's expose events from its backing store without repainting, so those are
// watched on the native window and clear the exposed part as well. A Wayland compositor
// keeps the window's contents itself and sends nothing when the window is uncovered:
// there Qt's own repaints clear the drawing, when the window is shown and whenever its
// size changes (maximise, restore, the user's resize), and being covered clears nothing.
class TForm::View : public QWidget {
  public:
    explicit View(TForm& form) : form_(form) {
        SetAccessibleRole(*this, QAccessible::Window);
        new ZoomWheelFilter(*this, [this](int notches) {
            if (onZoomWheel)
                form_.Host().Dispatch([this, notches] { onZoomWheel(notches); });
        });
    }

    QImage overlay;   // in designed pixels
    QRegion ownDirty; // on the screen
    int zoom = Zoom::kNone;
    std::function<void(int notches)> onZoomWheel;
    // Runs once, when the window system has first framed the window (a frame that has
    // width or height), to fit the client area to the outer size the form wants.
    std::function<void()> onFramed;
    QSize asked; // the client size the form asked for last

    void MarkDrawn(const QRect& area) {
        const QRect onScreen = Zoom::Scaled(area, zoom);
        ownDirty += onScreen;
        update(onScreen);
    }

    void FitOverlay() {
        const QSize designed = Zoom::Covering(rect(), zoom).size();
        if (overlay.size() == designed)
            return;
        QImage grown(designed, QImage::Format_ARGB32_Premultiplied);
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
            FramedYet(); // a Wayland window knows its decorations by its first expose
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
        painter.scale(zoom / 100.0, zoom / 100.0);
        for (const QRect& r : event->region()) {
            const QRect designed = Zoom::Covering(r, zoom);
            painter.drawImage(designed.topLeft(), overlay, designed);
        }
    }

    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::Move)
            FramedYet(); // an X window manager's frame comes with a move
        return handled;
    }

    // Every close request that reaches the window closes it. While an error report is
    // open it blocks the window, and Qt drops the window system's close requests before
    // they get here (MessageBoxReporter).
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (form_.onClose_)
            form_.Host().Dispatch([this] { form_.onClose_(&form_); });
        form_.Host().FormClosed(form_);
    }

    // A resize that the window system made by itself (the user dragging the frame, or
    // the window manager): from then on the window's size is theirs. The overlay is made at
    // the canvas's first use, not for the window's first showing: a window-sized raster to
    // clear holds the window up.
    void resizeEvent(QResizeEvent* event) override {
        if (!overlay.isNull())
            FitOverlay();
        if (event->spontaneous() && event->size() != asked)
            onFramed = nullptr;
    }

  private:
    void FramedYet() {
        if (onFramed && frameGeometry().size() != size())
            std::exchange(onFramed, nullptr)(); // once: the frame is known from now on
    }

    void ClearUnasked(const QRegion& region) {
        if (overlay.isNull())
            return;
        QPainter painter(&overlay);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& r : region)
            painter.fillRect(Zoom::Covering(r, zoom), Qt::transparent);
    }

    TForm& form_;
};

TForm::TForm(FormHost& host) : host_(host), view_(std::make_unique<View>(*this)) {
    if (unseenScopes > 0)
        SetUnheard(*view_);
    font_.Name = QStringLiteral("Tahoma");
    font_.SetSize(8);
    font_.Color = clWindowText();
    view_->setFont(font_.ToQFont());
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

void TForm::AddShortCut(const QString& keys, TNotifyEvent handler) {
    auto* shortcut = new QShortcut(QKeySequence(keys, QKeySequence::PortableText), view_.get());
    QObject::connect(shortcut, &QShortcut::activated, [this, handler = std::move(handler)] {
        host_.Dispatch([this, &handler] { handler(this); });
    });
}

QString TForm::Caption() const {
    return view_->windowTitle();
}
// The window's accessible name is its caption; the toolkit changes it without a word, so
// the change is told here.
void TForm::SetCaption(const QString& caption) {
    if (caption == view_->windowTitle())
        return;
    view_->setWindowTitle(caption);
    QAccessibleEvent named(view_.get(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

int TForm::Width() const {
    return Zoom::Designed(view_->frameGeometry().width(), zoom_);
}
int TForm::Height() const {
    return Zoom::Designed(view_->frameGeometry().height(), zoom_);
}

void TForm::SetWidth(int width) {
    SetOuterSize(QSize(width, Height()));
}

void TForm::SetHeight(int height) {
    SetOuterSize(QSize(Width(), height));
}

void TForm::SetClientSize(int width, int height) {
    designedClient_ = QSize(width, height);
    ResizeClient(Zoom::Scaled(designedClient_, zoom_));
}

void TForm::SetZoom(int percent) {
    if (percent <= 0 || percent == zoom_)
        return;
    const QSize client = ClientSize();
    zoom_ = percent;
    view_->zoom = percent;
    view_->setFont(Zoom::Scaled(font_.ToQFont(), percent));
    for (TControl* control : controls_)
        ApplyZoom(*control);
    if (view_->windowState() == Qt::WindowNoState)
        ResizeClient(Zoom::Scaled(client, percent));
    if (!view_->overlay.isNull())
        view_->FitOverlay();
    view_->update();
}

void TForm::StepZoom(int steps) {
    const QSize content = InNormalState() ? ClientSize() : designedClient_;
    SetZoom(
        std::min(Zoom::Stepped(zoom_, steps), Zoom::LargestStepFitting(RoomForClient(), content)));
}

bool TForm::FullScreen() const {
    return view_->windowState().testFlag(Qt::WindowFullScreen);
}

// Back from full screen, the window takes the client size it had before, at the zoom it has
// now: the window system's own restore may come later than the zoom's change.
void TForm::SetFullScreen(bool fullScreen) {
    if (fullScreen == FullScreen())
        return;
    if (fullScreen && view_->windowState() == Qt::WindowNoState)
        clientBeforeFullScreen_ = ClientSize();
    view_->setWindowState(view_->windowState().setFlag(Qt::WindowFullScreen, fullScreen));
    if (!fullScreen && view_->windowState() == Qt::WindowNoState &&
        clientBeforeFullScreen_.isValid())
        ResizeClient(Zoom::Scaled(clientBeforeFullScreen_, zoom_));
}

bool TForm::InNormalState() const {
    return view_->windowState() == Qt::WindowNoState;
}

QSize TForm::ScreenSize() const {
    return view_->screen()->size();
}

QSize TForm::ClientSize() const {
    return {Zoom::Designed(view_->width(), zoom_), Zoom::Designed(view_->height(), zoom_)};
}

QSize TForm::RoomForClient() const {
    if (FullScreen())
        return ScreenSize();
    const QSize frame = view_->frameGeometry().size() - view_->size();
    return view_->screen()->availableGeometry().size() - frame;
}

void TForm::SetOnZoomWheel(std::function<void(int notches)> handler) {
    view_->onZoomWheel = std::move(handler);
}

void TForm::ResizeClient(const QSize& size) {
    view_->asked = size;
    view_->resize(size);
}

// The outer size is the client size plus the frame. A window that the window system has
// not framed yet has no frame to go by, so the client takes the whole size for now, and
// once the window is framed the client is fitted again, that once: after that the user
// and the window manager are in charge of the size (maximise, restore, resize), and a
// change of the frame, as when a window manager maximises, changes nothing here.
void TForm::SetOuterSize(const QSize& designedOuter) {
    const QSize outer = Zoom::Scaled(designedOuter, zoom_);
    const QSize frame = view_->frameGeometry().size() - view_->size();
    ResizeClient(outer - frame);
    if (!frame.isNull()) {
        view_->onFramed = nullptr;
        return;
    }
    view_->onFramed = [this, designedOuter] {
        // A window that comes up maximised, minimised or full screen keeps the size the
        // window manager gave it; the zoom may have changed since the size was asked for.
        if (view_->windowState() == Qt::WindowNoState)
            ResizeClient(Zoom::Scaled(designedOuter, zoom_) -
                         (view_->frameGeometry().size() - view_->size()));
    };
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

void TForm::ShowActive() {
    Show();
    view_->raise();
    view_->activateWindow();
}

bool TForm::Visible() const {
    return view_->isVisible();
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
