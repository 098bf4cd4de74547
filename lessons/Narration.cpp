/*
 * Writes the built-in Czech narration into the form's memo. Both texts start with the same heading
 * step, which replaces whatever the memo held, and then append their paragraphs in display order.
 */
#include "lessons/Narration.h"

#include "StringType.h"
#include "window/Unit1.h"

namespace {

// Both constants are constructed during static initialisation, so the text functions must not be
// called from another file's static initialiser.
const String kHeading = "VYKRESLENÍ GRAFU FUNKCE";
const String kLoneCr = "\r";

// The heading followed by one blank line: the lone CR line and the empty line together
// make a single blank line by the adding rule.
void StartWithHeading() {
    // Has to come before the Add calls: it discards the old text, while they append to what is
    // there.
    Form1->Memo1->SetText(kHeading);
    Form1->Memo1->Lines().Add(kLoneCr);
    Form1->Memo1->Lines().Add(String());
}

} // namespace

void ShowIntroText() {
    StartWithHeading();
    TMemoStrings& lines = Form1->Memo1->Lines();
    lines.Add(String("Velmi častou úlohou při programování je nutnost zobrazit grafy "
                     "funkcí nebo jiných grafických závislostí."));
    lines.Add(kLoneCr);
    lines.Add(String(
        "Ve vývojových prostředích programovacích jazyků sice mohou být nabízené již "
        "vytvořené komponenty pro realizaci grafu, ale my se zde naučíme využívat základní "
        "příkazy pro grafiku tak, abychom byli schopni jednodušší grafy funkcí vytvořit sami."));
    lines.Add(kLoneCr);
    lines.Add(String("Na příkladu spojnicového grafu pro funkci sinus a kosinus si "
                     "ukážeme, jak na to."));
}

void ShowLesson1Text() {
    StartWithHeading();
    TMemoStrings& lines = Form1->Memo1->Lines();
    lines.Add(String(
        "Protože jde o vytvoření grafické prezentace, bude vhodné použít komponentu „Image“, "
        "která na svém plátně „Canvas“ umožňuje vytvářet elementární tvary a texty, které lze "
        "snadno využít pro kreslení grafů."));
    // The text ends in two empty strings, with no lone CR before them.
    lines.Add(String());
    lines.Add(String());
}
