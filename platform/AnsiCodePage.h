#pragma once

#include <QStringDecoder>

// The decoder of texts without a byte-order mark: the system's ANSI code page. Windows has
// one of its own (windows-1250 on a Czech system); elsewhere it is windows-1250, the
// single-byte code page that covers Czech.
QStringDecoder AnsiCodePageDecoder();
