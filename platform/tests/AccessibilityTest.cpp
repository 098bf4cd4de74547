#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "NativeWidget.h"
#include "Printers.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class AccessibleForm : public TForm {
  public:
    explicit AccessibleForm(FormHost& host) : TForm(host) {
        image = Own<TImage>(*this);
        memo = Own<TMemo>(*this);
        button = Own<TButton>(*this);
    }
    TImage* image;
    TMemo* memo;
    TButton* button;
};

// What a screen reader is told of a widget, through the toolkit's accessibility interface.
QAccessibleInterface* Told(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

class Accessibility : public testing::Test {
  protected:
    ApplicationOnVirtualClock host;
    AccessibleForm form{host.Application()};
};

TEST_F(Accessibility, EachKindOfControlHasItsRole) {
    EXPECT_EQ(Told(NativeWidget(form))->role(), QAccessible::Window);
    EXPECT_EQ(Told(NativeWidget(*form.image))->role(), QAccessible::Graphic);
    EXPECT_EQ(Told(NativeWidget(*form.memo))->role(), QAccessible::EditableText);
    EXPECT_EQ(Told(NativeWidget(*form.button))->role(), QAccessible::PushButton);
}

TEST_F(Accessibility, TheWindowAndTheButtonAreNamedByTheirCaptions) {
    form.SetCaption("Kreslení grafů");
    form.button->SetCaption("Spuštění výuky - kreslení grafů");
    EXPECT_EQ(Told(NativeWidget(form))->text(QAccessible::Name), String("Kreslení grafů"));
    EXPECT_EQ(Told(NativeWidget(*form.button))->text(QAccessible::Name),
              String("Spuštění výuky - kreslení grafů"));
    form.button->SetCaption("Pokračování výuky - kreslení grafů");
    EXPECT_EQ(Told(NativeWidget(*form.button))->text(QAccessible::Name),
              String("Pokračování výuky - kreslení grafů"));
}

TEST_F(Accessibility, NamesAndTheDescriptionReachTheScreenReader) {
    form.image->SetAccessibleName("Kreslicí plocha");
    form.memo->SetAccessibleName("Výklad lekce");
    form.image->SetAccessibleDescription("Bílá plocha s černým rámečkem.");
    QAccessibleInterface* image = Told(NativeWidget(*form.image));
    EXPECT_EQ(image->text(QAccessible::Name), String("Kreslicí plocha"));
    EXPECT_EQ(image->text(QAccessible::Description), String("Bílá plocha s černým rámečkem."));
    EXPECT_EQ(Told(NativeWidget(*form.memo))->text(QAccessible::Name), String("Výklad lekce"));

    form.image->SetAccessibleDescription("Bílá plocha s černým rámečkem; osa x.");
    EXPECT_EQ(form.image->AccessibleDescription(), String("Bílá plocha s černým rámečkem; osa x."));
    EXPECT_EQ(image->text(QAccessible::Description),
              String("Bílá plocha s černým rámečkem; osa x."));
}

} // namespace
