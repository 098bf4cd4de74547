#pragma once

#include "StringType.h"

// Replaces the narration box's text by a lesson text file, named bare and looked up in
// the current working directory. Fails with the open error, leaving the box as it was,
// when the file cannot be opened.
void LoadLessonText(const String& fileName);
