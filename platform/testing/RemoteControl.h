#pragma once

#include <memory>

class TButton;
class TForm;

// What the end-to-end tests under Wayland use where an X server has xdotool: Wayland
// compositors let no program inject input into another. A program started like the real
// one puts a remote control on its main window; the control reads one command a line
// from standard input while the message loop runs, acts on the window as the learner and
// the window's own decorations would, and answers each command with one line on standard
// output:
//
//   press      the mouse presses the button     -> "pressed", or "disabled"
//   enabled    is the button enabled?           -> "yes" or "no"
//   geometry   outer and client size, state     -> "outer 800x600 client 792x566 normal"
//   maximize, restore, minimize                 -> "ok" (the window system answers later)
//   resize W H the client area resized          -> "ok"
//   keys K N   the keys K ("Down") pressed in the control whose accessible name is N,
//              as if it had the focus           -> "ok", or "no control named N"
//   close      the window closed, as its close button closes it -> "ok", and the
//              program ends
//
// Anything else is answered with "unknown: <line>".
class RemoteControl {
  public:
    RemoteControl(TForm& form, TButton& button);
    RemoteControl(const RemoteControl&) = delete;
    RemoteControl& operator=(const RemoteControl&) = delete;
    ~RemoteControl();

  private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};
