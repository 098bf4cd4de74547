#pragma once

#include <QString>
#include <system_error>

// What Windows says of its error code `error` (GetLastError), in the system's language.
QString WindowsErrorDescription(unsigned long error);

// The error as the rest of the program compares it: the C library's code where one means
// the same (access denied is EACCES, a full disk ENOSPC, …), so that std::errc matches it,
// else the system's own code.
std::error_code WindowsErrorCode(unsigned long error);
