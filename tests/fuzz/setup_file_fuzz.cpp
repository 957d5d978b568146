// Any bytes as Setup.DAT, in memory: reading keeps every setting inside what
// the controls and the charts can use, and what is written reads back as the
// same settings.
#include "shell/customize_panel.h"
#include "shell/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();
  static NoFilePanel files;
  static HiddenCustomize customize;
  Settings& s = app->settings;
  s = Settings();
  const int taken = ReadSetupText(Text(data, size), s);
  Check(Within(taken, 0, kSetupValueCount));
  for (int tick : {s.IndicatorSinewave, s.IndicatorPhase, s.IndicatorSpectrum}) Check(Within(tick, 0, 1));
  Check(Within(s.BarSpacing, 1, 32));
  for (int width : {s.PriceLineWidth, s.FastMAWidth, s.SlowMAWidth, s.LeadSineWidth, s.SineWidth, s.PhaseWidth,
                    s.PredictionWidth})
    Check(Within(width, 1, 10));
  for (int color : {s.CycleModeColor, s.TrendModeColor, s.FastMAColor, s.SlowMAColor, s.LeadSineColor, s.SineColor,
                    s.PhaseColor, s.PredictionColor})
    Check(Within(color, 0, 15));

  // Parse, write, parse: the same settings.
  std::array<std::int16_t, kSetupValueCount> values{};
  const auto slots = SetupSlots(s);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = *slots[k];
  Settings reread;
  Check(ReadSetupText(SetupFileText(values), reread) == kSetupValueCount);
  const auto rereadSlots = SetupSlots(reread);
  for (std::size_t k = 0; k < values.size(); ++k) Check(*rereadSlots[k] == values[k]);

  // The controls show them, and the panes they arrange are a known layout.
  SetControls(*app, customize, files);
  Check(Within(s.IndicatorPanes, 0, 7));
  return 0;
}
