#pragma once

// Puts every module-level variable of the program back to its value at process start
// (the window reference, the lesson state, what the surface shows, the credit line's
// position, the number format) and reseeds the random generator: what a test does before
// it starts the program anew and after it has ended it. The application object clears
// its own reference.
void ResetProgramState();
