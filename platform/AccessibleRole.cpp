/*
 * Gives widgets an accessible role, or silences a whole window, through dynamic properties that a
 * QAccessible factory reads when Qt asks for an interface. Qt caches the interface it gets, so a
 * property must be set before that first request.
 */
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kRoleProperty[] = "accessibleRole";
constexpr char kUnheardProperty[] = "accessibleUnheard";

// A widget of a silent window: Qt hands on no event whose widget's interface is not valid.
class UnheardWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    bool isValid() const override { return false; }
};

QAccessibleInterface* WidgetWithItsRole(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Tested before the role, so a silenced window overrides the roles of the widgets in it.
    if (widget->window()->property(kUnheardProperty).toBool())
        return new UnheardWidget(widget);
    const QVariant role = widget->property(kRoleProperty);
    // Null makes Qt go on to its other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void InstallFactory() {
    // The static's initializer runs once, however often the setters call this.
    static const bool installed = [] {
        QAccessible::installFactory(&WidgetWithItsRole);
        return true;
    }();
    (void)installed;
}

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    InstallFactory();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void SetUnheard(QWidget& window) {
    InstallFactory();
    window.setProperty(kUnheardProperty, true);
}
