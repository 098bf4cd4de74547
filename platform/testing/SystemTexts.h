#pragma once

#include <QString>

// What the system itself says, as the program's messages quote it: for the tests'
// expectations. Each system has its own file (SystemTextsPosix.cpp, SystemTextsWindows.cpp).

// The system's reason why a file that does not exist cannot be opened, without the
// period at its end.
QString MissingFileReason();

// A full path as the system writes it (backslashes on Windows).
QString SystemPath(const QString& path);
