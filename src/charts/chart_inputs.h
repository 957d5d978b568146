// What the charts draw from and move: the store (the bars, their analysis,
// ViewEndBar and the price scale), the display settings and the view.
#pragma once

#include "engine/analysis_store.h"
#include "state/settings.h"
#include "state/view_state.h"

namespace tide {

struct ChartInputs {
  AnalysisStore& store;
  const Settings& settings;
  ViewState& view;
};

}  // namespace tide
