/*
 * Turns lines from standard input into actions on a form and its button, and prints one answer
 * line for each. A socket notifier wakes the reader from the Qt event loop, so commands run on the
 * thread of the windows, between other events. Bytes collect in a buffer until a line is complete;
 * the line is split into words, run and answered before the next one is taken. A null string from
 * running a command means that it was not understood.
 */
#include "RemoteControl.h"

#include "Button.h"
#include "Form.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <unistd.h>

class RemoteControl::Reader {
  public:
    // The form and the button are kept by reference and must outlive the reader.
    Reader(TForm& form, TButton& button)
        : form_(form), button_(button), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { ReadCommands(); });
    }

  private:
    void ReadCommands() {
        std::array<char, 256> chunk{};
        // One read for each wake-up does not block, as the notifier has announced input; what does
        // not fit into the chunk wakes the loop again.
        const ssize_t got = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (got <= 0) {
            // At the end of input the descriptor stays readable, so an enabled notifier would fire
            // without end.
            notifier_.setEnabled(false); // the tests have gone: the program runs on
            return;
        }
        pending_ += QByteArray(chunk.data(), got);
        // A chunk may hold several commands or part of one: after "press\nena" the press is
        // answered, and "ena" waits until "bled\n" arrives.
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            // Only whole lines are decoded, so a UTF-8 character split between two reads is
            // complete by now.
            const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
            pending_.remove(0, end + 1);
            Answer(Run(line.split(u' ', Qt::SkipEmptyParts)), line);
        }
    }

    QString Run(const QStringList& words) {
        QWidget* window = NativeWidget(form_);
        // value(0) gives an empty string for a blank line, which then matches no command and is
        // answered as unknown.
        const QString command = words.value(0);
        if (command == u"press")
            return Press();
        if (command == u"enabled")
            return button_.Enabled() ? QStringLiteral("yes") : QStringLiteral("no");
        if (command == u"geometry")
            return QStringLiteral("outer %1x%2 client %3x%4 %5")
                .arg(form_.Width())
                .arg(form_.Height())
                .arg(window->width())
                .arg(window->height())
                .arg(StateName(window->windowState()));
        // The commands in this chain share the answer "ok" below. One with the wrong number of
        // words, such as "resize 640", falls through to the null string. A control's name may hold
        // spaces: "keys Down My list" looks for "My list", its words joined again by single
        // spaces.
        if (command == u"maximize")
            window->showMaximized();
        else if (command == u"restore")
            window->showNormal();
        else if (command == u"minimize")
            window->showMinimized();
        else if (command == u"resize" && words.size() == 3)
            window->resize(words[1].toInt(), words[2].toInt());
        else if (command == u"close")
            form_.Close();
        else if (command == u"keys" && words.size() >= 3)
            return PressKeys(*window, words[1], words.mid(2).join(u' '));
        else
            return QString();
        return QStringLiteral("ok");
    }

    QString Press() {
        if (!button_.Enabled())
            return QStringLiteral("disabled");
        QWidget* button = NativeWidget(button_);
        const QPointF centre = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(centre);
        // The buttons argument is the state after the event: the left button is held after the
        // press, and none after the release.
        QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        // sendEvent returns once the event is handled, so what the button does directly on a click
        // has run before "pressed" is answered.
        QApplication::sendEvent(button, &down);
        QApplication::sendEvent(button, &up);
        return QStringLiteral("pressed");
    }

    // The keys go to the control named `name` (its accessible name) as to the one with the
    // focus: it handles them itself. A compositor gives a window that has had no input no
    // keyboard focus, and so the window's shortcuts take no keys sent this way.
    static QString PressKeys(QWidget& window, const QString& keys, const QString& name) {
        // The search covers nested children too; the first one with the name is taken.
        const auto named = window.findChildren<QWidget*>();
        const auto control = std::find_if(named.begin(), named.end(), [&](const QWidget* widget) {
            return widget->accessibleName() == name;
        });
        if (control == named.end())
            return QStringLiteral("no control named ") + name;
        QTest::keySequence(*control, QKeySequence(keys, QKeySequence::PortableText));
        return QStringLiteral("ok");
    }

    // Window states are flags that can be set together. A maximized window that is then minimized
    // carries both and is reported as "minimized", so the order of the checks matters.
    static QString StateName(Qt::WindowStates state) {
        if (state & Qt::WindowMinimized)
            return QStringLiteral("minimized");
        if (state & Qt::WindowFullScreen)
            return QStringLiteral("fullscreen");
        if (state & Qt::WindowMaximized)
            return QStringLiteral("maximized");
        return QStringLiteral("normal");
    }

    static void Answer(const QString& answer, const QString& line) {
        // The test is for null, not for empty: null is the mark of an unknown command.
        const QString shown = answer.isNull() ? QStringLiteral("unknown: ") + line : answer;
        std::printf("%s\n", qPrintable(shown));
        // Standard output into a pipe is buffered in blocks; without the flush the tests would
        // wait for an answer still held in this process.
        std::fflush(stdout);
    }

    TForm& form_;
    TButton& button_;
    QSocketNotifier notifier_;
    // The bytes after the last line break, the start of a command still to be completed.
    QByteArray pending_;
};

RemoteControl::RemoteControl(TForm& form, TButton& button)
    : reader_(std::make_unique<Reader>(form, button)) {}

// Defined here, where Reader is a complete type, as unique_ptr needs that to delete it.
RemoteControl::~RemoteControl() = default;
