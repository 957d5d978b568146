// The user's display and load preferences: the 24 integers of Setup.DAT and
// the trades' setting.
#pragma once

#include <cstdint>

namespace tide {

struct Settings {
  std::int16_t IndicatorSinewave = 1;
  std::int16_t IndicatorPhase = 1;
  std::int16_t IndicatorSpectrum = 1;
  std::int16_t DateScaleOn = 1;
  std::int16_t SpectrumOn = 1;
  std::int16_t PriceStyle = 0;
  std::int16_t FastLoad = 0;
  std::int16_t BarSpacing = 8;
  std::int16_t PriceLineWidth = 2;
  std::int16_t CycleModeColor = 9;
  std::int16_t TrendModeColor = 12;
  std::int16_t FastMAWidth = 1;
  std::int16_t FastMAColor = 2;
  std::int16_t SlowMAWidth = 1;
  std::int16_t SlowMAColor = 4;
  std::int16_t LeadSineWidth = 1;
  std::int16_t LeadSineColor = 12;
  std::int16_t SineWidth = 1;
  std::int16_t SineColor = 1;
  std::int16_t PhaseWidth = 1;
  std::int16_t PhaseColor = 5;
  std::int16_t PredictionWidth = 1;
  std::int16_t PredictionColor = 3;
  std::int16_t SaveToFile = 0;

  // 1: the price pane shows the simulation's stop and reversals. Kept in a
  // file of its own (Trades.DAT), so that Setup.DAT keeps its 24 lines.
  std::int16_t ShowTrades = 0;

  // Derived: 4 x sinewave + 2 x phase + spectrum, which arranges the panes.
  std::int16_t IndicatorPanes = 7;
};

}  // namespace tide
