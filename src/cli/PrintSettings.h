// The settings the printing commands use: the person's own, or an INI file named on the
// command line, read without ever writing anything back.
#pragma once

#include "settings/UserSettings.h"

#include <cstdint>
#include <string>

namespace cli {
// An empty path reads the person's settings. A file named that cannot be read throws
// FileError with the file and the reason.
UserSettings ReadPrintSettings(const std::string& iniFile);
// The symbol language of the settings, or the locale's when none was chosen.
std::uint16_t SymbolLanguageOf(const UserSettings& settings);
} // namespace cli
