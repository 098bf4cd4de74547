/*
 * Names the code page outright, so the system's locale plays no part.
 */
#include "AnsiCodePage.h"

QStringDecoder AnsiCodePageDecoder() {
    return QStringDecoder("windows-1250");
}
