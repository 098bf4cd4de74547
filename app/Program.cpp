#include "app/Program.h"

#include "Application.h"
#include "app/Unit1.h"

void StartProgram(TApplication& application) {
    application.Initialize();
    application.SetMainFormOnTaskBar(true);
    application.CreateForm(Form1);
}
