/*
 * Checks the file dialogs along two paths: the toolkit's real dialog, and a prompt function that
 * answers in its place. Execute does not return until the dialog is answered, so a test arranges
 * the answer first and calls Execute after that; for the real dialog a zero-delay timer delivers
 * it from within the dialog's own event loop. The form's timer runs on the virtual clock and shows
 * whether ticks are held meanwhile. The last test is separate and looks up the pictures folder
 * under a changed environment.
 */
#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Dialogs.h"
#include "Form.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "TemporaryWorkingDirectory.h"
#include "Timer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

class DialogForm : public TForm {
  public:
    explicit DialogForm(FormHost& host) : TForm(host) {
        dialog = Own<TSaveDialog>(*this);
        dialog->Title = "Uložit obrázek";
        dialog->FileName = "graf.png";
        dialog->Filter = "Obrázek PNG (*.png)";
        dialog->DefaultExt = "png";
        openDialog = Own<TOpenDialog>(*this);
        timer = NewTimer();
        timer->SetInterval(100);
        timer->SetOnTimer([this](TObject*) { ++ticks; });
    }
    TSaveDialog* dialog;
    TOpenDialog* openDialog;
    TTimer* timer;
    int ticks = 0;
};

// Another window of the program, with a button to click.
class ButtonForm : public TForm {
  public:
    explicit ButtonForm(FormHost& host) : TForm(host) {
        SetClientSize(200, 100);
        button = Own<TButton>(*this);
        button->SetBounds(10, 10, 100, 30);
        button->SetOnClick([this](TObject*) { ++clicks; });
    }
    // A click on the button as the window system brings it: a window that a modal dialog
    // blocks never gets it.
    void ClickAsTheWindowSystemDoes() const {
        QWidget* widget = NativeWidget(*button);
        // Sent to the QWindow and not to the widget, because an event handed straight to the
        // widget would pass by the modal block. The window handle exists only once the form has
        // been shown, and the button's centre has to be given in the window's coordinates.
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(widget->window(), widget->rect().center()));
    }
    TButton* button;
    int clicks = 0;
};

class SaveDialog : public testing::Test {
  protected:
    void SetUp() override { form.dialog->InitialDir = Folder(); }
    // Tests that want the toolkit's dialog need no prompt set, and a prompt may refer to local
    // variables of the test that set it.
    void TearDown() override { SetSaveFileNamePrompt({}); }
    QString Folder() const { return QString::fromStdString(dir.Path().string()); }

    // Runs `answer` on the dialog that the toolkit shows, once it is up.
    void WhenTheDialogIsUp(const std::function<void(QFileDialog&)>& answer) {
        answerer_.setSingleShot(true);
        // Each call adds a connection and removes none, so a test that calls this again must
        // disconnect the earlier answer or both will run. `answer` is copied, as the caller's
        // function may be gone when the timer fires.
        QObject::connect(&answerer_, &QTimer::timeout, [answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog is up";
            answer(*dialog);
        });
        // Zero delay still waits for an event loop, and the next one to run is the dialog's own
        // inside Execute.
        answerer_.start(0);
    }

    TemporaryWorkingDirectory dir;
    ApplicationOnVirtualClock host;
    DialogForm form{host.Application()};
    QTimer answerer_;
};

TEST_F(SaveDialog, TheToolkitsDialogOpensWhereAskedAndAddsTheExtensionToABareName) {
    WhenTheDialogIsUp([this](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.windowTitle(), String("Uložit obrázek"));
        // Compared as QDir, so that a different spelling of the same folder, such as a trailing
        // slash, does not matter.
        EXPECT_EQ(QDir(dialog.directory()), QDir(Folder()));
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(Folder()).filePath("graf.png")});
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Obrázek PNG (*.png)"});
        dialog.selectFile("obrazek");
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual, so the file dialog's own version runs.
        static_cast<QDialog&>(dialog).accept(); // as the dialog's own Save button does
    });
    ASSERT_TRUE(form.dialog->Execute());
    // The name typed was "obrazek": the default extension is added, and FileName now holds the
    // full path in place of the bare proposal.
    EXPECT_EQ(form.dialog->FileName, QDir(Folder()).filePath("obrazek.png"));
}

// While a file dialog is open every window of the program waits for it, as its timers do: a
// click on another window reaches nothing until the dialog has closed.
TEST_F(SaveDialog, HoldsEveryWindowOfTheProgramWhileItIsOpen) {
    ButtonForm other(host.Application());
    form.Show();
    other.Show();
    const std::vector<std::pair<const char*, std::function<bool()>>> dialogs = {
        {"save", [this] { return form.dialog->Execute(); }},
        {"open", [this] { return form.openDialog->Execute(); }},
    };
    for (const auto& [name, execute] : dialogs) {
        QObject::disconnect(&answerer_, nullptr, nullptr, nullptr); // the last dialog's answer
        WhenTheDialogIsUp([&other](QFileDialog& dialog) {
            EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
            other.ClickAsTheWindowSystemDoes();
            // Delivers the click while the dialog is still open. Left in the queue, it could
            // arrive after the closing and the test would prove nothing.
            QApplication::processEvents();
            dialog.reject();
        });
        EXPECT_FALSE(execute());
        // A click that had been put off and not dropped would reach the button here, before the
        // count is checked.
        QApplication::processEvents();
        EXPECT_EQ(other.clicks, 0) << name;
        other.ClickAsTheWindowSystemDoes();
        QApplication::processEvents();
        EXPECT_EQ(other.clicks, 1) << name << ": once it has closed, the click is the button's";
        other.clicks = 0;
    }
}

TEST_F(SaveDialog, CancellingLeavesTheProposedNameAsItWas) {
    WhenTheDialogIsUp([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(form.dialog->Execute());
    EXPECT_EQ(form.dialog->FileName, String("graf.png"));
}

TEST_F(SaveDialog, ThePromptAnswersInPlaceOfTheUserAndNoTickRunsUntilItHasAnswered) {
    VirtualClock& clock = host.Clock();
    String asked;
    SetSaveFileNamePrompt([&](const TSaveDialog& dialog) -> std::optional<String> {
        asked = dialog.Title + " | " + dialog.InitialDir + " | " + dialog.FileName;
        // Time moves inside the dialog: from 50 ms to 1050 ms, past the tick due at 100 ms, which
        // stays held.
        clock.Advance(1000ms); // the user takes a second to choose
        EXPECT_EQ(form.ticks, 0);
        return "/tmp/chosen.png";
    });
    clock.Advance(50ms);
    ASSERT_TRUE(form.dialog->Execute());
    EXPECT_EQ(asked, "Uložit obrázek | " + Folder() + " | graf.png");
    EXPECT_EQ(form.dialog->FileName, String("/tmp/chosen.png"));
    EXPECT_EQ(form.ticks, 0) << "the tick that fell due waits for the handler to return";
    // Moves no time, but lets the scheduler run what is already due at 1050 ms.
    clock.Advance(0ms);
    EXPECT_EQ(form.ticks, 1) << "ten intervals passed in the dialog: one tick, not ten";
    clock.Advance(100ms);
    EXPECT_EQ(form.ticks, 2);

    // Returning nullopt stands for a cancel, which must keep the name chosen in the previous
    // round.
    SetSaveFileNamePrompt([](const TSaveDialog&) { return std::nullopt; });
    EXPECT_FALSE(form.dialog->Execute());
    EXPECT_EQ(form.dialog->FileName, String("/tmp/chosen.png"));
}

TEST(PicturesFolder, IsTheDesktopsPicturesFolderOrElseTheHomeFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names the pictures folder itself (a known folder, never missing); "
                    "the fall-back to the home folder is the freedesktop's";
#endif
    const TemporaryWorkingDirectory home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    const QString homePath = QString::fromStdString(home.Path().string());
    qputenv("HOME", homePath.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (homePath + "/.config").toLocal8Bit()); // no user-dirs.dirs
    const String withoutPictures = UserPicturesFolder();
    QDir(homePath).mkdir("Pictures");
    const String withPictures = UserPicturesFolder();
    // The environment is shared by the whole process, so it is put back before the expectations
    // are checked; both answers were taken while it was changed.
    qputenv("HOME", previousHome);
    qputenv("XDG_CONFIG_HOME", previousConfig);
    // qgetenv gives an empty array for a variable that was not set, and writing that back would
    // leave it set but empty, so it is removed.
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(withoutPictures, homePath);
    EXPECT_EQ(withPictures, homePath + "/Pictures");
}

} // namespace
