// Shared by the chart targets: the store, settings and view one redraw starts
// from, and the null panes it draws into.
#pragma once

#include <algorithm>

#include "charts/chart_panes.h"
#include "engine/engine.h"
#include "fuzz_support.h"

namespace tide {

// Bars and bounds as in the engine target, analysed and simulated as a run
// leaves them, then any spacing 1..32, any view end and any display settings.
inline void FuzzedChartState(FuzzedDataProvider& in, AppState& app) {
  AnalysisStore& s = app.store;
  ResetStore(s);
  app.view = ViewState();
  FillFuzzedBars(in, s);
  ClampBarBounds(s);
  AnalyzeBars(s);
  SimulateTrades(s);
  Settings& settings = app.settings;
  settings.BarSpacing = in.ConsumeIntegralInRange<std::int16_t>(1, 32);
  settings.PriceStyle = in.ConsumeIntegralInRange<std::int16_t>(0, 1);
  settings.SpectrumOn = in.ConsumeIntegralInRange<std::int16_t>(0, 1);
  settings.DateScaleOn = in.ConsumeIntegralInRange<std::int16_t>(0, 1);
  settings.IndicatorPanes = in.ConsumeIntegralInRange<std::int16_t>(0, 7);
  s.ViewEndBar = in.ConsumeIntegralInRange<Integer>(0, kMaxBar);
}

// A pane that draws nothing but keeps the leftmost x of what belongs to the
// bars (the axis ticks, the grid lines from the left edge and the full-height
// lines of the axis, the months and "now" aside) and counts the price axis's
// ticks and labels.
class BoundsSurface final : public Surface {
 public:
  static constexpr float kNoX = 1e9f;
  float leftmostLine = kNoX, leftmostBox = kNoX;
  int axisTicks = 0, axisLabels = 0;

  void Reset() {
    leftmostLine = leftmostBox = kNoX;
    axisTicks = axisLabels = 0;
  }
  void Clear() override {}
  void SetPen(int, PenStyle, int) override {}
  void Line(float x1, float y1, float x2, float y2) override {
    if (x1 == 960 && x2 == 950 && y1 == y2) {
      ++axisTicks;
      return;
    }
    const bool gridFromLeftEdge = x1 == 0 && y1 == y2;
    const bool fullHeight = x1 == x2 && y1 == 0 && y2 == 1000;
    if (!gridFromLeftEdge && !fullHeight) leftmostLine = std::min({leftmostLine, x1, x2});
  }
  void FilledBox(float x1, float, float x2, float, Rgb, int) override {
    leftmostBox = std::min({leftmostBox, x1, x2});
  }
  void Text(float left, float, std::string_view) override { axisLabels += left == 950 ? 1 : 0; }
  void Show() override {}
};

// Five panes that draw nothing.
inline const ChartPanes& NullPanes() {
  static NullSurface surfaces[kPaneCount];
  static const ChartPanes panes{{&surfaces[0], &surfaces[1], &surfaces[2], &surfaces[3], &surfaces[4]}};
  return panes;
}

}  // namespace tide
