#include "AnsiCodePage.h"

// Qt's "System" encoding on Windows is the ANSI code page (CP_ACP).
QStringDecoder AnsiCodePageDecoder() {
    return QStringDecoder(QStringConverter::System);
}
