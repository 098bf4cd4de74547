#include "lessons/Narration.h"

#include "app/Unit1.h"

namespace {

const QString kHeading = QStringLiteral("VYKRESLENÍ GRAFU FUNKCE");
const QString kLoneCr = QStringLiteral("\r");

// The heading followed by one blank line: the lone CR line and the empty line together
// make a single blank line by the adding rule.
void StartWithHeading() {
    Form1->Memo1->SetText(kHeading);
    Form1->Memo1->Lines().Add(kLoneCr);
    Form1->Memo1->Lines().Add(QString());
}

} // namespace

void ShowIntroText() {
    StartWithHeading();
    TMemoStrings& lines = Form1->Memo1->Lines();
    lines.Add(QStringLiteral("Velmi častou úlohou při programování je nutnost zobrazit grafy "
                             "funkcí nebo jiných grafických závislostí."));
    lines.Add(kLoneCr);
    lines.Add(QStringLiteral(
        "Ve vývojových prostředích programovacích jazyků sice mohou být nabízené již "
        "vytvořené komponenty pro realizaci grafu, ale my se zde naučíme využívat základní "
        "příkazy pro grafiku tak, abychom byli schopni jednodušší grafy funkcí vytvořit sami."));
    lines.Add(kLoneCr);
    lines.Add(QStringLiteral("Na příkladu spojnicového grafu pro funkci sinus a kosinus si "
                             "ukážeme, jak na to."));
}

void ShowLesson1Text() {
    StartWithHeading();
    TMemoStrings& lines = Form1->Memo1->Lines();
    lines.Add(QStringLiteral(
        "Protože jde o vytvoření grafické prezentace, bude vhodné použít komponentu „Image“, "
        "která na svém plátně „Canvas“ umožňuje vytvářet elementární tvary a texty, které lze "
        "snadno využít pro kreslení grafů."));
    lines.Add(QString());
    lines.Add(QString());
}
