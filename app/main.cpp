#include "Application.h"
#include "ErrorReport.h"
#include "NumberFormat.h"
#include "QtClock.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // Whole-number scaling on dense screens, so the drawing's pixels stay sharp squares.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication qtApplication(argc, argv);
    QIcon icon;
    for (const int size : {256, 48, 32, 24, 16})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon); // the window's and the taskbar's
    LoadRegionalFormatSettings();

    TApplication application(std::make_unique<QtClock>(), std::make_unique<MessageBoxReporter>(),
                             QString::fromLocal8Bit(argv[0]));
    Application = &application;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(Form1);
    return Application->Run();
}
