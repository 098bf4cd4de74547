/*
 * Drives a popup menu with Qt events sent to a real window and checks which item handlers run.
 * MenuForm holds the controls, and each default handler appends its word to `chosen`, so comparing
 * that string proves both the order and the number of runs. PopupMenuTest shows and activates the
 * window before each test, opens the menu through RequestMenu and reads it back through OpenMenu.
 * ShortcutsByFocus repeats one key sequence from several focus places and also inspects the system
 * clipboard, which outlives a single form and is therefore filled anew before each row.
 */
#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Clipboard.h"
#include "Exceptions.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "Menus.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "RowNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window with a picture that has a menu of two items, a text box and a button.
class MenuForm : public TForm {
  public:
    // The picture covers the left half down to 200. On the right the button takes the top 30 and
    // the text box the 170 below it, so the controls do not overlap and a click at a point inside
    // the picture reaches the picture.
    explicit MenuForm(FormHost& host) : TForm(host) {
        SetClientSize(400, 300);
        image = Own<TImage>(*this);
        image->SetBounds(0, 0, 200, 200);
        memo = Own<TMemo>(*this);
        memo->SetBounds(200, 30, 200, 170);
        memo->SetTabOrder(0);
        button = Own<TButton>(*this);
        button->SetBounds(200, 0, 200, 30);
        button->SetTabOrder(1);
        menu = Own<TPopupMenu>(*this);
        save = Own<TMenuItem>(*menu);
        save->SetCaption("Uložit obrázek…");
        // No scope is given here, and the tests expect this shortcut to work from the text box and
        // the button as well as from the picture.
        save->SetShortCut("Ctrl+S");
        save->SetOnClick([this](TObject*) { chosen += "save "; });
        copy = Own<TMenuItem>(*menu);
        copy->SetCaption("Kopírovat obrázek");
        // PopupControl ties Ctrl+C to the control that has the menu. With a window-wide scope it
        // would compete with the text box, where Ctrl+C has to copy the selected text.
        copy->SetShortCut("Ctrl+C", TShortCutScope::PopupControl);
        copy->SetOnClick([this](TObject*) {
            chosen += "copy ";
            Clipboard().Assign(*image->Picture());
        });
        image->SetPopupMenu(menu);
        image->Canvas(); // the picture that the copy item puts on the clipboard
    }
    TImage* image;
    TMemo* memo;
    TButton* button;
    TPopupMenu* menu;
    TMenuItem* save;
    TMenuItem* copy;
    // Grows with each run and is not cleared between steps, so later expectations in a test
    // include the earlier words.
    std::string chosen;
};

class PopupMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        // Key focus and shortcuts in Qt depend on an active window. The assertion keeps the test
        // body from running, and failing for misleading reasons, when activation does not happen
        // in time.
        form.Show();
        QWidget* window = NativeWidget(form);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A test can end with its menu open, on purpose or at a failed assertion. An open popup takes
    // the keyboard and mouse input, so it is closed before the form goes.
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Null when no popup is open and also when the active popup is not a QMenu. The tests ask
    // again after each opening instead of keeping an old pointer.
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    QWidget* Surface() const { return NativeWidget(*form.image); }
    // What the window does with a right click, or the menu key, on the picture.
    void RequestMenu(QContextMenuEvent::Reason reason) {
        // The event carries the same point twice, in the picture's coordinates and in the
        // screen's. sendEvent returns after the handler has run, so the menu can be looked up
        // immediately afterwards.
        QContextMenuEvent request(reason, QPoint(50, 60), Surface()->mapToGlobal(QPoint(50, 60)));
        QApplication::sendEvent(Surface(), &request);
    }

    // Declared before the form, which is built from its application. Members are destroyed in
    // reverse, so the form goes first while the application still exists.
    ApplicationOnVirtualClock host;
    MenuForm form{host.Application()};
};

TEST_F(PopupMenuTest, ARightClickOpensTheMenuWithItsCaptionsAndShortcuts) {
    RequestMenu(QContextMenuEvent::Mouse);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    // The actions follow the order in which MenuForm created the items: index 0 saves, index 1
    // copies.
    EXPECT_EQ(menu->actions()[0]->text(), String("Uložit obrázek…"));
    EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(menu->actions()[1]->text(), String("Kopírovat obrázek"));
    EXPECT_EQ(menu->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // Qt can leave shortcuts out of context menus depending on the platform and style, so having
    // the key sequence on the action does not prove that the user sees it.
    EXPECT_TRUE(menu->actions()[0]->isShortcutVisibleInContextMenu());
    EXPECT_TRUE(menu->geometry().contains(Surface()->mapToGlobal(QPoint(50, 60))))
        << "the menu opens where the mouse was";
    EXPECT_EQ(form.chosen, "") << "opening the menu chooses nothing";

    // Nothing is highlighted at first: one Down reaches the save item, the second the copy item,
    // and Return runs it. The result "copy " thus also shows that moving past an item does not run
    // it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(form.chosen, "copy ");
    EXPECT_EQ(OpenMenu(), nullptr) << "choosing an item closes the menu";
}

TEST_F(PopupMenuTest, ShiftF10AndTheMenuKeyOpenTheMenuOfTheFocusedPicture) {
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(OpenMenu(), nullptr) << "Shift+F10";
    // The point (100, 100) is the centre of the 200 by 200 picture. A key press has no mouse
    // position, so the menu has to find its place from the control.
    EXPECT_TRUE(OpenMenu()->geometry().contains(Surface()->mapToGlobal(QPoint(100, 100))))
        << "opened over the picture";
    // Closed first, so that the next check cannot be satisfied by the menu Shift+F10 opened.
    OpenMenu()->close();

    RequestMenu(QContextMenuEvent::Keyboard);
    EXPECT_NE(OpenMenu(), nullptr) << "the menu key";
}

TEST_F(PopupMenuTest, ThePictureTakesTheFocusWhenClickedButNeverFromTab) {
    EXPECT_FALSE(form.image->TabStop());
    form.memo->SetTabOrder(0);
    NativeWidget(*form.memo)->setFocus();
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(Surface()->hasFocus());
    // Each Tab goes to whichever widget has the focus by then. Four presses exceed the form's
    // three controls, which leaves room for the focus to come round to where it began.
    for (int tab = 0; tab < 4; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(Surface()->hasFocus()) << "after Tab " << tab + 1;
    }
}

// Where the focus is when Ctrl+S and then Ctrl+C are pressed with the menu closed, and what
// they do there: the items that run, and what the clipboard, which held another program's
// text, holds afterwards (nullptr: the picture).
struct FocusPlace {
    const char* name;
    std::function<QWidget*(MenuForm&)> focus; // prepares the place and gives its widget
    const char* chosen;
    const char* clipboardText;
};

constexpr const char* kOtherProgramsText = "Text z jiného programu";

class ShortcutsByFocus : public PopupMenuTest, public testing::WithParamInterface<FocusPlace> {};

TEST_P(ShortcutsByFocus, CtrlSSavesAnywhereAndCtrlCCopiesThePictureOnlyFromThePicture) {
    // Differs from every text put in the text box, so a clipboard that was left alone can be told
    // from one that received a copy.
    QApplication::clipboard()->setText(kOtherProgramsText);
    // The row's function only prepares the widget. The focus is set here and verified, because
    // keys sent to a widget without it would test the wrong place.
    QWidget* focused = GetParam().focus(form);
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.chosen, GetParam().chosen);
    if (GetParam().clipboardText) {
        EXPECT_EQ(QApplication::clipboard()->text(), String(GetParam().clipboardText));
        // Checked besides the text, as a clipboard can offer text and a picture together.
        EXPECT_FALSE(Clipboard().HasPicture());
    } else {
        EXPECT_TRUE(Clipboard().HasPicture());
    }
}

// The text is set before it is selected, since replacing the text would drop the selection. The
// cast relies on the text box being a QPlainTextEdit underneath.
QWidget* NewTextBox(MenuForm& form, const char* text, bool selectAll) {
    form.memo->SetText(text);
    auto* box = static_cast<QPlainTextEdit*>(NativeWidget(*form.memo));
    if (selectAll)
        box->selectAll();
    return box;
}

// Only the selected text and the picture change the clipboard. An empty box, or one with no
// selection, keeps the other program's text, and from the button Ctrl+C runs no item at all.
INSTANTIATE_TEST_SUITE_P(
    Focus, ShortcutsByFocus,
    testing::Values(FocusPlace{"empty_text_box",
                               [](MenuForm& f) { return NewTextBox(f, "", false); }, "save ",
                               kOtherProgramsText},
                    FocusPlace{"text_box_with_text_but_no_selection",
                               [](MenuForm& f) { return NewTextBox(f, "Výklad lekce", false); },
                               "save ", kOtherProgramsText},
                    FocusPlace{"text_box_with_text_selected",
                               [](MenuForm& f) { return NewTextBox(f, "Výklad lekce", true); },
                               "save ", "Výklad lekce"},
                    FocusPlace{"button", [](MenuForm& f) { return NativeWidget(*f.button); },
                               "save ", kOtherProgramsText},
                    FocusPlace{"picture", [](MenuForm& f) { return NativeWidget(*f.image); },
                               "save copy ", nullptr}),
    NameOfRow());

// A control's shortcuts come and go with its menu, and with the scope an item's shortcut is
// given after the menu has its control.
TEST_F(PopupMenuTest, APopupControlsShortcutFollowsTheMenuAndTheScope) {
    QWidget* picture = Surface();
    QWidget* button = NativeWidget(*form.button);
    const auto pressCtrlC = [](QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    };
    form.image->SetPopupMenu(nullptr);
    pressCtrlC(picture);
    EXPECT_EQ(form.chosen, "") << "a control without the menu has none of its shortcuts";
    form.image->SetPopupMenu(form.menu);
    pressCtrlC(picture);
    EXPECT_EQ(form.chosen, "copy ");

    // The same item changes scope while the menu stays attached, so the shortcut has to be
    // registered again without another SetPopupMenu.
    form.copy->SetShortCut("Ctrl+C", TShortCutScope::Window);
    pressCtrlC(button);
    EXPECT_EQ(form.chosen, "copy copy ") << "the window's shortcut works on the button";
    form.copy->SetShortCut("Ctrl+C", TShortCutScope::PopupControl);
    // The press on the button must add nothing and the one on the picture one word, making three.
    // A shortcut still valid for the whole window would give four.
    pressCtrlC(button);
    pressCtrlC(picture);
    EXPECT_EQ(form.chosen, "copy copy copy ") << "back on the picture alone";
}

TEST_F(PopupMenuTest, CtrlCInATextBoxWithTextSelectedCopiesThatText) {
    form.memo->SetText("Výklad lekce");
    auto* box = static_cast<QPlainTextEdit*>(NativeWidget(*form.memo));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.chosen, "");
    EXPECT_EQ(QApplication::clipboard()->text(), String("Výklad lekce"));
}

TEST_F(PopupMenuTest, ADisabledItemRunsNothingFromTheMenuTheShortcutOrAClick) {
    form.save->SetEnabled(false);
    EXPECT_FALSE(form.save->Enabled());
    NativeWidget(*form.button)->setFocus();
    QTest::keyClick(NativeWidget(*form.button), Qt::Key_S, Qt::ControlModifier);
    // Click bypasses the menu and the keyboard, so the item itself has to check whether it is
    // enabled.
    form.save->Click();
    RequestMenu(QContextMenuEvent::Mouse);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_FALSE(OpenMenu()->actions()[0]->isEnabled());
    EXPECT_TRUE(OpenMenu()->actions()[1]->isEnabled());
    EXPECT_EQ(form.chosen, "");

    // The same call now runs the handler, which shows that the silence before came from the
    // disabled state and not from a missing handler.
    form.save->SetEnabled(true);
    form.save->Click();
    EXPECT_EQ(form.chosen, "save ");
}

// The exception must not leave Click, or the test would fail there. It arrives in the host's
// reports, where the message "Nelze" has gained a closing full stop.
TEST_F(PopupMenuTest, AnErrorEscapingAnItemsHandlerIsReported) {
    form.save->SetOnClick([](TObject*) { throw Exception("Nelze"); });
    form.save->Click();
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].text, String("Nelze."));
}

} // namespace
