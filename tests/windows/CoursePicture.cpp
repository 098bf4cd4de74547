#include "ProgramOnVirtualClock.h"
#include "window/Unit1.h"

#include <iostream>

// Writes the picture that the whole course leaves, run on the virtual clock from the lesson
// texts in the working directory, as a PNG file: what the real program's window must show
// at its end, drawn with this system's own fonts.
//   kg_course_picture <file.png>
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kg_course_picture <file.png>\n";
        return 2;
    }
    ProgramOnVirtualClock program;
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Form1->Button1->Click();
        for (int waited = 0; !Form1->Button1->Enabled(); waited += 10) {
            if (waited > 60000) {
                std::cerr << "lesson " << lesson << " did not end within a minute\n";
                return 1;
            }
            program.Advance(10);
        }
    }
    Form1->Image1->Picture()->SaveToFile(String::fromLocal8Bit(argv[1]));
    return 0;
}
