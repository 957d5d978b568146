// The rectangles the window layout gives every pane and panel, in twips.
#pragma once

#include "state/ui.h"

namespace tide {

// The four lower chart panes as arranged by IndicatorPanes.
struct PaneArrangement {
  TwipsRect price, sine, phase, cycle;
  friend bool operator==(const PaneArrangement&, const PaneArrangement&) = default;
};

// Everything ControlPositions places. The main window is in screen twips,
// ChartArea in the main window, the panes and overlay panels in ChartArea.
struct WindowLayout {
  TwipsRect mainWindow;
  TwipsRect chartArea;
  TwipsRect datePane;
  PaneArrangement panes;
  TwipsRect tradeGrid;
  TwipsRect wizardStep;  // each of the four steps
  TwipsRect filePanel;
  TwipsRect customizePanel;
  TwipsRect priceMonitorPanel;
  TwipsRect barPickPrompt;
};

}  // namespace tide
