// The main window's design: what TForm1's constructor builds before FormCreate runs.
#include "graph/SurfaceDescription.h"
#include "window/Unit1.h"

namespace {

TNotifyEvent Bind(TForm1* form, void (TForm1::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

} // namespace

// The window as designed: widgets in their creation order, timers created enabled at
// 1000 ms and then given their designed interval and handler; then the surface's menu,
// whose commands wait for lesson 1 to make the picture (Ctrl+S saves it from anywhere in
// the window, Ctrl+C copies it only while the surface has the focus), and the save dialog.
TForm1::TForm1(FormHost& host) : TForm(host) {
    SetCaption("Form1");
    SetClientSize(792, 566);

    Image1 = Own<TImage>(*this);
    Image1->SetBounds(0, 0, 425, 457);
    Image1->SetAccessibleName("Kreslicí plocha");
    Image1->SetAccessibleDescription(SurfaceDescription(TSurfaceContents{}));
    Memo1 = Own<TMemo>(*this);
    Memo1->SetBounds(424, 31, 360, 426);
    Memo1->SetAccessibleName("Výklad lekce");
    Memo1->SetFont(Font());
    Memo1->SetText("Memo1");
    Memo1->SetTabOrder(0);
    Button1 = Own<TButton>(*this);
    Button1->SetBounds(424, 0, 360, 33);
    Button1->SetCaption("Button1");
    Button1->SetTabOrder(1);
    Button1->SetOnClick(Bind(this, &TForm1::Button1Click));

    const std::array<TTimer**, 10> lessonTimers{&Timer1, &Timer2, &Timer3, &Timer4, &Timer5,
                                                &Timer6, &Timer7, &Timer8, &Timer9, &Timer10};
    for (TTimer** timer : lessonTimers)
        *timer = NewTimer();
    Timer1->SetOnTimer(Bind(this, &TForm1::Timer1Timer));
    Timer2->SetOnTimer(Bind(this, &TForm1::Timer2Timer));
    Timer3->SetOnTimer(Bind(this, &TForm1::Timer3Timer));
    Timer4->SetOnTimer(Bind(this, &TForm1::Timer4Timer));
    Timer5->SetOnTimer(Bind(this, &TForm1::Timer5Timer));
    Timer6->SetOnTimer(Bind(this, &TForm1::Timer6Timer));

    Timer11 = NewTimer();
    Timer11->SetInterval(100);
    Timer11->SetOnTimer(Bind(this, &TForm1::Timer11Timer));

    PopupMenu1 = Own<TPopupMenu>(*this);
    SavePicture1 = Own<TMenuItem>(*PopupMenu1);
    SavePicture1->SetCaption("Uložit obrázek…");
    SavePicture1->SetShortCut("Ctrl+S");
    SavePicture1->SetEnabled(false);
    SavePicture1->SetOnClick(Bind(this, &TForm1::SavePicture1Click));
    CopyPicture1 = Own<TMenuItem>(*PopupMenu1);
    CopyPicture1->SetCaption("Kopírovat obrázek");
    CopyPicture1->SetShortCut("Ctrl+C", TShortCutScope::PopupControl);
    CopyPicture1->SetEnabled(false);
    CopyPicture1->SetOnClick(Bind(this, &TForm1::CopyPicture1Click));
    Image1->SetPopupMenu(PopupMenu1);
    Image1->SetOnPictureCreated(Bind(this, &TForm1::Image1PictureCreated));
    SaveDialog1 = Own<TSaveDialog>(*this);
    SaveDialog1->Title = "Uložit obrázek";
    SaveDialog1->InitialDir = UserPicturesFolder();
    SaveDialog1->FileName = "graf.png";
    SaveDialog1->Filter = "Obrázek PNG (*.png)";
    SaveDialog1->DefaultExt = "png";

    SetOnCreate(Bind(this, &TForm1::FormCreate));
}
