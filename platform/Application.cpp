#include "Application.h"

#include "Exceptions.h"
#include "Form.h"
#include "NumberFormat.h"
#include "QtClock.h"
#include "Random.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <new>

TApplication* Application = nullptr;

namespace {

// Every image of the resource group, each a PNG image under its own size. Read as PNG,
// which Qt reads itself, with no search for the format: that search loads every image
// plugin to ask whether it reads PNG better.
QIcon MainIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files)) {
        QImageReader reader(file.filePath(), "png");
        reader.setAutoDetectImageFormat(false);
        if (const QImage image = reader.read(); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Reads the regional settings again when the toolkit announces a change of them: Qt sends
// the application a LocaleChange event where the system tells of one.
class RegionalSettingsWatcher : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
            LoadRegionalFormatSettings();
        return false;
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : TApplication(std::make_unique<QtClock>(), std::make_unique<MessageBoxReporter>(),
                   QString::fromLocal8Bit(argc > 0 ? argv[0] : "")) {
    argc_ = &argc;
    argv_ = argv;
}

TApplication::TApplication(std::unique_ptr<Clock> clock, std::unique_ptr<ErrorReporter> reporter,
                           const QString& programPath)
    : clock_(std::move(clock)), reporter_(std::move(reporter)),
      title_(ApplicationTitle(programPath)),
      timers_(*clock_, [this](const std::function<void()>& handler) { Dispatch(handler); }) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    if (!QCoreApplication::instance()) {
        // Whole-number scaling on dense screens, so the drawing's pixels stay sharp squares.
        // A half is rounded down: at 150 % the 800 x 600 window is drawn at 1:1 and still
        // fits a 1920 x 1080 screen (rounded up, 1600 x 1200 would not); 1.75 and 2 give 2.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
        static int noArguments = 0;
        toolkit_ = std::make_unique<QApplication>(argc_ ? *argc_ : noArguments, argv_);
    }
    // The windows' and the taskbar's icon, set as soon as the message loop runs, right after
    // the main window is shown: reading the images and handing them to the window system
    // take a few milliseconds that need not hold the window up.
    iconTimer_.setSingleShot(true);
    QObject::connect(&iconTimer_, &QTimer::timeout, [] {
        if (const QIcon icon = MainIcon(); !icon.isNull())
            QApplication::setWindowIcon(icon);
    });
    iconTimer_.start(0);
    LoadRegionalFormatSettings();
    if (!regionalSettingsWatcher_) {
        regionalSettingsWatcher_ = std::make_unique<RegionalSettingsWatcher>();
        QCoreApplication::instance()->installEventFilter(regionalSettingsWatcher_.get());
    }
    Randomize();
}

void TApplication::SetToolkitLanguage(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator); // the one before, if any, leaves as it goes
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    Dispatch([&created] { created.DoCreate(); });
}

int TApplication::Run() {
    if (TForm* main = MainForm())
        main->Show();
    return QApplication::exec();
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::FormClosed(TForm& form) {
    if (&form == MainForm())
        QCoreApplication::quit(); // closing the main form ends the program: Run returns
}

bool TApplication::DialogOpen() const {
    return timers_.InModalSection() || reporter_->Showing();
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::bad_alloc&) {
        ShowException(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
}

void TApplication::ShowException(const QString& message) {
    reporter_->Report(title_, ErrorReportText(message));
}
