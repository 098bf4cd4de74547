#pragma once

class TTrackBar;

// The mouse on a slider's handle, as the learner drags it, for tests that know only the
// platform's classes. The slider's window must be shown.

// Presses the left button on the handle where it stands.
void GrabHandle(TTrackBar& bar);
// Moves the held handle to where `position` is drawn; the slider takes the position the
// pixel stands for, which may differ from `position` by a pixel's worth.
void DragHandleTo(TTrackBar& bar, int position);
// Lets go of the handle where it is.
void LetGoOfHandle(TTrackBar& bar);

class TControl;
// Turns the mouse wheel `notches` notches (positive away from the user) with Ctrl held, over
// the control.
void ZoomByWheelOver(TControl& control, int notches);
