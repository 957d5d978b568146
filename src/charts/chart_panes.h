// The five chart panes the charts draw into, by Pane.
#pragma once

#include <array>

#include "state/surface.h"

namespace tide {

struct ChartPanes {
  std::array<Surface*, kPaneCount> surfaces{};  // Date, Price, Sine, Phase, Cycle; none null

  Surface& operator[](Pane pane) const { return *surfaces[static_cast<int>(pane)]; }
};

// "date", "price", "sine", "phase", "cycle": the names of the display list.
const char* PaneName(Pane pane);

}  // namespace tide
