/*
 * Pins down when a TTimer ticks, by moving a virtual clock by hand and comparing the recorded
 * ticks with a table. Each scenario's script sets up a TimerRig and changes it at chosen times;
 * the parameterised test then runs the clock to the row's end and compares the event lists.
 * Separate tests cover failing handlers, the scheduler's capacity and the destruction of an armed
 * timer. The last test repeats the dialog rule on QtClock, inside a real Qt event loop. Virtual
 * times count from zero, and the steps of a script have to go forward.
 */
#include "Exceptions.h"
#include "QtClock.h"
#include "RowNames.h"
#include "Timer.h"
#include "VirtualClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Two timers on a virtual clock; every tick is recorded with its time.
struct TimerRig {
    // The order of the members matters: the scheduler is built on the clock and the timers on the
    // scheduler, and destruction runs the other way round.
    VirtualClock clock;
    std::vector<std::string> events;
    int reported = 0;
    // The scheduler hands each handler to this wrapper, so an Exception thrown by a tick is
    // counted and goes no further. Other exception types pass through.
    TimerScheduler scheduler{clock, [this](const std::function<void()>& handler) {
                                 try {
                                     handler();
                                 } catch (const Exception&) {
                                     ++reported;
                                 }
                             }};
    TTimer a{scheduler};
    TTimer b{scheduler};
    // Optional, so that a script can open a section with emplace and close it with reset at chosen
    // times. Declared after the scheduler, so a section still open at the end is closed while the
    // scheduler exists.
    std::optional<TimerScheduler::ModalSection> dialog, innerDialog;

    // The clock counts microseconds; the expected events are written in whole milliseconds.
    int Now() const { return static_cast<int>(clock.Now().count() / 1000); }
    TNotifyEvent Recorder(const std::string& name, const std::function<void()>& extra = {}) {
        // The name and the extra step are captured by value because the handler outlives this
        // call.
        return [this, name, extra](TObject*) {
            // Recorded before the extra step, so the event carries the time the tick began and is
            // kept even when the extra step throws.
            events.push_back(name + "@" + std::to_string(Now()));
            if (extra)
                extra();
        };
    }
    // Runs the clock up to `ms` (ticks due on the way run first), then `action`.
    void At(int ms, const std::function<void()>& action) {
        // `ms` is a time since the start of the rig, not a delay: At(90) followed by At(95)
        // advances by 90 and then by 5. It must not lie before Now().
        clock.Advance(std::chrono::milliseconds(ms - Now()));
        action();
    }
};

struct Scenario {
    const char* name;
    std::function<void(TimerRig&)> script;
    // The end is inclusive: a run to 3000 expects the tick at 3000.
    int runUntilMs;
    std::vector<std::string> expected;
};

const std::vector<Scenario> kScenarios = {
    {"new timer without handler never ticks", [](TimerRig&) {}, 3000, {}},
    {"binding a handler arms an enabled timer at 1000 ms",
     [](TimerRig& r) { r.a.SetOnTimer(r.Recorder("a")); },
     3000,
     {"a@1000", "a@2000", "a@3000"}},
    {"interval 0 never ticks",
     [](TimerRig& r) {
         r.a.SetInterval(0);
         r.a.SetOnTimer(r.Recorder("a"));
     },
     3000,
     {}},
    {"enabling brings the first tick one interval later",
     [](TimerRig& r) {
         // Disabled before the handler is bound, so no countdown runs until 250; the first tick is
         // then due at 250 + 100 = 350.
         r.a.SetEnabled(false);
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         r.At(250, [&] { r.a.SetEnabled(true); });
     },
     500,
     {"a@350", "a@450"}},
    {"the same interval leaves the countdown alone",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         // Neither call changes a setting, so the tick due at 100 stays where it is. A restart at
         // 90 would move it to 190.
         r.At(90, [&] { r.a.SetInterval(100); });
         r.At(95, [&] { r.a.SetEnabled(true); });
     },
     300,
     {"a@100", "a@200", "a@300"}},
    {"a new interval restarts a full countdown even when almost run out",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         // One millisecond before the tick at 100, the countdown starts afresh: 99 + 50 = 149.
         r.At(99, [&] { r.a.SetInterval(50); });
     },
     260,
     {"a@149", "a@199", "a@249"}},
    {"binding the same handler again restarts the countdown",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         const TNotifyEvent handler = r.Recorder("a");
         r.a.SetOnTimer(handler);
         // Unlike an unchanged interval, an unchanged handler does restart the countdown: 50 + 100
         // = 150.
         r.At(50, [&] { r.a.SetOnTimer(handler); });
     },
     300,
     {"a@150", "a@250"}},
    {"disabling stops the ticks at once",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         r.At(150, [&] { r.a.SetEnabled(false); });
     },
     1000,
     {"a@100"}},
    {"intervals below 10 ms act as 10 ms",
     [](TimerRig& r) {
         r.a.SetInterval(5);
         r.a.SetOnTimer(r.Recorder("a"));
     },
     35,
     {"a@10", "a@20", "a@30"}},
    {"a slow handler makes ticks come late, never piled up",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         // The first tick keeps the clock busy from 100 to 450. The ticks due at 200, 300 and 400
         // merge into one at 450, and the next comes at 500, not 550: the timer keeps to its
         // original grid of hundreds.
         r.a.SetOnTimer(r.Recorder("a", [&r] {
             if (r.Now() == 100)
                 r.clock.Spend(350ms);
         }));
     },
     600,
     {"a@100", "a@450", "a@500", "a@600"}},
    {"a tick never runs inside another timer's handler",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.b.SetInterval(120);
         // The handler spends the time from 100 to 150, and b falls due at 120 within it. Its tick
         // has to wait for a-end, so it is recorded at 150.
         r.a.SetOnTimer(r.Recorder("a", [&r] {
             r.clock.Spend(50ms);
             r.events.push_back("a-end@" + std::to_string(r.Now()));
         }));
         r.b.SetOnTimer(r.Recorder("b"));
     },
     150,
     {"a@100", "a-end@150", "b@150"}},
    {"timers are independent",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.b.SetInterval(70);
         r.a.SetOnTimer(r.Recorder("a"));
         r.b.SetOnTimer(r.Recorder("b"));
         // This drops b's tick due at 140 and counts 30 from 80, giving 110, 140, 170 and 200. At
         // 200 both timers are due, and a is expected first.
         r.At(80, [&] { r.b.SetInterval(30); });
     },
     200,
     {"b@70", "a@100", "b@110", "b@140", "b@170", "a@200", "b@200"}},
    {"no tick runs while a dialog is open and the due tick runs once after it",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         r.At(150, [&] { r.dialog.emplace(r.scheduler); });
         // The ticks missed since 200 come as a single one at the moment of closing.
         r.At(1000, [&] { r.dialog.reset(); });
     },
     1150,
     {"a@100", "a@1000", "a@1100"}},
    {"after a dialog every due timer ticks once, earliest due first",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.b.SetInterval(70);
         r.a.SetOnTimer(r.Recorder("a"));
         r.b.SetOnTimer(r.Recorder("b"));
         r.At(50, [&] { r.dialog.emplace(r.scheduler); });
         // b was due at 70 and a at 100, so b goes first although a was created first. Afterwards
         // b returns to its grid of seventies: 560 is 8 * 70, whereas counting from 500 would give
         // 570.
         r.At(500, [&] { r.dialog.reset(); });
     },
     600,
     {"b@500", "a@500", "b@560", "a@600"}},
    {"ticks wait until the last of nested dialogs has closed",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         r.At(50, [&] { r.dialog.emplace(r.scheduler); });
         r.At(60, [&] { r.innerDialog.emplace(r.scheduler); });
         // Closing the inner section releases nothing, as the outer one is still open; the waiting
         // tick comes at 400.
         r.At(300, [&] { r.innerDialog.reset(); });
         r.At(400, [&] { r.dialog.reset(); });
     },
     500,
     {"a@400", "a@500"}},
    {"a dialog that closes before anything is due changes no tick",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a"));
         r.At(20, [&] { r.dialog.emplace(r.scheduler); });
         // The countdown goes on during the dialog, so the tick stays at 100 and is not put off by
         // the 60 ms the dialog was open.
         r.At(80, [&] { r.dialog.reset(); });
     },
     300,
     {"a@100", "a@200", "a@300"}},
    {"a handler that fails stays armed and runs again from its start",
     [](TimerRig& r) {
         r.a.SetInterval(100);
         r.a.SetOnTimer(r.Recorder("a", [] { throw EFOpenError("missing"); }));
     },
     300,
     {"a@100", "a@200", "a@300"}},
};

class TimerRules : public testing::TestWithParam<Scenario> {};

TEST_P(TimerRules, TicksComeExactlyAsTheRulesSay) {
    TimerRig rig;
    GetParam().script(rig);
    // The script may stop early; this empty step runs the clock through the rest of the row.
    rig.At(GetParam().runUntilMs, [] {});
    EXPECT_EQ(rig.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TimerRules, testing::ValuesIn(kScenarios), NameOfRow());

TEST(TimerRulesErrors, FailingHandlerIsReportedOncePerTick) {
    TimerRig rig;
    rig.a.SetInterval(100);
    rig.a.SetOnTimer(rig.Recorder("a", [] { throw EFOpenError("missing"); }));
    // The ticks at 100, 200 and 300 fall within 350 ms, and each one throws.
    rig.At(350, [] {});
    EXPECT_EQ(rig.reported, 3);
    EXPECT_TRUE(rig.a.Armed());
}

TEST(TimerRulesErrors, RefusedTimerKeepsItsSettingButIsNotArmed) {
    TimerRig rig;
    rig.scheduler.SetCapacity(1);
    rig.a.SetInterval(100);
    rig.a.SetOnTimer(rig.Recorder("a"));
    // Disabled before binding, so that b does not ask for a place yet; a already holds the only
    // one.
    rig.b.SetEnabled(false);
    rig.b.SetOnTimer(rig.Recorder("b"));
    try {
        rig.b.SetEnabled(true);
        FAIL() << "arming a timer beyond the capacity must fail";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not enough timers available"));
    }
    // The setting is kept although arming threw, so Enabled() and Armed() differ here. The refusal
    // must not disturb a, whose ticks are checked below.
    EXPECT_TRUE(rig.b.Enabled());
    EXPECT_FALSE(rig.b.Armed());
    rig.At(250, [] {});
    EXPECT_EQ(rig.events, (std::vector<std::string>{"a@100", "a@200"}));
}

TEST(TimerRulesErrors, DisarmingNeverFailsAtCapacity) {
    TimerRig rig;
    rig.scheduler.SetCapacity(2);
    rig.a.SetInterval(100);
    rig.a.SetOnTimer(rig.Recorder("a"));
    rig.b.SetInterval(100);
    rig.b.SetOnTimer(rig.Recorder("b"));
    ASSERT_TRUE(rig.a.Armed());
    ASSERT_TRUE(rig.b.Armed()) << "both armed: the scheduler is at its capacity";

    // Disarming has to work without needing a free place of its own, even when all are taken.
    EXPECT_NO_THROW(rig.b.SetEnabled(false));
    EXPECT_FALSE(rig.b.Armed());
    rig.At(150, [] {});
    EXPECT_NO_THROW(rig.b.SetEnabled(true)); // at capacity again
    // Unbinding at 150 disarms a after its tick at 100, while b, enabled at 150, ticks at 250.
    EXPECT_NO_THROW(rig.a.SetOnTimer(nullptr));
    EXPECT_FALSE(rig.a.Armed());
    rig.At(300, [] {});
    EXPECT_EQ(rig.events, (std::vector<std::string>{"a@100", "b@250"}));
}

TEST(TimerRulesLifetime, DestroyingAnArmedTimerDisarmsIt) {
    VirtualClock clock;
    int ticks = 0;
    TimerScheduler scheduler(clock, [](const std::function<void()>& handler) { handler(); });
    {
        // The inner block ends the timer's life at 150, after one tick and before the second is
        // due at 200.
        TTimer timer(scheduler);
        timer.SetInterval(100);
        timer.SetOnTimer([&ticks](TObject*) { ++ticks; });
        clock.Advance(150ms);
    }
    clock.Advance(1000ms);
    EXPECT_EQ(ticks, 1);
    // Beyond the tick count, the scheduler must also have withdrawn its wake-up from the clock.
    EXPECT_FALSE(clock.PendingWakeUp().has_value());
}

// Runs an event loop of its own for `ms`, as a modal dialog's exec() does.
void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec();
}

// The dialog's own event loop on the real clock, as QDialog::exec runs it: the program's
// wake-ups fire inside it, and must run no tick there.
TEST(TimerRulesOnTheEventLoop, ADialogsOwnLoopRunsNoTickAndTheDueTickRunsOnceAfterIt) {
    QtClock clock;
    int ticks = 0;
    TimerScheduler scheduler(clock, [](const std::function<void()>& handler) { handler(); });
    TTimer timer(scheduler);
    timer.SetInterval(10);
    timer.SetOnTimer([&ticks](TObject*) { ++ticks; });
    {
        const TimerScheduler::ModalSection dialog(scheduler);
        RunEventLoopFor(200);
        EXPECT_EQ(ticks, 0) << "twenty intervals passed inside the dialog";
    }
    // The section is closed by now, so one pass over the pending events delivers the single tick
    // that was held back.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1) << "the missed ticks do not pile up";
    // a loaded machine may take longer than the three intervals: the ticks are waited for
    for (int waited = 0; ticks <= 3 && waited < 10'000; waited += 10)
        RunEventLoopFor(10);
    EXPECT_GT(ticks, 3) << "the timer goes on after the dialog";
}

} // namespace
