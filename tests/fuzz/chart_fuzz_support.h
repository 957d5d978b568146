// Shared by the chart targets: the store, settings and view one redraw starts
// from, and the null panes it draws into.
#pragma once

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

// Five panes that draw nothing.
inline const ChartPanes& NullPanes() {
  static NullSurface surfaces[kPaneCount];
  static const ChartPanes panes{{&surfaces[0], &surfaces[1], &surfaces[2], &surfaces[3], &surfaces[4]}};
  return panes;
}

}  // namespace tide
