// The main window's design: what TForm1's constructor builds before FormCreate runs.
#include "app/PictureCommands.h"
#include "controls/CourseControls.h"
#include "controls/CourseHistory.h"
#include "graph/SurfaceDescription.h"
#include "window/Unit1.h"

namespace {

// Makes a callback of a member handler. It holds the bare form pointer, so it must not be called
// once the form is gone; here it is given to the form's own controls and timers, and to the form
// itself.
TNotifyEvent Bind(TForm1* form, void (TForm1::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

} // namespace

// The strip below the surface, after the button in the tab order.
void TForm1::DesignControlStrip() {
    // The rows below are placed from these two numbers: the buttons fill 465 to 493, the timeline
    // starts at 465 + 28 + 8 = 501, and the variables line at 465 + 56 + 14 = 535 ends at 559,
    // inside the client height of 566. A change to either number moves all three rows.
    constexpr int kTop = 465, kHeight = 28;
    PauseButton = Own<TButton>(*this);
    PauseButton->SetBounds(8, kTop, 100, kHeight);
    PauseButton->SetCaption("Pozastavit");
    PauseButton->SetHint("Pozastavit výuku (F9)");
    PauseButton->SetDown(false);
    PauseButton->SetAccessibleName("Pauza");
    PauseButton->SetShortCut("F9");
    PauseButton->SetOnClick(Bind(this, &TForm1::PauseButtonClick));
    // The constructor gives 0 to the text box and 1 to the lesson button, so the strip counts on
    // from 2.
    PauseButton->SetTabOrder(2);
    StepButton = Own<TButton>(*this);
    StepButton->SetBounds(114, kTop, 80, kHeight);
    StepButton->SetCaption("Krok");
    StepButton->SetAccessibleName("Krok lekce");
    StepButton->SetHint("Posunout lekci o jeden krok; za běhu výuku jen pozastaví (F8)");
    StepButton->SetShortCut("F8");
    StepButton->SetOnClick(Bind(this, &TForm1::StepButtonClick));
    StepButton->SetTabOrder(3);
    BackButton = Own<TButton>(*this);
    BackButton->SetBounds(200, kTop, 80, kHeight);
    BackButton->SetCaption("Zpět");
    BackButton->SetAccessibleName("Zpět na začátek lekce");
    BackButton->SetHint("Zpět na začátek lekce; každý další stisk do 2 sekund vrátí ještě o lekci "
                        "zpět (Alt+šipka vlevo)");
    BackButton->SetShortCut("Alt+Left");
    BackButton->SetOnClick(Bind(this, &TForm1::BackButtonClick));
    BackButton->SetTabOrder(4);
    ForwardButton = Own<TButton>(*this);
    ForwardButton->SetBounds(286, kTop, 110, kHeight);
    ForwardButton->SetCaption("Dokončit lekci");
    ForwardButton->SetAccessibleName("Dokončit lekci");
    ForwardButton->SetHint("Ihned dokončit lekci (Alt+šipka vpravo)");
    ForwardButton->SetShortCut("Alt+Right");
    ForwardButton->SetOnClick(Bind(this, &TForm1::ForwardButtonClick));
    ForwardButton->SetTabOrder(5);
    RestartButton = Own<TButton>(*this);
    // The same place as ForwardButton, so the two must not be visible together; this one starts
    // hidden.
    RestartButton->SetBounds(286, kTop, 110, kHeight);
    RestartButton->SetCaption("Znovu od začátku");
    RestartButton->SetAccessibleName("Znovu od začátku");
    RestartButton->SetHint("Výuka je dokončena: začít ji znovu od první lekce");
    RestartButton->SetOnClick(Bind(this, &TForm1::RestartButtonClick));
    RestartButton->SetTabOrder(6);
    RestartButton->SetVisible(false);
    SpeedLabel = Own<TLabel>(*this);
    SpeedLabel->SetBounds(404, kTop, 62, kHeight);
    SpeedLabel->SetCaption("&Rychlost:");
    SpeedBox = Own<TComboBox>(*this);
    SpeedBox->SetBounds(466, kTop, 64, kHeight);
    // The label's underlined letter leads to the box, so the box has to exist before this call,
    // although the label is created first.
    SpeedLabel->SetFocusControl(*SpeedBox);
    SpeedBox->SetItems(CourseSpeedNames());
    // The items come first, since an index needs a list to point into. The change handler is
    // attached only after this, so choosing the normal speed here cannot run SpeedBoxChange, which
    // would keep that speed before FormCreate has restored the one from the last start.
    SpeedBox->SetItemIndex(kNormalSpeedIndex);
    SpeedBox->SetAccessibleName("Rychlost výuky");
    SpeedBox->SetHint("Rychlost výuky (Alt+šipka nahoru: rychleji, Alt+šipka dolů: pomaleji)");
    SpeedBox->SetOnChange(Bind(this, &TForm1::SpeedBoxChange));
    SpeedBox->SetTabOrder(7);
    // These keys belong to no button, so they are registered on the form itself.
    AddShortCut("Alt+Up", Bind(this, &TForm1::FasterShortCut));
    AddShortCut("Alt+Down", Bind(this, &TForm1::SlowerShortCut));
    // The view for a projector: Ctrl+Plus also as Ctrl+= where plus needs Shift.
    for (const char* keys : {"Ctrl++", "Ctrl+="})
        AddShortCut(keys, Bind(this, &TForm1::ZoomInShortCut));
    AddShortCut("Ctrl+-", Bind(this, &TForm1::ZoomOutShortCut));
    AddShortCut("Ctrl+0", Bind(this, &TForm1::ZoomResetShortCut));
    AddShortCut("F11", Bind(this, &TForm1::FullScreenShortCut));
    AddShortCut("F1", Bind(this, &TForm1::GuideShortCut)); // the guide, in a window of its own
    // The wheel passes a number of notches instead of a sender, so Bind does not fit and the call
    // is wrapped by hand.
    SetOnZoomWheel([this](int notches) { FormZoomWheel(notches); });
    LessonLabel = Own<TLabel>(*this);
    LessonLabel->SetBounds(542, kTop, 200, kHeight);
    LessonLabel->SetCaption("Výuka nezačala (6 lekcí)");
    LessonLabel->SetAnnouncesCaption(true); // the lesson, the pause and the end, told at once
    LessonLabel->SetElidesCaption(true);    // where a picture was saved
    TimelineBar = Own<TTrackBar>(*this);
    // Ends at 8 + 606 = 614, which leaves 8 pixels before the try-it button at 622. The bar is 24
    // high and the button 28, so the button starts 2 pixels higher and both are centred on 513.
    TimelineBar->SetBounds(8, kTop + kHeight + 8, 606, 24);
    TimelineBar->SetAccessibleName("Průběh výuky");
    TimelineBar->SetHint("Průběh výuky, značky označují začátky lekcí. Tažením přejdete na "
                         "libovolné místo a výuka bude pokračovat odtamtud; šipky posunou o "
                         "sekundu, Page Up a Page Down na další a předchozí začátek lekce.");
    TimelineBar->SetOnChange(Bind(this, &TForm1::TimelineBarChange));
    TimelineBar->SetOnRelease(Bind(this, &TForm1::TimelineBarRelease));
    TimelineBar->SetLineStepper(TimelineKeyStep); // a second of the course, on its uneven scale
    TimelineBar->SetTabOrder(8);
    TryItButton = Own<TButton>(*this);
    TryItButton->SetBounds(622, kTop + kHeight + 6, 162, kHeight);
    TryItButton->SetCaption("Vyzkoušet kód…");
    TryItButton->SetAccessibleName("Vyzkoušet vlastní kód");
    TryItButton->SetHint("Otevřít okno, kde kreslí váš vlastní kód (Ctrl+E)");
    TryItButton->SetOnClick(Bind(this, &TForm1::TryIt1Click));
    TryItButton->SetTabOrder(9);
    NoticeTimer = NewTimer();
    // Timers are created enabled, so this one is switched off at once; otherwise it would fire
    // with no notice on the strip. It is not given CoursePace, so a notice ends by the clock even
    // while the course is paused.
    NoticeTimer->SetEnabled(false);
    NoticeTimer->SetInterval(kNoticeMilliseconds);
    NoticeTimer->SetOnTimer(Bind(this, &TForm1::NoticeTimerTimer));
    VariablesLabel = Own<TLabel>(*this);
    VariablesLabel->SetBounds(8, kTop + 2 * kHeight + 14, 776, 24);
    VariablesLabel->SetAnnouncesCaption(true); // each step's values, told at once
    VariablesLabel->SetCaption("");
}

// The window as designed: widgets in their creation order, timers created enabled at
// 1000 ms and then given their designed interval and handler; then the surface's menu,
// whose commands wait for lesson 1 to make the picture (Ctrl+S saves it from anywhere in
// the window, Ctrl+C copies it only while the surface has the focus): the strip says where
// the picture went, and a save that failed is reported.
TForm1::TForm1(FormHost& host) : TForm(host) {
    SetCaption("Form1");
    SetClientSize(792, 566);

    Image1 = Own<TImage>(*this);
    Image1->SetBounds(0, 0, kSurfaceWidth, kSurfaceHeight);
    Image1->SetAccessibleName("Kreslicí plocha");
    // The default contents stand for a surface with nothing drawn, so the description is right
    // before the first lesson.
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
    // One pace is shared by all the lesson timers, so holding or fast-forwarding it acts on them
    // together. It must exist before the loop hands it to them. CourseOffScreen runs its lessons
    // through this same member.
    CoursePace = Own<TimePace>(Host().Timers());
    for (TTimer** timer : lessonTimers) {
        *timer = NewTimer();
        (*timer)->SetPace(CoursePace);
    }
    Timer1->SetOnTimer(Bind(this, &TForm1::Timer1Timer));
    Timer2->SetOnTimer(Bind(this, &TForm1::Timer2Timer));
    Timer3->SetOnTimer(Bind(this, &TForm1::Timer3Timer));
    Timer4->SetOnTimer(Bind(this, &TForm1::Timer4Timer));
    Timer5->SetOnTimer(Bind(this, &TForm1::Timer5Timer));
    Timer6->SetOnTimer(Bind(this, &TForm1::Timer6Timer));

    // Left off CoursePace on purpose of its handler: the credit line ticks every 100 ms of the
    // clock's time, also while the lessons are held.
    Timer11 = NewTimer();
    Timer11->SetInterval(100);
    Timer11->SetOnTimer(Bind(this, &TForm1::Timer11Timer));

    PictureMenu1 = Own<TPictureMenu>(*this, *Image1, "graf.png");
    PictureMenu1->SaveItem()->SetShortCut("Ctrl+S");
    // There is no picture yet, so this first call leaves saving and copying disabled. Later calls
    // come from Image1PictureChange.
    PictureMenu1->FollowPicture();
    PictureMenu1->OnKept = TellPictureKept;
    PictureMenu1->OnSaveFailed = ReportPictureSaveFailure;
    TryIt1 = Own<TMenuItem>(*PictureMenu1->Menu());
    TryIt1->SetCaption("Vyzkoušet vlastní kód…");
    // The shortcut is set only on this menu item; the strip's button opens the same window but
    // merely names Ctrl+E in its hint.
    TryIt1->SetShortCut("Ctrl+E");
    TryIt1->SetOnClick(Bind(this, &TForm1::TryIt1Click));
    // Attached after the menu is made, because the handler goes through PictureMenu1.
    Image1->SetOnPictureChange(Bind(this, &TForm1::Image1PictureChange));

    DesignControlStrip();
    // Only registers the handler. FormCreate works through Form1, which must already point to this
    // form when it runs. Code that builds the form directly, as CourseOffScreen does, has to give
    // the lesson state its start values itself.
    SetOnCreate(Bind(this, &TForm1::FormCreate));
}
