/*
 * Turns the record of what has been drawn into the sentence that Image1 gives a screen reader. The
 * lessons change the shared SurfaceContents and then call TellSurfaceContents, which builds the
 * whole text anew; parts with nothing to tell come back empty and are left out.
 */
#include "graph/SurfaceDescription.h"

#include "window/Unit1.h"

#include <vector>

TSurfaceContents SurfaceContents;

namespace {

constexpr int kQuarterTurn = 90;

// A screen reader says "minus" for the minus sign; a hyphen it may skip or call a dash.
String Spoken(const String& number) {
    String spoken = number;
    if (spoken.startsWith(u'-'))
        spoken[0] = QChar(0x2212);
    return spoken;
}

String Scale(const char* axis, bool marks, const LabelRange& labels) {
    const String range = String(" od %1 do %2").arg(Spoken(labels.first), Spoken(labels.last));
    const String ofAxis = String(" osy ") + axis;
    // Labels with marks make a "stupnice", labels alone "popisky", marks alone "dílky"; with
    // neither, the part is empty.
    if (!labels.first.isEmpty())
        return (marks ? String("stupnice") : String("popisky")) + ofAxis + range;
    return marks ? String("dílky na ose ") + axis : String();
}

String Curve(const String& name, const CurveProgress& curve) {
    if (curve.complete && curve.points == curve.total)
        return String("%1 celá, všech %2 bodů").arg(name).arg(curve.total);
    // The last step can be plotted although an earlier one was skipped: 358 of 359 points is
    // "hotová", not "celá".
    if (curve.complete)
        return String("%1 hotová, %2 z %3 bodů").arg(name).arg(curve.points).arg(curve.total);
    // Uses `told`, not `points`, so building the text between two reports gives the same words and
    // nothing new is announced.
    if (curve.told > 0)
        return String("%1, zatím %2 z %3 bodů").arg(name).arg(curve.told).arg(curve.total);
    return {};
}

} // namespace

String SurfaceDescription(const TSurfaceContents& contents) {
    std::vector<String> parts;
    switch (contents.background) {
    case SurfaceBackground::None:
        parts.emplace_back("Prázdná plocha, zatím bez obrázku");
        break;
    case SurfaceBackground::PaleYellowWithName:
        parts.emplace_back("Světle žlutá plocha s černým rámečkem a nápisem Image1");
        break;
    case SurfaceBackground::WhiteWithFrame:
        parts.emplace_back("Bílá plocha s černým rámečkem");
        break;
    }
    if (contents.xAxis && contents.yAxis)
        parts.emplace_back("osa x a osa y");
    else if (contents.xAxis)
        parts.emplace_back("osa x");
    else if (contents.yAxis)
        parts.emplace_back("osa y");
    parts.push_back(Scale("x", contents.xMarks, contents.xLabels));
    parts.push_back(Scale("y", contents.yMarks, contents.yLabels));
    parts.push_back(Curve("červená sinusoida", contents.sine));
    parts.push_back(Curve("modrá kosinusoida", contents.cosine));
    String description;
    for (const String& part : parts)
        if (!part.isEmpty())
            description += (description.isEmpty() ? "" : "; ") + part;
    return description + u'.';
}

bool NoteCurvePoint(CurveProgress& curve, int step, int lastStep) {
    ++curve.points;
    curve.total = lastStep;
    curve.complete = step == lastStep;
    // For a lastStep of 359 this lets through steps 1, 90, 180, 270 and 359; the last is no
    // multiple of 90 and passes only because the curve is complete.
    if (step != 1 && step % kQuarterTurn != 0 && !curve.complete)
        return false;
    curve.told = curve.points;
    return true;
}

void TellSurfaceContents() {
    Form1->Image1->SetAccessibleDescription(SurfaceDescription(SurfaceContents));
}
