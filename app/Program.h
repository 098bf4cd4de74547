#pragma once

class TApplication;

// The program's start up to its message loop, the same for the program, its tests and
// its benchmarks: the toolkit's set-up with its own texts in Czech, the main window owning
// the taskbar button, and the main window created into Form1, its creation handler run.
void StartProgram(TApplication& application);
