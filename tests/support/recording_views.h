// Views for tests: each records what the shell shows in its panel or window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "advice/trade_wizard.h"
#include "shell/views.h"
#include "state/monitor_fields.h"

namespace tide {

// What a panel shown and hidden as a whole keeps of it: the last Show, if any.
struct ShownRecord {
  std::optional<bool> shown;
  bool Visible() const { return shown.value_or(false); }
};

class RecordingPriceMonitor final : public PriceMonitorView, public ShownRecord {
 public:
  std::map<MonitorField, std::string> fields;

  void Show(bool isShown) override { shown = isShown; }
  void SetField(MonitorField field, std::string_view text) override { fields[field] = std::string(text); }
};

class RecordingWizardPrompt final : public WizardPromptView, public ShownRecord {
 public:
  void Show(bool isShown) override { shown = isShown; }
};

// One recording view of each kind, and the shell's views over them.
struct RecordingViews {
  RecordingPriceMonitor monitor;
  RecordingWizardPrompt prompt;
  Views views{monitor, prompt};

  RecordingViews() = default;
  RecordingViews(const RecordingViews&) = delete;
  RecordingViews& operator=(const RecordingViews&) = delete;

  // Whether no view has been shown or hidden.
  bool Untouched() const { return !monitor.shown && !prompt.shown; }
};

}  // namespace tide
