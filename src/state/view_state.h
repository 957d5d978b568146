// The charts' view state beside the store's ViewEndBar and the settings'
// BarSpacing, and what the pointer leaves behind.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tide {

// The Price Monitor's eight fields, top to bottom.
enum class MonitorField { Date, Open, High, Low, Close, Cycle, Phase, Cursor };
constexpr int kMonitorFieldCount = 8;

struct ViewState {
  std::int16_t VisibleBars = 0;    // bars shown left of the prediction zone
  std::int16_t PredictionBar = 0;  // the bar the prediction starts from
  std::int16_t PressedButton = 0;  // last press on a chart pane: 1 left, 2 right, 4 middle
  // The Price Monitor's field texts; its captions until the first readout.
  std::array<std::string, kMonitorFieldCount> MonitorFields = {"Date", "Open", "High", "Low",
                                                              "Close", "Cycle", "Phase", "Cursor"};
};

}  // namespace tide
