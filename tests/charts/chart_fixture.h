// Shared by the chart tests: a state with a few bars built in the test and a
// display list to draw into.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "charts/display_list_surface.h"
#include "charts/pane_charts.h"
#include "charts/redraw_charts.h"
#include "state/app_state.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {

struct ChartFixture : RecordingViews {
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  AnalysisStore& s = app->store;
  RecordingUi ui;
  DisplayList list;

  // Bars 1..count, FirstBar 1, ViewEndBar = LastBar = count: highs 101, lows
  // 99, averages 100, all in cycle mode; a new month every 20 bars, bar 1 in
  // December 1997, bar 21 in January 1998 and so on.
  void LoadBars(int count) {
    for (int bar = 1; bar <= count; ++bar) {
      const int month = 12 + (bar - 1) / 20;  // 12, 13 (January 1998), ...
      s.BarYear[bar] = static_cast<Integer>(97 + (month - 1) / 12);
      s.BarMonth[bar] = static_cast<Integer>((month - 1) % 12 + 1);
      s.BarDay[bar] = static_cast<Integer>((bar - 1) % 20 + 1);
      s.BarDate[bar] = static_cast<Single>(s.BarYear[bar] * 10000 + s.BarMonth[bar] * 100 + s.BarDay[bar]);
      s.BarOpen[bar] = 99.5f;
      s.BarHigh[bar] = 101;
      s.BarLow[bar] = 99;
      s.BarClose[bar] = 100.5f;
      s.FastMA[bar] = s.SlowMA[bar] = 100;
      s.Sine[bar] = 0.5f;
      s.LeadSine[bar] = -1;
      s.Phase[bar] = 90;
      s.DominantCycle[bar] = 20;
      SetMode(s.Mode[bar], kCycleMode);
    }
    s.FirstBar = 1;
    s.LastBar = s.LastDataBar = s.ViewEndBar = static_cast<Integer>(count);
  }

  void Redraw() {
    list.ops.clear();
    RedrawCharts(ChartInputsOf(*app), ui, list.Panes());
  }

  // The display lines that begin with prefix ("date text", "price line").
  std::vector<std::string> Ops(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& op : list.ops)
      if (op.starts_with(prefix)) found.push_back(op);
    return found;
  }
};

}  // namespace tide
