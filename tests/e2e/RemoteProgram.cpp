#include "Application.h"
#include "RemoteControl.h"
#include "app/Program.h"
#include "window/Unit1.h"

// The program exactly as main.cpp starts it, with a remote control on its main window:
// what the end-to-end tests under Wayland drive (RemoteControl.h says why and how).
int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    StartProgram(application);
    RemoteControl remote(*Form1, *Form1->Button1);
    return application.Run();
}
