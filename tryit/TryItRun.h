#pragma once

class TTryItForm;

// How the learner's program runs: as fast as it can, one drawing command every 10 ms, or
// one step at each press of F8. The indexes of the window's speed box.
enum class RunPace { AtOnce = 0, DrawingEvery10Ms = 1, Stepwise = 2 };

// Opens the window, or brings it to the front when it is open. Opened anew, it starts from
// a copy of the course's picture (the clean surface while there is none); the first time,
// it gets back the code kept from before, or the exercise to begin with. The editor gets the
// focus.
void OpenTryIt(TTryItForm& form);
// Reads and checks the whole program; an error marks its line, puts the caret at its
// column and says what is wrong. A good program runs from the starting picture, in steps
// on the window's timer at the pace chosen.
void RunLearnersProgram(TTryItForm& form);
// Ends the run at once, between two steps.
void StopLearnersProgram(TTryItForm& form);
// One step of the run (F8): starts a run stepwise when none is going on, and pauses one
// that runs by itself. The speed chosen stays: the next F5 runs at it.
void StepLearnersProgram(TTryItForm& form);
// The pace chosen in the speed box, for the run going on too.
void ApplyRunPace(TTryItForm& form);
// The run timer's tick: the next steps at the chosen pace.
void RunTick(TTryItForm& form);
// The picture that runs start from: the white framed surface that the course's first lesson
// leaves, or the course's picture copied again. Either is shown at once.
void StartFromCleanSurface(TTryItForm& form);
void StartFromCoursePicture(TTryItForm& form);
// The window is closing: the run ends, as Stop ends it, and the code is kept.
void CloseTryIt(TTryItForm& form);
