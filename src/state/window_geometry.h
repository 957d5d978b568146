// The rectangles the window layout gives every pane and panel, in twips.
#pragma once

namespace tide {

// A rectangle in twips (1/1440 inch) within its container.
struct TwipsRect {
  float left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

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
