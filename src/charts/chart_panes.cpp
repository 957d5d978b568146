// The names of the panes in the display list.
#include "charts/chart_panes.h"

namespace tide {

const char* PaneName(Pane pane) {
  switch (pane) {
    case Pane::Date: return "date";
    case Pane::Price: return "price";
    case Pane::Sine: return "sine";
    case Pane::Phase: return "phase";
    case Pane::Cycle: break;
  }
  return "cycle";
}

}  // namespace tide
