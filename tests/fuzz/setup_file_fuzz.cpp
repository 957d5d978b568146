// Any bytes as Setup.DAT: reading must keep every setting inside what the
// controls and the charts can use, and what is saved must read back the same.
#include <cstdlib>

#include "app/customize_panel.h"
#include "app/settings_file.h"
#include "fuzz_support.h"
#include "io/file_bytes.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings settings;
  const int taken = ReadSetupText(text, settings);
  Check(Within(taken, 0, kSetupValueCount));
  const Settings& s = settings;
  for (int tick : {s.IndicatorSinewave, s.IndicatorPhase, s.IndicatorSpectrum}) Check(Within(tick, 0, 1));
  Check(Within(s.BarSpacing, 1, 32));
  for (int width : {s.PriceLineWidth, s.FastMAWidth, s.SlowMAWidth, s.LeadSineWidth, s.SineWidth, s.PhaseWidth,
                    s.PredictionWidth})
    Check(Within(width, 1, 10));
  for (int color : {s.CycleModeColor, s.TrendModeColor, s.FastMAColor, s.SlowMAColor, s.LeadSineColor, s.SineColor,
                    s.PhaseColor, s.PredictionColor})
    Check(Within(color, 0, 15));

  // What is written reads back as the same values.
  Settings copy = settings;
  std::array<std::int16_t, kSetupValueCount> values{};
  const auto slots = SetupSlots(copy);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = *slots[k];
  Settings reread;
  Check(ReadSetupText(SetupFileText(values), reread) == kSetupValueCount);
  const auto rereadSlots = SetupSlots(reread);
  for (std::size_t k = 0; k < values.size(); ++k) Check(*rereadSlots[k] == values[k]);

  // The file path costs a synced write: every eighth input takes it.
  if (size == 0 || data[0] % 8 != 0) return 0;
  static AppState* app = new AppState();
  static SilentUi ui;
  app->settings = Settings();
  app->shell.HomeFolder = FuzzFolder();
  WriteFuzzFile(FuzzFolder() + "/Setup.DAT", data, size);
  GetSetup(*app);
  SetControls(*app, ui);
  Check(Within(app->settings.IndicatorPanes, 0, 7));
  ApplyCustomize(*app, ui);
  Check(ReadFileBytes(FuzzFolder() + "/Setup.DAT").has_value());
  return 0;
}
