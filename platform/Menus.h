#pragma once

#include "Object.h"
#include "StringType.h"

#include <QMetaObject>
#include <QPointer>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TForm;
class TPopupMenu;

// Where the shortcut of a menu item works.
enum class TShortCutScope {
    // Anywhere in the window, whichever control has the focus.
    Window,
    // Only while a control whose popup menu holds the item has the focus: elsewhere the keys
    // are left to the control that has it (Ctrl+C to a text box, which copies its selected
    // text or, with none, nothing).
    PopupControl,
};

// An item of a popup menu. Choosing it, or pressing its shortcut where the shortcut works,
// runs its handler, whether the menu is open or not, and only while the item is enabled.
class TMenuItem : public TObject {
  public:
    // Appends the item to the menu.
    explicit TMenuItem(TPopupMenu& menu);
    ~TMenuItem() override;

    String Caption() const;
    void SetCaption(const String& caption);
    // The keys in their usual names, "Ctrl+S"; the menu shows them beside the caption.
    String ShortCut() const;
    void SetShortCut(const String& keys, TShortCutScope scope = TShortCutScope::Window);
    TShortCutScope ShortCutScope() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // What choosing the item does: runs its handler through the window's dispatcher, if
    // the item is enabled.
    void Click();

  private:
    TPopupMenu& menu_;
    QAction* action_; // the window's, which owns it
    TNotifyEvent onClick_;
    QMetaObject::Connection triggered_;
};

// A menu that opens at a point of the screen, a control's right-click menu. It does not
// wait for a choice: the program goes on while it is open, and it closes when an item is
// chosen, when the user clicks elsewhere or presses Escape.
class TPopupMenu : public TObject {
  public:
    explicit TPopupMenu(TForm& owner);

    TForm& Owner() const { return owner_; }
    void Popup(int screenX, int screenY);

  private:
    friend class TMenuItem;
    friend class TControl;
    // The controls that open the menu (TControl::SetPopupMenu) take the shortcuts of its
    // items that work only there.
    void AddControl(QWidget& control);
    void RemoveControl(QWidget& control);
    void PlaceShortCut(QAction& action);

    TForm& owner_;
    QMenu* menu_; // the window's, which owns it
    std::vector<QPointer<QWidget>> controls_;
};
