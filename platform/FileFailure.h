#pragma once

#include "StringType.h"

#include <system_error>

// Why a file could not be written or read, in Czech words for the user: "do této složky nelze
// zapisovat", "na disku není dost místa", … or the system's own description.
String FileFailureReason(std::error_code reason);
