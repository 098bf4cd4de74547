#include "marquee/CreditMarquee.h"

#include "app/Unit1.h"

#include <chrono>
#include <random>

const QString CreditText = QStringLiteral(" © Vendrokalis, 2012");
int CreditPos = 0;

namespace {

constexpr int kPositions = 20;
constexpr int kCharacterSpacing = 14;

std::function<int(int)> ClockSeededRandom() {
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return
        [engine](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*engine); };
}

} // namespace

std::function<int(int)> Random = ClockSeededRandom();

void DrawCreditStep() {
    TCanvas* canvas = Form1->Canvas();
    canvas->Font.Name = QStringLiteral("Courier New");
    ++CreditPos;
    if (CreditPos > kPositions) {
        CreditPos = 1;
        const int r = Random(256);
        canvas->Font.Color = RGB(r, 0, 0);
    }
    const int x = Form1->Width() / 2 - 150 + kCharacterSpacing * CreditPos;
    const int y = Form1->Height() - 48;
    canvas->TextOut(x, y, CreditText.mid(CreditPos - 1, 1));
}
