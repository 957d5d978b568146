// The trade grid: the panel of the middle of the chart area that shows the
// simulation's trades of the security drawn, with the figures above them.
#pragma once

#include <string>

#include <QFrame>

#include "shell/trade_grid.h"
#include "state/app_state.h"

class QLabel;
class QTableWidget;

namespace tide {

// Named "TradeGrid"; its heading "TradeGridHeading", its figures
// "TradeGridFigures", its table "TradeGridTable". A click on a row (or
// Return) goes to the shell as ClickTradeRow; "Close", T and Escape close it.
class TradeGridPanel final : public QFrame, public TradeGridView {
 public:
  TradeGridPanel(AppState& app, QWidget* parent);

  void Show(bool shown) override;
  void SetTrades(std::string_view heading, const TradeGridContents& contents) override;

 private:
  AppState& app_;
  QLabel* heading_ = nullptr;
  QLabel* figures_ = nullptr;
  QTableWidget* table_ = nullptr;
  std::string shownHeading_;
  TradeGridContents shown_;
};

}  // namespace tide
