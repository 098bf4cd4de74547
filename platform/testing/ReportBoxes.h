#pragma once

#include <QString>
#include <vector>

class QMessageBox;
class TApplication;
class TForm;

// The error reports as a learner meets them on screen (MessageBoxReporter).

// The report boxes that are open.
std::vector<QMessageBox*> VisibleReportBoxes();
// Their texts.
std::vector<QString> OpenReportBoxes();
// Presses OK on every open report box, as the learner does, and lets them go.
void AnswerReportBoxes();
// Closes `form` as its close box does, from within the application's message loop, and
// returns what the loop returns (the program's exit code).
int CloseAndRun(TApplication& application, TForm& form);
