#include "app/Program.h"

#include "Application.h"
#include "window/Unit1.h"

void StartProgram(TApplication& application) {
    application.Initialize();
    application.SetToolkitLanguage("cs"); // its dialogs and role names in Czech, as ours
    application.SetMainFormOnTaskBar(true);
    application.CreateForm(Form1);
}
