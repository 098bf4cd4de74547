// What the course costs in processor time: the whole course on the virtual clock, and
// the load of a lesson text as long as the narration box takes.
#include "Application.h"
#include "Memo.h"
#include "VirtualClock.h"
#include "app/Unit1.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SilentReporter : public ErrorReporter {
  public:
    void Report(const QString&, const QString&) override {}
};

const QStringList kLessonFiles = {"t1_1.txt", "t1_2.txt", "t1_3.txt", "t3_4.txt", "t3_5.txt",
                                  "t4_4.txt", "t4_5.txt", "t1_5.txt", "t1_6.txt"};

void WholeCourseInVirtualTime(benchmark::State& state) {
    QTemporaryDir dir;
    for (const QString& name : kLessonFiles) {
        QFile file(QDir(dir.path()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("\xEF\xBB\xBF" + name.toUtf8() + " text");
    }
    QDir::setCurrent(dir.path());
    for (auto _ : state) {
        LessonState = {};
        CreditPos = 0;
        auto clock = std::make_unique<VirtualClock>();
        VirtualClock* time = clock.get();
        TApplication application(std::move(clock), std::make_unique<SilentReporter>(),
                                 "kresleni-grafu");
        Application = &application;
        application.CreateForm(Form1);
        for (int lesson = 1; lesson <= 6; ++lesson) {
            Form1->Button1->Click();
            while (!Form1->Button1->Enabled())
                time->Advance(std::chrono::milliseconds(10));
        }
        benchmark::DoNotOptimize(Form1->Image1->Picture());
        Application = nullptr;
    }
}
BENCHMARK(WholeCourseInVirtualTime)->Unit(benchmark::kMillisecond);

// Loading a text of the box's full capacity, shown in a visible box.
void LoadTextOfFullCapacity(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const qsizetype lineLength = 60;
    QByteArray text = "\xEF\xBB\xBF";
    while (text.size() + lineLength + 2 <= TMemo::kCapacity)
        text += QByteArray(lineLength, 'x') + "\r\n";
    QByteArray other = text;
    other[3] = 'y';
    QFile a(QDir(dir.path()).filePath("a.txt")), b(QDir(dir.path()).filePath("b.txt"));
    a.open(QIODevice::WriteOnly);
    a.write(text);
    a.close();
    b.open(QIODevice::WriteOnly);
    b.write(other);
    b.close();
    QWidget window;
    window.resize(400, 450);
    TMemo memo(&window);
    memo.SetBounds(0, 0, 360, 426);
    window.show();
    bool flip = false;
    for (auto _ : state) {
        memo.Lines().LoadFromFile((flip = !flip) ? "a.txt" : "b.txt");
        QApplication::processEvents();
    }
    state.counters["chars"] = static_cast<double>(memo.Text().size());
}
BENCHMARK(LoadTextOfFullCapacity)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
