// The chart layer the shell calls: the five panes of a front, redrawn from
// the process-wide state.
#pragma once

#include <functional>
#include <utility>

#include "charts/chart_inputs.h"
#include "charts/chart_panes.h"
#include "state/app_state.h"

namespace tide {

// The charts' part of the process-wide state.
inline ChartInputs ChartInputsOf(AppState& app) { return {app.store, app.settings, app.view}; }

class PaneCharts final : public ChartLayer {
 public:
  PaneCharts(AppState& app, Ui& ui, ChartPanes panes) : app_(app), ui_(ui), panes_(panes) {}

  void RedrawCharts() override;
  // The view moves (not past its limits), then a full redraw in any case.
  void MoveBarsRight() override;
  void MoveBarsLeft() override;
  // Runs the print handler the front set; nothing without one.
  void PrintChart() override;

  void SetPrintHandler(std::function<void()> print) { print_ = std::move(print); }
  const ChartPanes& Panes() const { return panes_; }

 private:
  AppState& app_;
  Ui& ui_;
  ChartPanes panes_;
  std::function<void()> print_;
};

}  // namespace tide
