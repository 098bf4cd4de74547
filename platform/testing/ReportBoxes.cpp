/*
 * Finds message boxes among the application's top-level widgets, reads or answers them, and runs
 * the message loop with a close already queued. The boxes are looked up afresh at each call, so
 * callers need not keep pointers, which dangle once a box is answered.
 */
#include "ReportBoxes.h"

#include "Application.h"
#include "Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

std::vector<QMessageBox*> VisibleReportBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

std::vector<QString> OpenReportBoxes() {
    std::vector<QString> texts;
    for (const QMessageBox* box : VisibleReportBoxes())
        texts.push_back(box->text());
    return texts;
}

// Clicks while walking a list made beforehand, so boxes that close do not disturb the loop. A box
// without an OK button stays open.
void AnswerReportBoxes() {
    for (QMessageBox* box : VisibleReportBoxes())
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
    // The boxes delete themselves once they are closed, when the loop next runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CloseAndRun(TApplication& application, TForm& form) {
    QTimer closing;
    closing.setSingleShot(true);
    QObject::connect(&closing, &QTimer::timeout, [&form] { form.Close(); });
    // A zero delay fires only once the loop runs, so the close happens inside Run().
    closing.start(0);
    return application.Run();
}
