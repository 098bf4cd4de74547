#pragma once

#include "StringType.h"

#include <system_error>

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
// Where the canvas's picture went, and why it could not be saved, on the message line.
void TellTryItPictureKept(TTryItForm& form, const String& news);
void TellTryItPictureSaveFailure(TTryItForm& form, const String& fileName, std::error_code reason);
