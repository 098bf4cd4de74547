/*
 * Draws one character of the credit text per call on Form1's canvas, with CreditPos carrying the
 * place between calls.
 */
#include "marquee/CreditMarquee.h"

#include "Random.h"
#include "window/Unit1.h"

const String CreditText = " © Vendrokalis, 2012";
int CreditPos = 0;

namespace {

constexpr int kPositions = 20;
constexpr int kCharacterSpacing = 14;

} // namespace

void DrawCreditStep() {
    TCanvas* canvas = Form1->Canvas();
    canvas->Font.Name = "Courier New";
    ++CreditPos;
    if (CreditPos > kPositions) {
        CreditPos = 1;
        const int r = Random(256);
        canvas->Font.Color = RGB(r, 0, 0);
    }
    // In an 800 by 600 window, position 1 gives x = 400 - 150 + 14 = 264.
    const int x = Form1->Width() / 2 - 150 + kCharacterSpacing * CreditPos;
    const int y = Form1->Height() - 48;
    canvas->TextOut(x, y, CreditText.mid(CreditPos - 1, 1));
}
