#pragma once

#include "StringType.h"

#include <optional>

// Choices the user made that the program keeps between its starts, each a number under a
// key, in the user's settings: an INI file of the program's in the system's configuration
// folder (~/.config/kresleni-grafu/nastaveni.ini, %APPDATA%\kresleni-grafu on Windows).
std::optional<int> KeptSetting(const String& key);
void KeepSetting(const String& key, int value);
// Puts the settings in `file` (tests, in their temporary folder); an empty name gives the
// user's own back.
void SetSettingsFile(const String& file);
