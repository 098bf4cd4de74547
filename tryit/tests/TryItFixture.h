#pragma once

#include "CourseFixture.h"
#include "Dialogs.h"
#include "Image.h"
#include "StringType.h"
#include "tryit/TryItForm.h"
#include "tryit/TryItRun.h"
#include "window/Unit1.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The whole program on the virtual clock, with the program's data folder in the test's
// temporary folder, and the try-it window opened through the course window's menu.
class TryItFixture : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        SetProgramDataFolder(WorkDir() + "/data/kresleni-grafu");
    }
    void TearDown() override {
        SetSaveFileNamePrompt({});
        SetOpenFileNamePrompt({});
        CourseFixture::TearDown();
        SetProgramDataFolder({});
    }

    static TTryItForm& Open() {
        Form1->TryIt1->Click();
        return *TryItForm;
    }
    static bool Going() {
        return TryItForm->Running && TryItForm->Running->State() == RunState::BetweenSteps;
    }
    // Runs `code` and lets the run go on until it is over (or `limitMs` passes).
    void RunToEnd(const String& code, int limitMs = 5000) {
        TryItForm->Editor->SetText(code);
        TryItForm->RunButton->Click();
        for (int waited = 0; Going() && waited < limitMs; waited += 10)
            Advance(10);
    }
    static String Message() { return TryItForm->MessageLabel->Caption(); }
    static const TBitmap& Canvas() { return *TryItForm->Surface->Picture(); }
    static String KeptFile() { return ProgramDataFolder() + "/vlastni-kod.cpp"; }
    static int Pixels(const TBitmap& picture, TColor color) {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                count += picture.Canvas()->Pixel(x, y) == color;
        return count;
    }
};
