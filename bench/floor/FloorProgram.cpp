// The floor that the program's start-up and memory are measured against: a plain Qt
// Widgets program with the same window and the same three widgets (a picture, a text box
// and a button) showing the same texts, and nothing else: the toolkit's default font, no
// icon, no timers. Its caption names it for bench/startup.sh.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(792, 566);
    QLabel picture(&window);
    picture.setGeometry(0, 0, 425, 457);
    QPlainTextEdit text(&window);
    text.setGeometry(424, 31, 360, 426);
    // What the program's text box shows at start: the same text to lay out.
    text.setPlainText(QStringLiteral(
        "VYKRESLENÍ GRAFU FUNKCE\n\nVelmi častou úlohou při programování je nutnost zobrazit "
        "grafy funkcí nebo jiných grafických závislostí.\n\nVe vývojových prostředích "
        "programovacích jazyků sice mohou být nabízené již vytvořené komponenty pro realizaci "
        "grafu, ale my se zde naučíme využívat základní příkazy pro grafiku tak, abychom byli "
        "schopni jednodušší grafy funkcí vytvořit sami.\n\nNa příkladu spojnicového grafu pro "
        "funkci sinus a kosinus si ukážeme, jak na to.\n"));
    QPushButton button(QStringLiteral("Spuštění výuky - kreslení grafů"), &window);
    button.setGeometry(424, 0, 360, 33);
    window.show();
    return QApplication::exec();
}
