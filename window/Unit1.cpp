#include "window/Unit1.h"

// The one main window. Its design and handlers are in app/, above the course code that
// they call; this module is what the course code may depend on.
TForm1* Form1 = nullptr;
