#include "Application.h"
#include "app/Program.h"

// Initialize, MainFormOnTaskBar, CreateForm (StartProgram), then the message loop.
int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    StartProgram(application);
    return application.Run();
}
