#pragma once

class TTryItForm;

// The try-it window's zoom, for a projector: the steps of the course window's, kept between
// starts of the program, and never larger than the screen's free area lets the window be.

// Ctrl+Plus, Ctrl+Minus, Ctrl+wheel: `steps` steps larger (smaller when negative).
void ZoomTryIt(TTryItForm& form, int steps);
// Ctrl+0: as designed.
void ResetTryItZoom(TTryItForm& form);
// The zoom kept from the last time, if any (when the window is made).
void RestoreTryItZoom(TTryItForm& form);
