// The panels and windows the shell shows, each through its own view; the
// desktop owns them. A function that needs a single one takes that one.
#pragma once

#include "advice/trade_wizard.h"
#include "state/monitor_fields.h"

namespace tide {

struct Views {
  PriceMonitorView& monitor;
  WizardPromptView& prompt;
};

}  // namespace tide
