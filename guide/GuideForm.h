#pragma once

#include "Form.h"
#include "FormHost.h"
#include "TextBrowser.h"

// The guide for the teacher and the learner: a window that shows the guide's page, read
// from the working directory (where the lesson texts are) each time it opens, so that the
// same file is readable in any web browser without the program. F1 opens it from the course
// window and from the try-it window; Esc closes it.
inline constexpr char kGuideFile[] = "napoveda.html";

class TGuideForm : public TForm {
  public:
    explicit TGuideForm(FormHost& host);

    TTextBrowser* Page;
};

// The one guide window, made the first time it opens.
extern TGuideForm* GuideForm;

// Opens the guide window, making it the first time, with the guide file as it is now; a file
// that is missing or cannot be read is said so, in the window, in Czech.
void OpenGuide();
