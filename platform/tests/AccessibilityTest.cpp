/*
 * Checks what assistive technology learns about the platform's controls, by asking Qt's
 * accessibility interface of each native widget. The fixture builds one form with four controls on
 * a virtual-clock application. The tests set captions, names, descriptions and list lines through
 * the platform's classes and read them back on the Qt side. Several change a value a second time,
 * because a text handed over only once would pass the first check.
 */
#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "ListBox.h"
#include "Memo.h"
#include "NativeWidget.h"
#include "Printers.h"

#include <QAccessible>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A form with one control of each kind under test, public so that the tests reach them directly.
class AccessibleForm : public TForm {
  public:
    explicit AccessibleForm(FormHost& host) : TForm(host) {
        image = Own<TImage>(*this);
        memo = Own<TMemo>(*this);
        button = Own<TButton>(*this);
        list = Own<TListBox>(*this);
    }
    TImage* image;
    TMemo* memo;
    TButton* button;
    TListBox* list;
};

// What a screen reader is told of a widget, through the toolkit's accessibility interface.
QAccessibleInterface* Told(QWidget* widget) {
    // Qt keeps the interface and owns it, so callers do not delete it.
    return QAccessible::queryAccessibleInterface(widget);
}

class Accessibility : public testing::Test {
  protected:
    // Declared before the form, which is built from its application; members are destroyed in
    // reverse order, so the form goes first.
    ApplicationOnVirtualClock host;
    AccessibleForm form{host.Application()};
};

// The window and the four controls must each report a different role, since the role tells a
// screen reader's user what can be done with a control.
TEST_F(Accessibility, EachKindOfControlHasItsRole) {
    EXPECT_EQ(Told(NativeWidget(form))->role(), QAccessible::Window);
    EXPECT_EQ(Told(NativeWidget(*form.image))->role(), QAccessible::Graphic);
    EXPECT_EQ(Told(NativeWidget(*form.memo))->role(), QAccessible::EditableText);
    EXPECT_EQ(Told(NativeWidget(*form.button))->role(), QAccessible::PushButton);
    EXPECT_EQ(Told(NativeWidget(*form.list))->role(), QAccessible::List);
}

TEST_F(Accessibility, TheWindowAndTheButtonAreNamedByTheirCaptions) {
    form.SetCaption("Kreslení grafů");
    form.button->SetCaption("Spuštění výuky - kreslení grafů");
    EXPECT_EQ(Told(NativeWidget(form))->text(QAccessible::Name), String("Kreslení grafů"));
    EXPECT_EQ(Told(NativeWidget(*form.button))->text(QAccessible::Name),
              String("Spuštění výuky - kreslení grafů"));
    // A new caption must replace the accessible name as well, not only the text drawn on the
    // button.
    form.button->SetCaption("Pokračování výuky - kreslení grafů");
    EXPECT_EQ(Told(NativeWidget(*form.button))->text(QAccessible::Name),
              String("Pokračování výuky - kreslení grafů"));
}

TEST_F(Accessibility, NamesAndTheDescriptionReachTheScreenReader) {
    form.image->SetAccessibleName("Kreslicí plocha");
    form.memo->SetAccessibleName("Výklad lekce");
    form.image->SetAccessibleDescription("Bílá plocha s černým rámečkem.");
    // The same interface is asked again after the description changes below, so it has to give the
    // current text and not the one from when it was obtained.
    QAccessibleInterface* image = Told(NativeWidget(*form.image));
    EXPECT_EQ(image->text(QAccessible::Name), String("Kreslicí plocha"));
    EXPECT_EQ(image->text(QAccessible::Description), String("Bílá plocha s černým rámečkem."));
    EXPECT_EQ(Told(NativeWidget(*form.memo))->text(QAccessible::Name), String("Výklad lekce"));

    form.image->SetAccessibleDescription("Bílá plocha s černým rámečkem; osa x.");
    // The platform's getter and Qt's interface are compared with the same text, so the two cannot
    // drift apart unnoticed.
    EXPECT_EQ(form.image->AccessibleDescription(), String("Bílá plocha s černým rámečkem; osa x."));
    EXPECT_EQ(image->text(QAccessible::Description),
              String("Bílá plocha s černým rámečkem; osa x."));
}

// Each line of the list is an item that a screen reader reads; new lines replace the old in
// place, so the line the learner stands on stays where it still exists.
TEST_F(Accessibility, AListReadsItsLinesAsItemsAndKeepsTheCurrentOne) {
    form.list->SetAccessibleName("Proměnné");
    form.list->SetItems({"int a = 1", "double d = 0.5", "bool b = true"});
    // The cast relies on the list box's native widget being a QListWidget; the current row is set
    // on it directly, as a user's selection would.
    auto* widget = static_cast<QListWidget*>(NativeWidget(*form.list));
    widget->setCurrentRow(1);
    QAccessibleInterface* list = Told(widget);
    EXPECT_EQ(list->text(QAccessible::Name), String("Proměnné"));
    // An assertion, not an expectation: without the expected children, child(1) below might give a
    // null pointer.
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), String("double d = 0.5"));

    // Two lines replace three. Row 1 still exists, so it must stay current and read its new text,
    // "double d = 0.75"; a list that was cleared and filled again would lose the current row.
    form.list->SetItems({"int a = 2", "double d = 0.75"});
    EXPECT_EQ(form.list->Items(), (std::vector<String>{"int a = 2", "double d = 0.75"}));
    EXPECT_EQ(widget->currentRow(), 1);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), String("double d = 0.75"));
    // An empty list is the limit case: the old items must go from the accessibility tree as well.
    form.list->SetItems({});
    EXPECT_EQ(list->childCount(), 0);
}

} // namespace
