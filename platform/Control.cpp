/*
 * Keeps a control's designed bounds apart from its widget, which shows them scaled by the owner's
 * zoom. Construction enters the control in the owner's list and destruction takes it out; the form
 * walks that list when its zoom changes. The form must outlive its controls, since the destructor
 * still reaches that list. Focus and popup menus work on the widget, while the tab order is kept
 * by the form.
 */
#include "Control.h"

#include "Form.h"
#include "Menus.h"
#include "NativeWidget.h"
#include "Zoom.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// Opens a control's popup menu for Shift+F10, which the toolkit leaves to the program (the
// menu key and the right click come as context-menu requests of their own). It lives as a
// child of the control's widget.
class MenuKeyFilter : public QObject {
  public:
    MenuKeyFilter(QWidget& widget, const TControl& control) : QObject(&widget), control_(control) {}

  protected:
    // False lets the event go on to the widget. True ends it here, so the widget does not act on a
    // Shift+F10 that has opened the menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !control_.PopupMenu())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key press has no pointer position to go by, so the menu opens at the widget's centre,
        // in screen coordinates.
        const QPoint centre = widget->mapToGlobal(widget->rect().center());
        control_.PopupMenu()->Popup(centre.x(), centre.y());
        return true;
    }

  private:
    const TControl& control_;
};

} // namespace

// The geometry the widget arrives with counts as its designed bounds until SetBounds, so it must
// not be scaled beforehand.
TControl::TControl(TForm& owner, QWidget* widget)
    : owner_(owner), widget_(widget), designed_(widget->geometry()) {
    owner_.controls_.push_back(this);
}

// The widget is left to the window that owns it. The list entry must go, or the form's next
// SetZoom would reach a destroyed control.
TControl::~TControl() {
    std::erase(owner_.controls_, this);
}

int TControl::ZoomPercent() const {
    return owner_.Zoom();
}

// Scales from the designed bounds, not from the widget's present geometry, so rounding does not
// add up over repeated zooms.
void TControl::ApplyZoom() {
    widget_->setGeometry(Zoom::Scaled(designed_, ZoomPercent()));
}

QWidget* TControl::ClientAreaOf(TForm& owner) {
    return NativeWidget(owner);
}

int TControl::Left() const {
    return designed_.x();
}
int TControl::Top() const {
    return designed_.y();
}
int TControl::Width() const {
    return designed_.width();
}
int TControl::Height() const {
    return designed_.height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    designed_ = QRect(left, top, width, height);
    ApplyZoom();
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    QWidget* window = widget_->window();
    const bool hadFocus = window->focusWidget() == widget_;
    const bool wasEnabled = widget_->isEnabled();
    // Qt would hand the focus to the next control in the tab order, which the learner's next
    // Space or Enter would then press: the window itself holds it, and takes no keys but its
    // shortcuts.
    if (!enabled && wasEnabled && hadFocus)
        ClientAreaOf(owner_)->setFocus(Qt::OtherFocusReason);
    widget_->setEnabled(enabled);
    // Only a change from enabled to disabled notes the handover, so a repeated SetEnabled(false)
    // keeps the first note. Enabling clears the note even when the focus has moved elsewhere, so a
    // stale one cannot pull the focus back later.
    if (!enabled && wasEnabled && hadFocus) {
        handedFocusOn_ = true;
        focusHandedTo_ = window->focusWidget();
    } else if (enabled && !wasEnabled && std::exchange(handedFocusOn_, false) &&
               window->focusWidget() == focusHandedTo_) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

bool TControl::Visible() const {
    // Asked relative to the window, so a control counts as visible even before its window is
    // shown.
    return widget_->isVisibleTo(widget_->window());
}
void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
}
void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

int TControl::TabOrder() const {
    return owner_.TabOrderOf(*this);
}
void TControl::SetTabOrder(int order) {
    owner_.PlaceInTabOrder(*this, order);
}

bool TControl::TabStop() const {
    // Tests one bit of the policy: StrongFocus (11) & TabFocus (1) gives 1, but ClickFocus (2)
    // gives 0.
    return (widget_->focusPolicy() & Qt::TabFocus) != 0;
}

String TControl::AccessibleName() const {
    return widget_->accessibleName();
}
void TControl::SetAccessibleName(const String& name) {
    widget_->setAccessibleName(name);
}

String TControl::AccessibleDescription() const {
    return widget_->accessibleDescription();
}
// The toolkit announces every description it is given, the same one again included.
void TControl::SetAccessibleDescription(const String& description) {
    if (description != widget_->accessibleDescription())
        widget_->setAccessibleDescription(description);
}

String TControl::Hint() const {
    return widget_->toolTip();
}
void TControl::SetHint(const String& hint) {
    widget_->setToolTip(hint);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    // The old menu lets go of the widget before the new one takes it; setting the same menu again
    // skips this.
    if (popupMenu_ && popupMenu_ != menu)
        popupMenu_->RemoveControl(*widget_);
    popupMenu_ = menu;
    if (menu)
        menu->AddControl(*widget_);
    // The named child marks a widget already wired, so a second menu adds no second filter or
    // connection. Both read popupMenu_ when they run, so a later menu, or none, needs no rewiring.
    static const QString kWired = QStringLiteral("popup menu keys");
    if (!menu || widget_->findChild<QObject*>(kWired, Qt::FindDirectChildrenOnly))
        return;
    if (widget_->focusPolicy() == Qt::NoFocus)
        widget_->setFocusPolicy(Qt::ClickFocus);
    // This policy makes Qt emit the signal connected below for a context-menu request.
    widget_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* keys = new MenuKeyFilter(*widget_, *this);
    keys->setObjectName(kWired);
    widget_->installEventFilter(keys);
    QObject::connect(widget_, &QWidget::customContextMenuRequested, keys, [this](QPoint at) {
        if (popupMenu_) {
            const QPoint onScreen = widget_->mapToGlobal(at);
            popupMenu_->Popup(onScreen.x(), onScreen.y());
        }
    });
}

QWidget* NativeWidget(const TControl& control) {
    return control.widget_;
}

void ApplyZoom(TControl& control) {
    control.ApplyZoom();
}
