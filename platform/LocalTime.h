#pragma once

// A moment of the calendar as the computer's clock and time zone give it, to the minute.
struct LocalMoment {
    int year = 0;
    int month = 0; // 1–12
    int day = 0;   // 1–31
    int hour = 0;
    int minute = 0;
    friend bool operator==(const LocalMoment&, const LocalMoment&) = default;
};

// Now, in the computer's time zone.
LocalMoment LocalNow();
