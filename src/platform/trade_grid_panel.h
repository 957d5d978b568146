// The trade grid: the panel of the middle of the chart area that the
// simulated trades are shown in.
#pragma once

#include <QFrame>

#include "shell/window_layout.h"

namespace tide {

// Named "TradeGrid".
class TradeGridPanel final : public QFrame, public TradeGridView {
 public:
  explicit TradeGridPanel(QWidget* parent);

  void Show(bool shown) override;
};

}  // namespace tide
