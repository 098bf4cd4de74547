/*
 * Runs the save and open dialogs and names the user's folders. Execute holds the timers, asks
 * either the installed prompt or a QFileDialog, and changes FileName only after a choice. The
 * prompts and the chosen data folder are static and shared by the whole program; the Set functions
 * replace them through returned references, and the next call sees the change.
 */
#include "Dialogs.h"

#include "Form.h"
#include "NativeWidget.h"
#include "Timer.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

SaveFileNamePrompt& Prompt() {
    static SaveFileNamePrompt prompt;
    return prompt;
}

OpenFileNamePrompt& OpenPrompt() {
    static OpenFileNamePrompt prompt;
    return prompt;
}

// The argument's type picks between the two overloads. A null window would still give a dialog,
// only without a parent.
std::optional<String> AskTheDesktop(const TOpenDialog& dialog, QWidget* window) {
    QFileDialog files(window, dialog.Title, dialog.InitialDir, dialog.Filter);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setWindowModality(Qt::ApplicationModal); // as the timers, every window waits
    // A cancel and an empty selection both give nullopt, which also keeps constFirst off an empty
    // list.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    return files.selectedFiles().constFirst();
}

std::optional<String> AskTheDesktop(const TSaveDialog& dialog, QWidget* window) {
    // Folder and proposed name are joined: "/home/u" and "a.png" give "/home/u/a.png". A FileName
    // that is already absolute, as after an earlier choice, is taken as it is and InitialDir is
    // ignored.
    QFileDialog files(window, dialog.Title, QDir(dialog.InitialDir).filePath(dialog.FileName),
                      dialog.Filter);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setDefaultSuffix(dialog.DefaultExt);
    files.setWindowModality(Qt::ApplicationModal); // as the timers, every window waits
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    return files.selectedFiles().constFirst();
}

} // namespace

TSaveDialog::TSaveDialog(TForm& owner) : owner_(owner) {}

bool TSaveDialog::Execute() {
    std::optional<String> chosen;
    {
        // The dialog runs an event loop of its own, in which no tick may run.
        const TimerScheduler::ModalSection modal(owner_.Host().Timers());
        chosen = Prompt() ? Prompt()(*this) : AskTheDesktop(*this, NativeWidget(owner_));
    }
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

void SetSaveFileNamePrompt(SaveFileNamePrompt prompt) {
    Prompt() = std::move(prompt);
}

TOpenDialog::TOpenDialog(TForm& owner) : owner_(owner) {}

bool TOpenDialog::Execute() {
    std::optional<String> chosen;
    {
        // The braces end the hold on the timers as soon as the answer is in, before FileName is
        // set.
        const TimerScheduler::ModalSection modal(owner_.Host().Timers());
        chosen = OpenPrompt() ? OpenPrompt()(*this) : AskTheDesktop(*this, NativeWidget(owner_));
    }
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

void SetOpenFileNamePrompt(OpenFileNamePrompt prompt) {
    OpenPrompt() = std::move(prompt);
}

namespace {
String& ChosenDataFolder() {
    static String folder;
    return folder;
}
} // namespace

// A folder set by SetProgramDataFolder wins; an empty one means the system's.
String ProgramDataFolder() {
    String folder = ChosenDataFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Makes missing parent folders too, and does nothing to a folder that exists.
    QDir().mkpath(folder);
    return folder;
}

void SetProgramDataFolder(const String& folder) {
    ChosenDataFolder() = folder;
}

String UserPicturesFolder() {
    // The empty name is ruled out first because QDir takes it for the current directory, which
    // would pass the test for existence.
    const String pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

String UserDocumentsFolder() {
    const String documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}
