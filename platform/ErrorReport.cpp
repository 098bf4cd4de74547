/*
 * Builds the text and title of an error report and shows one box at a time; the QPointer turns
 * null when the box is deleted, which lets the next report open a box.
 */
#include "ErrorReport.h"

#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    // With no "." the whole length stays: "KRESBA.EXE" and "KRESBA" both end as "Kresba".
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    // A name such as ".exe" is empty by now, and front() needs a character.
    if (name.isEmpty())
        return name;
    return name.front() + name.mid(1).toLower();
}

MessageBoxReporter::~MessageBoxReporter() {
    delete box_.data(); // nullptr once the learner has closed it
}

void MessageBoxReporter::Report(const QString& title, const QString& text) {
    if (box_) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    box_ = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // Closing must delete the box, or box_ would stay set and later reports would go to standard
    // error.
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::ApplicationModal);
    box_->show();
}
