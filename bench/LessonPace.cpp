// The pace of the curve lessons in real time: the program's window, timers and clock on
// Qt's event loop, clicked through lessons 1 to 6; prints how long each lesson takes from
// its click to the button coming back. Lessons 5 and 6 ideally take 0.1 s + 359 x 10 ms.
#include "Application.h"
#include "ErrorReport.h"
#include "QtClock.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    if (argc > 1)
        QDir::setCurrent(QString::fromLocal8Bit(argv[1])); // the lesson texts' folder
    TApplication application(std::make_unique<QtClock>(), std::make_unique<MessageBoxReporter>(),
                             QString::fromLocal8Bit(argv[0]));
    Application = &application;
    application.CreateForm(Form1);
    Form1->Show();

    int lesson = 0;
    QElapsedTimer sinceClick;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!Form1->Button1->Enabled())
            return;
        if (lesson > 0)
            std::printf("lesson %d: %.3f s from click to enabled button\n", lesson,
                        static_cast<double>(sinceClick.nsecsElapsed()) / 1e9);
        if (++lesson > 6)
            return QApplication::quit();
        sinceClick.start();
        Form1->Button1->Click();
    });
    poll.start(1);
    return QApplication::exec();
}
