#pragma once

#include "StringType.h"

#include <system_error>

// What the course window says of its picture's menu (platform/PictureMenu): where the
// picture went, and why a save failed.

// Says on the strip, for a few seconds, where the picture went.
void TellPictureKept(const String& news);

// Reports a picture that could not be saved as `fileName`: the course goes on, the picture
// stays and can be saved elsewhere.
[[noreturn]] void ReportPictureSaveFailure(const String& fileName, std::error_code reason);

// The report of a picture that could not be saved as `fileName`, and why.
String SaveFailureMessage(const String& fileName, std::error_code reason);
