// The chart layer as the shell sees it, free of any toolkit.
#pragma once

namespace tide {

// One full redraw after every analysis.
class ChartLayer {
 public:
  virtual ~ChartLayer() = default;
  virtual void RedrawCharts() = 0;
  // The toolbar's view commands: shift the view to earlier ("Move Bars Right")
  // or later ("Move Bars Left") bars by half the visible bars, then redraw.
  virtual void MoveBarsRight() = 0;
  virtual void MoveBarsLeft() = 0;
  // "Print": an image of the screen with the last bar's values.
  virtual void PrintChart() = 0;
};

}  // namespace tide
