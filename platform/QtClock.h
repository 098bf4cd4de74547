#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>

// Real time from a monotonic clock; wake-ups come from Qt's event loop, so they run
// only between other events, after waiting input and repaints.
class QtClock : public Clock {
  public:
    QtClock();
    Time Now() const override;
    void RequestWakeUp(std::optional<Time> at) override;

  private:
    QElapsedTimer elapsed_;
    QTimer wakeUpTimer_;
};
