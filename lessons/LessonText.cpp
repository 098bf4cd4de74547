/*
 * Loads a lesson file into the main window's narration box.
 */
#include "lessons/LessonText.h"

#include "window/Unit1.h"

void LoadLessonText(const String& fileName) {
    Form1->Memo1->Lines().LoadFromFile(fileName);
}
