#pragma once

// The built-in narration: the introduction shown at start-up and the lesson 1 text.
// Each replaces the narration box's whole text.
void ShowIntroText();
void ShowLesson1Text();
