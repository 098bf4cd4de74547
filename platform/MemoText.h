#pragma once

#include <QString>

// The text model of a multi-line text box. The text is exact: lines are separated by
// CR LF, and a line made of a lone CR shows as a blank line, for a CR is never a line
// break of its own and is itself invisible.
namespace MemoText {

// Appends a line: after a text that is empty or ends with CR LF, the line and CR LF;
// otherwise CR LF and the line.
QString AddLine(const QString& text, const QString& line);

// Each CR LF, each other CR and each LF becomes CR LF.
QString NormalizeLineBreaks(const QString& text);
// Whether every CR and LF of the text is part of a CR LF: NormalizeLineBreaks leaves it as
// it is.
bool HasCrLfBreaksOnly(QStringView text);

// A text box takes a text only up to its first NUL.
QString UpToFirstNul(const QString& text);

// What the box shows, with "\n" between its lines and no CR left.
QString Displayed(const QString& text);

// The exact text again from what the learner sees and edits.
QString FromDisplayed(const QString& displayed);

} // namespace MemoText
