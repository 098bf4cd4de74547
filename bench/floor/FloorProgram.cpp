// The floor that the program's start-up and memory are measured against: a plain Qt
// Widgets program with the same window and the same three widgets (a picture, a text box
// and a button), and nothing else. Its caption names it for bench/startup.sh.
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
    text.setPlainText(QStringLiteral("VYKRESLENÍ GRAFU FUNKCE\n\nVelmi častou úlohou při "
                                     "programování je nutnost zobrazit grafy funkcí."));
    QPushButton button(QStringLiteral("Spuštění výuky - kreslení grafů"), &window);
    button.setGeometry(424, 0, 360, 33);
    window.show();
    return QApplication::exec();
}
