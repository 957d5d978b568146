// The trade grid's panel.
#include "platform/trade_grid_panel.h"

#include "platform/panel_support.h"

namespace tide {

TradeGridPanel::TradeGridPanel(QWidget* parent) : QFrame(parent) {
  StylePanel(*this);
  setObjectName("TradeGrid");
  hide();
}

void TradeGridPanel::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

}  // namespace tide
