#pragma once

#include "StringType.h"

class TTryItForm;

// The exercise the editor holds the first time: the last lesson's task, and the sine's code.
String StarterProgram();
// Writes the code to the window's keeping file, under a temporary name first; a failure is
// told on the message line.
void KeepCode(TTryItForm& form);
// The code kept from before, or the exercise when none has been kept (or it cannot be read).
void RestoreCode(TTryItForm& form);
// The code saved to, or read from, a .cpp file that the learner chooses (Ctrl+S, Ctrl+O). A
// file that cannot be written or read says why on the message line and changes nothing.
void SaveCodeAs(TTryItForm& form);
void OpenCodeFile(TTryItForm& form);
// The canvas's picture saved as PNG or put on the clipboard.
void SaveTryItPicture(TTryItForm& form);
void CopyTryItPicture(TTryItForm& form);
