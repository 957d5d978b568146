// Every panel and window the shell shows, each through its own view, for the
// commands that reach many of them (the toolbar's, the start-up); the
// desktop owns them. A function that uses one or two takes those.
#pragma once

#include "advice/trade_wizard.h"
#include "import/master_list.h"
#include "import/reader_dispatch.h"
#include "shell/customize_panel.h"
#include "shell/setup_wizard.h"
#include "shell/trade_grid.h"
#include "shell/window_layout.h"
#include "state/monitor_fields.h"

namespace tide {

struct Views {
  MainWindowView& window;
  StatusLineView& status;
  FilePanelView& files;
  CustomizeView& customize;
  SetupWizardView& wizard;
  PriceMonitorView& monitor;
  WizardPromptView& prompt;
  TradeGridView& trades;
};

}  // namespace tide
