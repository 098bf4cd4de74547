#include "ToolkitForTests.h"

#include "Form.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>

namespace {

// The offscreen platform's configuration: its defaults, with our two screens side by side.
QByteArray OffscreenConfiguration() {
    return QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": %1, "height": %2,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "WideScreen", "x": %1, "y": 0, "width": %3, "height": %4,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(kTestScreenWidth)
        .arg(kTestScreenHeight)
        .arg(kWideTestScreenWidth)
        .arg(kWideTestScreenHeight)
        .toUtf8();
}

} // namespace

ToolkitForTests::ToolkitForTests(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's options are split at colons, so the configuration's name holds no drive:
    // it is named in its own folder, which is the current one while the toolkit starts (the
    // temporary folder may be on another drive than the current one, as under Wine).
    const QString workingDirectory = QDir::currentPath();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        screens_ = std::make_unique<QTemporaryFile>();
        if (screens_->open() && screens_->write(OffscreenConfiguration()) > 0 &&
            screens_->flush()) {
            const QFileInfo file(screens_->fileName());
            QDir::setCurrent(file.absolutePath());
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toUtf8());
        }
    }
    // Where the offscreen toolkit has no font configuration (on Windows it reads the fonts of
    // one folder), the tests name that folder. Wine passes no QT_ variable to a program, so
    // the name comes under our own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") &&
        !qEnvironmentVariableIsEmpty("KG_TEST_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("KG_TEST_FONTDIR"));
    application_ = std::make_unique<QApplication>(argc, argv);
    QDir::setCurrent(workingDirectory);
    settings_ = std::make_unique<QTemporaryDir>();
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, scope, settings_->path());
}

ToolkitForTests::~ToolkitForTests() = default;

void PutOnWideScreen(TForm& form) {
    QWidget* window = NativeWidget(form);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return;
    window->setScreen(screens[1]);
    window->move(screens[1]->geometry().topLeft());
}
