#pragma once

#include "Object.h"
#include "StringType.h"

#include <QMetaObject>

class QAction;
class QMenu;
class TForm;
class TPopupMenu;

// An item of a popup menu. Its shortcut is one of the whole window's: it works wherever the
// focus is in the window, whether the menu is open or not, and only while the item is
// enabled. A text box with text selected keeps Ctrl+C for copying that text.
class TMenuItem : public TObject {
  public:
    // Appends the item to the menu.
    explicit TMenuItem(TPopupMenu& menu);
    ~TMenuItem() override;

    String Caption() const;
    void SetCaption(const String& caption);
    // The keys in their usual names, "Ctrl+S"; the menu shows them beside the caption.
    String ShortCut() const;
    void SetShortCut(const String& keys);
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
    TForm& owner_;
    QMenu* menu_; // the window's, which owns it
};
