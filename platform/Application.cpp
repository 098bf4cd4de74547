#include "Application.h"

#include "Exceptions.h"
#include "Form.h"

#include <QApplication>
#include <new>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Clock> clock, std::unique_ptr<ErrorReporter> reporter,
                           const QString& programPath)
    : clock_(std::move(clock)), reporter_(std::move(reporter)),
      title_(ApplicationTitle(programPath)),
      timers_(*clock_, [this](const std::function<void()>& handler) { Dispatch(handler); }) {}

TApplication::~TApplication() {
    forms_.clear();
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
