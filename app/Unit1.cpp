#include "app/Unit1.h"

// The one main window. The window's design and handlers are in MainWindow.cpp, above the
// course code that they call; this module is what the course code may depend on.
TForm1* Form1 = nullptr;
