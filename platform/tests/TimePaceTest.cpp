/*
 * Checks how a pace changes the time of the timers set on it: pausing, stepping, speeding up and
 * slowing down, while timers on the clock go on as before. Each scenario runs its script on a
 * fresh rig, which moves a virtual clock to given moments and records the ticks, and the recorded
 * list must match exactly, order included. Separate tests cover wake-ups and refused calls.
 */
#include "RowNames.h"
#include "Timer.h"
#include "VirtualClock.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Timer `paced` on a pace, timer `clocked` on the clock; each tick is recorded with the
// clock's time in microseconds.
struct PaceRig {
    VirtualClock clock;
    std::vector<std::string> events;
    // Handlers are called directly, with nothing wrapped around them.
    TimerScheduler scheduler{clock, [](const std::function<void()>& handler) { handler(); }};
    // Optional, so that a script can end the pace while the timers set on it live on.
    std::optional<TimePace> pace{std::in_place, scheduler};
    TTimer paced{scheduler};
    TTimer clocked{scheduler};
    // Declared last and so destroyed first: a section still open at the end must go before the
    // scheduler it refers to.
    std::optional<TimerScheduler::ModalSection> dialog;

    PaceRig() {
        paced.SetPace(&*pace);
        // Off until a scenario has given it an interval and a handler.
        clocked.SetEnabled(false);
    }
    long long NowUs() const { return clock.Now().count(); }
    TNotifyEvent Recorder(const std::string& name) {
        return [this, name](TObject*) { events.push_back(name + "@" + std::to_string(NowUs())); };
    }
    void Start(unsigned pacedMs) {
        paced.SetInterval(pacedMs);
        paced.SetOnTimer(Recorder("p"));
    }
    // Runs the clock up to `ms` (ticks due on the way run first), then `action`.
    void At(double ms, const std::function<void()>& action) {
        // `ms` is a moment on the clock and not a delay, so a script's times must not go
        // backwards. Fractions count: 7.5 becomes 7500 microseconds.
        const auto target = std::chrono::microseconds(static_cast<long long>(ms * 1000));
        clock.Advance(target - clock.Now());
        action();
    }
};

struct PaceScenario {
    const char* name;
    std::function<void(PaceRig&)> script;
    double runUntilMs;
    std::vector<std::string> expected;
};

// The expected times are the clock's, not the pace's, and a tick due exactly at the end of the run
// still counts.
const std::vector<PaceScenario> kPaceScenarios = {
    {"an untouched pace ticks exactly as the clock",
     [](PaceRig& r) { r.Start(100); },
     300,
     {"p@100000", "p@200000", "p@300000"}},
    {"paused the pace stands still and keeps the time left to its tick",
     [](PaceRig& r) {
         r.Start(100);
         // 50 ms are left to the tick due at 200. Resumed at 1150, the pace ticks at 1200 and then
         // every 100 ms again.
         r.At(150, [&] { r.pace->SetPaused(true); });
         r.At(1150, [&] { r.pace->SetPaused(false); });
     },
     1300,
     {"p@100000", "p@1200000", "p@1300000"}},
    {"twice the speed halves every interval",
     [](PaceRig& r) {
         r.pace->SetSpeed({2, 1});
         r.Start(100);
     },
     160,
     {"p@50000", "p@100000", "p@150000"}},
    {"a quarter of the speed makes an interval four times as long",
     [](PaceRig& r) {
         // The speed is a fraction, numerator first: one quarter turns 100 ms into 400.
         r.pace->SetSpeed({1, 4});
         r.Start(100);
     },
     800,
     {"p@400000", "p@800000"}},
    {"the shortest interval holds on paced time: 5 ms at 4x ticks every 2.5 ms",
     [](PaceRig& r) {
         // The 5 ms are first raised to the shortest interval, 10 ms of paced time, and the speed
         // then divides that: 10 / 4 = 2.5. Without the minimum the ticks would come every 1.25
         // ms.
         r.pace->SetSpeed({4, 1});
         r.Start(5);
     },
     7.5,
     {"p@2500", "p@5000", "p@7500"}},
    {"a new speed counts the rest of the interval at that speed",
     [](PaceRig& r) {
         r.Start(100);
         // Half of the interval has passed. The other 50 ms take 25 at double speed, so the tick
         // comes at 75 and the next one 50 later.
         r.At(50, [&] { r.pace->SetSpeed({2, 1}); });
     },
     130,
     {"p@75000", "p@125000"}},
    {"a step while paused runs the next tick at once and no other",
     [](PaceRig& r) {
         r.Start(100);
         r.At(150, [&] { r.pace->SetPaused(true); });
         r.At(500, [&] { EXPECT_TRUE(r.pace->Step()); });
         r.At(900, [&] { EXPECT_TRUE(r.pace->Step()); });
     },
     2000,
     {"p@100000", "p@500000", "p@900000"}},
    {"after steps the pace goes on from the last stepped tick",
     [](PaceRig& r) {
         r.Start(100);
         r.At(150, [&] { r.pace->SetPaused(true); });
         r.At(500, [&] { r.pace->Step(); });
         // The step at 500 used up the 50 ms that were left, so a whole interval starts from here
         // and the next tick comes at 700, not 650.
         r.At(600, [&] { r.pace->SetPaused(false); });
     },
     800,
     {"p@100000", "p@500000", "p@700000", "p@800000"}},
    {"a step while running does nothing",
     [](PaceRig& r) {
         r.Start(100);
         r.At(150, [&] { EXPECT_FALSE(r.pace->Step()); });
     },
     250,
     {"p@100000", "p@200000"}},
    {"a timer armed while paused waits for a step, which runs its first tick",
     [](PaceRig& r) {
         r.pace->SetPaused(true);
         r.Start(100);
         r.At(3000, [&] { r.pace->Step(); });
     },
     5000,
     {"p@3000000"}},
    {"the clock's timers go on while the pace stands still",
     [](PaceRig& r) {
         r.clocked.SetInterval(100);
         r.clocked.SetOnTimer(r.Recorder("c"));
         r.clocked.SetEnabled(true);
         r.Start(100);
         r.At(50, [&] { r.pace->SetPaused(true); });
     },
     300,
     {"c@100000", "c@200000", "c@300000"}},
    {"a dialog holds the pace and keeps the time left, while a clock's timer ticks once after",
     [](PaceRig& r) {
         r.clocked.SetInterval(100);
         r.clocked.SetOnTimer(r.Recorder("c"));
         r.clocked.SetEnabled(true);
         r.Start(100);
         // The paced timer has 50 ms left and the clocked one is due at 200. When the section ends
         // at 1000, the clocked tick is overdue and runs at once, while the paced one still waits
         // its 50 ms, until 1050.
         r.At(150, [&] { r.dialog.emplace(r.scheduler); });
         r.At(1000, [&] { r.dialog.reset(); });
     },
     1100,
     {"c@100000", "p@100000", "c@1000000", "p@1050000", "c@1100000"}},
    {"a pace that goes puts its timers back on the clock",
     [](PaceRig& r) {
         r.pace->SetSpeed({4, 1});
         r.Start(100);
         // At four times the speed the tick would have come at 25. With the pace gone a full 100
         // ms interval starts on the clock, which gives 110 and 210.
         r.At(10, [&] { r.pace.reset(); });
     },
     300,
     {"p@110000", "p@210000"}},
};

class PaceRules : public testing::TestWithParam<PaceScenario> {};

TEST_P(PaceRules, TicksComeOnThePacedTime) {
    PaceRig rig;
    GetParam().script(rig);
    rig.At(GetParam().runUntilMs, [] {});
    EXPECT_EQ(rig.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paces, PaceRules, testing::ValuesIn(kPaceScenarios), NameOfRow());

TEST(PaceIdle, APausedPaceAsksTheClockForNoWakeUp) {
    PaceRig rig;
    rig.Start(100);
    rig.pace->SetPaused(true);
    // While it is paused no moment can be named for the next tick, so the clock has nothing to
    // wait for.
    EXPECT_FALSE(rig.clock.PendingWakeUp().has_value());
    rig.pace->SetPaused(false);
    EXPECT_TRUE(rig.clock.PendingWakeUp().has_value());
}

TEST(PaceIdle, AStepWithNothingArmedIsRefused) {
    PaceRig rig;
    // The rig's timer has no handler yet, since Start was not called, so there is no tick for a
    // step to run.
    rig.pace->SetPaused(true);
    EXPECT_FALSE(rig.pace->Step());
    EXPECT_FALSE(rig.clock.PendingWakeUp().has_value());
}

TEST(PaceSpeed, ASpeedThatDoesNotRunForwardsIsRefused) {
    PaceRig rig;
    EXPECT_THROW(rig.pace->SetSpeed({0, 1}), std::invalid_argument);
    EXPECT_THROW(rig.pace->SetSpeed({1, -2}), std::invalid_argument);
    // A refused speed must leave the earlier one in force, here the initial 1/1.
    EXPECT_EQ(rig.pace->GetSpeed(), (TimePace::Speed{1, 1}));
}

} // namespace
