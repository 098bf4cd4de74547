#include "Announcements.h"

#include "Control.h"
#include "NativeWidget.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>
#include <algorithm>

// Qt hands accessibility events on only while its platform accessibility is active, which
// on a desktop a running screen reader makes it; Qt's offscreen platform has the generic
// one, which nothing activates. Qt's own tests activate it through the platform
// interface, whose headers Debian ships only in a private package: its two functions used
// here are declared as the toolkit exports them (non-virtual calls, so the generic
// accessibility is the one reached, the one the offscreen platform uses).
class QPlatformAccessibility {
  public:
    void setActive(bool active);
};
class QPlatformIntegration {
  public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
  public:
    static QPlatformIntegration* platform_integration;
};

namespace {

DescriptionAnnouncements* recording = nullptr;
AllAnnouncements* recordingAll = nullptr;

} // namespace

struct DescriptionAnnouncements::Hook {
    static void Update(QAccessibleEvent* event) {
        if (recordingAll) {
            const auto* widget = qobject_cast<const QWidget*>(event->object());
            recordingAll->windows_.push_back(widget ? widget->window() : nullptr);
        }
        if (recording && event->type() == QAccessible::DescriptionChanged &&
            event->object() == NativeWidget(recording->control_))
            recording->told_.push_back(NativeWidget(recording->control_)->accessibleDescription());
    }
};

namespace {

bool StartListening() {
    QAccessible::installUpdateHandler(&DescriptionAnnouncements::Hook::Update);
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
    return QAccessible::isActive();
}

void StopListening() {
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

String AccessibleTextRead(const TControl& control, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(NativeWidget(control));
    return accessible ? accessible->text(text) : String();
}

} // namespace

String AccessibleNameRead(const TControl& control) {
    return AccessibleTextRead(control, QAccessible::Name);
}

String AccessibleValueRead(const TControl& control) {
    return AccessibleTextRead(control, QAccessible::Value);
}

DescriptionAnnouncements::DescriptionAnnouncements(const TControl& control) : control_(control) {
    if (recording || recordingAll || !QGuiApplicationPrivate::platform_integration)
        return;
    recording = this;
    listening_ = StartListening();
}

DescriptionAnnouncements::~DescriptionAnnouncements() {
    if (recording != this)
        return;
    StopListening();
    recording = nullptr;
}

AllAnnouncements::AllAnnouncements() {
    if (recording || recordingAll || !QGuiApplicationPrivate::platform_integration)
        return;
    recordingAll = this;
    listening_ = StartListening();
}

AllAnnouncements::~AllAnnouncements() {
    if (recordingAll != this)
        return;
    StopListening();
    recordingAll = nullptr;
}

int AllAnnouncements::FromOtherWindows(std::initializer_list<const TForm*> forms) const {
    return static_cast<int>(std::ranges::count_if(windows_, [&](const QWidget* window) {
        return std::ranges::none_of(
            forms, [&](const TForm* form) { return NativeWidget(*form) == window; });
    }));
}
