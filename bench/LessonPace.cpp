// The pace of the lessons in real time: the program as it starts, on Qt's event loop,
// clicked through lessons 1 to 6; prints how long each lesson takes from its click to the
// button coming back. Lessons 5 and 6 ideally take 0.1 s + 359 x 10 ms. The first
// argument is the lesson texts' folder.
#include "Application.h"
#include "app/Program.h"
#include "window/Unit1.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    if (argc > 1)
        std::filesystem::current_path(argv[1]);
    TApplication application(argc, argv);
    StartProgram(application);

    using Wall = std::chrono::steady_clock;
    int lesson = 0;
    Wall::time_point clicked;
    // Polls at the timers' finest interval, 10 ms, for the button to come back.
    TTimer poll(application.Timers());
    poll.SetInterval(10);
    poll.SetOnTimer([&](TObject*) {
        if (!Form1->Button1->Enabled())
            return;
        if (lesson > 0)
            std::printf("lesson %d: %.3f s from click to enabled button\n", lesson,
                        std::chrono::duration<double>(Wall::now() - clicked).count());
        if (++lesson > 6) {
            poll.SetEnabled(false);
            Form1->Close();
            return;
        }
        clicked = Wall::now();
        Form1->Button1->Click();
    });
    return application.Run();
}
