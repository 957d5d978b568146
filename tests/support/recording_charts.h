// A ChartLayer for tests: counts what the shell asks of the charts.
#pragma once

#include <string>
#include <vector>

#include "state/chart_layer.h"

namespace tide {

class RecordingCharts final : public ChartLayer {
 public:
  std::vector<std::string> calls;  // "redraw", "right", "left", "print", in order

  void RedrawCharts() override { calls.push_back("redraw"); }
  void MoveBarsRight() override { calls.push_back("right"); }
  void MoveBarsLeft() override { calls.push_back("left"); }
  void PrintChart() override { calls.push_back("print"); }
};

}  // namespace tide
