/*
 * Reads the clock once, so date and time belong together.
 */
#include "LocalTime.h"

#include <QDateTime>

LocalMoment LocalNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
            now.time().minute()};
}
