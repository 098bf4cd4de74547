#pragma once

#include "Canvas.h"
#include "Code.h"
#include "StringType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// How far a run may go: steps (statements, each drawing command among them), the pixels
// that its drawing commands cover, and the characters that all its texts hold together.
struct RunLimits {
    // A loop of 10 million rounds, which a learner may well write, takes as many steps and
    // runs in well under a second.
    std::int64_t maxSteps = 100'000'000;
    // Drawing costs far more than a step: this is the canvas covered some thousand times
    // over, a few seconds of drawing, after which a program that draws without end stops.
    std::int64_t maxDrawnPixels = 200'000'000;
    // A text this long takes TextOut some 20 ms: no single step should keep the caller longer.
    std::int64_t maxTextCharacters = 1 << 16;
};

// A variable as a look inside the run shows it: its name, its type as C++ writes it, and its
// value as C++ writes it (ValueText).
struct ShownVariable {
    std::string name;
    std::string type;
    std::string value;
    friend bool operator==(const ShownVariable&, const ShownVariable&) = default;
};

enum class RunState {
    BetweenSteps, // Run goes on from the next step
    Finished,     // the program ran to its end (or return)
    Failed,       // a run-time error or a limit stopped it: Error() says which
    Stopped,      // Stop() ended it
};

// Runs a compiled program on a canvas, in steps. Each Run returns after at most the steps
// it is given, so the caller keeps control: between two calls it may stop the run, show
// the line, or go on. The program's variables are its own; it changes nothing but the
// canvas.
class Machine {
  public:
    Machine(const CompiledProgram& program, TCanvas& canvas, RunLimits limits = {});

    // Runs up to `steps` steps; a step ends where the next statement begins.
    RunState Run(std::int64_t steps);
    RunState Step() { return Run(1); }
    void Stop();

    RunState State() const { return state_; }
    // BetweenSteps: the line of the statement that runs next (before the first step, the first);
    // Failed: the line of the error; Finished: the last line.
    int Line() const { return line_; }
    const std::string& Error() const { return error_; }
    std::int64_t StepsTaken() const { return stepsTaken_; }
    // How many commands that draw (LineTo, Rectangle, TextOut, SetPixel) have run so far.
    std::int64_t Drawings() const { return drawings_; }
    // The run's own value of a variable from outside the program, if there is one so named.
    std::optional<std::variant<int, double>> Predeclared(const std::string& name) const;
    // The variables whose names are in scope where the run stands (Line()), with their values
    // now: the program's own in the order of their declarations (one that an inner block's
    // declaration hides left out), then those from outside.
    std::vector<ShownVariable> Variables() const;

  private:
    RunState Fail(const Instruction* at, const std::string& message);
    bool Other(const Instruction& instruction, std::string& error);
    bool Conversion(const Instruction& instruction, std::string& error);
    bool Call(const Instruction& instruction, std::string& error);
    bool Draw(const Instruction& instruction, std::string& error);
    static bool Unhandled(const Instruction& instruction, std::string& error);
    bool RoomToDraw(std::string& error) const;
    std::int64_t PixelsCovered(const Instruction& instruction) const;
    bool RoomForText(std::int64_t replaced, std::int64_t added, std::string& error) const;
    bool SetText(std::int32_t slot, String text, std::string& error);
    bool Concatenate(const Instruction& instruction, std::string& error);

    const CompiledProgram& program_;
    TCanvas& canvas_;
    RunLimits limits_;
    std::vector<SlotValue> slots_;
    std::vector<String> texts_;
    const Math1Function* math1_;
    std::int64_t textCharacters_ = 0;
    std::size_t next_ = 0;
    std::int64_t stepsTaken_ = 0;
    std::int64_t drawings_ = 0;
    std::int64_t drawnPixels_ = 0;
    RunState state_ = RunState::BetweenSteps;
    int line_ = 1;
    std::string error_;
};

// A value written as C++ writes it in a program: 42, -0.5, 0.1 (the shortest digits that
// give the same double back), true, a colour by its name (clRed) or RGB(1, 2, 3), a text as
// a literal in quotes.
std::string ValueText(ValueType type, const SlotValue& value, const String& text = {});

// A whole number written as Czech texts write it: 10 000 000.
std::string GroupedDigits(std::int64_t number);
