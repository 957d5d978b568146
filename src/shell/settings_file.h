// Setup.DAT: the 24 settings, one integer per line, read at start-up and
// written by "Set and Exit" and "Exit".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/app_state.h"

namespace tide {

constexpr int kSetupValueCount = 24;
constexpr const char* kSetupSaveFailureTitle = "Setup File Error";

// The settings in the order of the file's lines, as pointers into settings.
std::array<std::int16_t*, kSetupValueCount> SetupSlots(Settings& settings);

// Reads the values of a Setup.DAT text into settings, in line order. Values
// are taken as the file has always been read: numbers separated by blanks,
// commas or line ends, so blank lines and blanks around a number do not
// matter. A value the text does not give (a short file), one that is not a
// number, and one outside the range the program can use (an Indicators line
// other than 0 or 1, a spacing outside 1..32, a width outside 1..10, a colour
// outside 0..15) leaves that setting as it was. The count of values taken.
int ReadSetupText(std::string_view text, Settings& settings);

// The file's text: each value as its standard number text followed by a
// blank, then CR LF.
std::string SetupFileText(const std::array<std::int16_t, kSetupValueCount>& values);

// GetSetup: reads Setup.DAT of the home folder into the settings. A missing or
// unreadable file leaves the settings as they are (the defaults at start-up);
// a missing file is created by the next save. One that exists but cannot be
// read is reported, naming the cause: false.
bool GetSetup(AppState& app, Ui& ui);

// SaveSettings: writes Setup.DAT, lines 1-3 from the Indicators check boxes,
// lines 4-24 from the settings, under the file's lock and through a temporary
// file. A file that cannot be read or written is reported, naming the cause,
// and left as it was: false.
bool SaveSettings(AppState& app, Ui& ui);

}  // namespace tide
