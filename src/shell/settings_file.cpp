// Reading and writing Setup.DAT.
#include "shell/settings_file.h"

#include "io/home_folder.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "import/text_number.h"
#include "io/owned_file.h"

namespace tide {
namespace {

// The values a line may hold; anything else is kept out of the settings.
struct ValueRange {
  int low, high;
};
constexpr ValueRange kAny = {-32768, 32767};
constexpr ValueRange kTick = {0, 1};
constexpr ValueRange kSpacing = {1, 32};
constexpr ValueRange kWidth = {1, 10};
constexpr ValueRange kColor = {0, 15};

// Lines 4-7 and 24 keep any value: the controls show an unknown one as no
// selection (or unticked), and "Set and Exit" turns it into 0 or 1. The other
// lines index the palette, arrange the panes or space the bars.
constexpr ValueRange kRanges[kSetupValueCount] = {
    kTick, kTick, kTick, kAny, kAny, kAny, kAny, kSpacing,
    kWidth, kColor, kColor, kWidth, kColor, kWidth, kColor, kWidth,
    kColor, kWidth, kColor, kWidth, kColor, kWidth, kColor, kAny,
};

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// A token is a number when, after an optional sign, it starts with a digit or
// with a point and a digit.
bool StartsWithNumber(std::string_view token) {
  std::size_t k = 0;
  if (k < token.size() && (token[k] == '-' || token[k] == '+')) ++k;
  if (k < token.size() && token[k] == '.') ++k;
  return k < token.size() && token[k] >= '0' && token[k] <= '9';
}

std::string SetupFilePath(const AppState& app) { return HomeFilePath(app.shell.HomeFolder, kSetupFileName); }

}  // namespace

std::array<std::int16_t*, kSetupValueCount> SetupSlots(Settings& s) {
  return {&s.IndicatorSinewave, &s.IndicatorPhase,  &s.IndicatorSpectrum, &s.DateScaleOn,   &s.SpectrumOn,
          &s.PriceStyle,        &s.FastLoad,        &s.BarSpacing,        &s.PriceLineWidth, &s.CycleModeColor,
          &s.TrendModeColor,    &s.FastMAWidth,     &s.FastMAColor,       &s.SlowMAWidth,    &s.SlowMAColor,
          &s.LeadSineWidth,     &s.LeadSineColor,   &s.SineWidth,         &s.SineColor,      &s.PhaseWidth,
          &s.PhaseColor,        &s.PredictionWidth, &s.PredictionColor,   &s.SaveToFile};
}

int ReadSetupText(std::string_view text, Settings& settings) {
  const auto slots = SetupSlots(settings);
  int line = 0;
  int taken = 0;
  std::size_t pos = 0;
  while (line < kSetupValueCount) {
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    if (pos >= text.size()) break;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
    const std::string_view token = text.substr(start, pos - start);
    const ValueRange range = kRanges[line];
    if (StartsWithNumber(token)) {
      const std::int16_t value = SaturateToInteger(CInt(LeadingNumber(token, true)));
      if (value >= range.low && value <= range.high) {
        *slots[static_cast<std::size_t>(line)] = value;
        ++taken;
      }
    }
    ++line;
  }
  return taken;
}

std::string SetupFileText(const std::array<std::int16_t, kSetupValueCount>& values) {
  std::string text;
  for (const std::int16_t value : values) text += StandardText(static_cast<int>(value)) + " \r\n";
  return text;
}

bool GetSetup(AppState& app, Ui& ui) {
  const std::string path = SetupFilePath(app);
  const OwnedFileRead read = ReadOwnedFile(path);
  if (read.readable) {
    ReadSetupText(read.bytes, app.settings);
    return true;
  }
  ui.ShowMessage("The settings could not be read from " + path + ".\n" + path + ": " + read.failure,
                 kSetupSaveFailureTitle);
  return false;
}

bool SaveSettings(AppState& app, Ui& ui) {
  Settings saved = app.settings;
  const CustomizeState& boxes = app.panels.customize;
  saved.IndicatorSinewave = boxes.SinewaveTicked ? 1 : 0;
  saved.IndicatorPhase = boxes.PhaseTicked ? 1 : 0;
  saved.IndicatorSpectrum = boxes.SpectrumTicked ? 1 : 0;
  std::array<std::int16_t, kSetupValueCount> values{};
  const auto slots = SetupSlots(saved);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = *slots[k];
  const std::string path = SetupFilePath(app);
  // Every line is ours to write, but a file that cannot be read may be one
  // the user cannot afford to lose: it is left alone.
  const OwnedFileUpdate update =
      UpdateOwnedFile(path, [&values](const OwnedFileRead&) -> std::optional<std::string> { return SetupFileText(values); });
  if (update.ok) return true;
  ui.ShowMessage("The settings could not be saved in " + path + ".\n" + path + ": " + update.failure,
                 kSetupSaveFailureTitle);
  ui.SetCursor(Cursor::Default);
  return false;
}

}  // namespace tide
