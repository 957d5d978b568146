// Views for tests: each records what the shell shows in its panel or window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "advice/trade_wizard.h"
#include "import/master_list.h"
#include "import/reader_dispatch.h"
#include "shell/customize_panel.h"
#include "shell/setup_wizard.h"
#include "shell/window_layout.h"
#include "shell/views.h"
#include "state/monitor_fields.h"

namespace tide {

// What a panel shown and hidden as a whole keeps of it: the last Show, if any.
struct ShownRecord {
  std::optional<bool> shown;
  bool Visible() const { return shown.value_or(false); }
};

// Records each call into public fields that tests read afterwards; DesktopWorkArea and
// ToolbarHeight only return workArea and toolbarHeight, so a test sets those before the shell lays
// out its windows.
class RecordingMainWindow final : public MainWindowView {
 public:
  // Only the last state of each window; showChanges below keeps every call, repeats included, so a
  // test can tell a window shown twice from one shown once.
  std::map<TopWindow, bool> shown;
  std::vector<std::pair<TopWindow, bool>> showChanges;  // every ShowWindow, in order
  std::map<TopWindow, Cursor> windowCursors;
  std::map<WindowPart, TwipsRect> bounds;
  TwipsRect workArea{0, 0, 14400, 10800};
  float toolbarHeight = 600;
  std::string chartHintCaption;
  // The caption and the visibility are kept apart: SetChartHint changes only the caption and
  // leaves chartHint untouched, and ShowChartHint changes only the visibility.
  ShownRecord chartHint;
  std::vector<std::string> helpShown;
  bool ended = false;

  void ShowWindow(TopWindow window, bool isShown) override {
    shown[window] = isShown;
    showChanges.emplace_back(window, isShown);
  }
  void SetWindowCursor(TopWindow window, Cursor cursor) override { windowCursors[window] = cursor; }
  void Place(WindowPart part, const TwipsRect& rect) override { bounds[part] = rect; }
  TwipsRect DesktopWorkArea() override { return workArea; }
  float ToolbarHeight() override { return toolbarHeight; }
  void SetChartHint(std::string_view caption) override { chartHintCaption = std::string(caption); }
  void ShowChartHint(bool isShown) override { chartHint.shown = isShown; }
  void ShowHelp(std::string_view helpFile) override { helpShown.emplace_back(helpFile); }
  void EndProgram() override { ended = true; }
};

// Keeps only the latest text; earlier status texts are overwritten.
class RecordingStatusLine final : public StatusLineView {
 public:
  std::string note;

  void ShowStatus(std::string_view text) override { note = std::string(text); }
};

// Each setter replaces its list or flag as a whole, so the fields hold what the panel would show
// now, not a history.
class RecordingFilePanel final : public FilePanelView {
 public:
  std::map<FilePart, bool> visible;
  std::map<FileBox, bool> checked;
  std::vector<std::string> fileList;
  std::vector<std::string> masterList;
  std::vector<std::string> portfolioList;
  // Stays -1 until SetPortfolioList is first called.
  int portfolioSelected = -1;

  void Show(FilePart part, bool shown) override { visible[part] = shown; }
  void SetChecked(FileBox box, bool isChecked) override { checked[box] = isChecked; }
  void SetFileList(const std::vector<std::string>& names) override { fileList = names; }
  void SetMasterList(const std::vector<std::string>& lines) override { masterList = lines; }
  void SetPortfolioList(const std::vector<std::string>& names, int selected) override {
    portfolioList = names;
    portfolioSelected = selected;
  }
};

// Inherits ShownRecord so that Show only sets the inherited shown field, and Untouched can test it
// like the other panels.
class RecordingCustomize final : public CustomizeView, public ShownRecord {
 public:
  std::map<CustomizeBox, bool> checked;
  std::map<LineOption, std::string> widthCaptions;
  std::map<LineOption, int> swatches;
  int widthBar = 0;
  int colorBar = 0;

  void Show(bool isShown) override { shown = isShown; }
  void SetChecked(CustomizeBox box, bool isChecked) override { checked[box] = isChecked; }
  void SetWidthCaption(LineOption line, std::string_view caption) override {
    widthCaptions[line] = std::string(caption);
  }
  void SetSwatchColor(LineOption line, int paletteIndex) override { swatches[line] = paletteIndex; }
  void SetWidthBar(int value) override { widthBar = value; }
  void SetColorBar(int value) override { colorBar = value; }
};

// Not a ShownRecord: visibility is kept per step, so Untouched tests steps.empty() instead.
class RecordingSetupWizard final : public SetupWizardView {
 public:
  std::map<int, bool> steps;  // by step, 1 to 4
  std::map<WizardList, std::vector<std::string>> lists;
  std::map<WizardList, int> listSelection;
  int dataTypeTab = 0;
  std::map<int, bool> extensions;
  std::string folder;

  void ShowStep(int step, bool shown) override { steps[step] = shown; }
  void SetListItems(WizardList list, const std::vector<std::string>& items) override { lists[list] = items; }
  void SetListSelection(WizardList list, int row) override { listSelection[list] = row; }
  void SetDataTypeTab(int tab) override { dataTypeTab = tab; }
  void SetExtensionChecked(int extension, bool isChecked) override { extensions[extension] = isChecked; }
  void SetFolderText(std::string_view text) override { folder = std::string(text); }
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

class RecordingTradeGrid final : public TradeGridView, public ShownRecord {
 public:
  std::string heading;
  TradeGridContents contents;
  // Counts SetTrades calls, so a test can tell a refill with the same contents from no refill at
  // all.
  int fills = 0;

  void Show(bool isShown) override { shown = isShown; }
  void SetTrades(std::string_view text, const TradeGridContents& shownContents) override {
    heading = text;
    contents = shownContents;
    ++fills;
  }
};

// One recording view of each kind, and the shell's views over them.
struct RecordingViews {
  RecordingMainWindow window;
  RecordingStatusLine status;
  RecordingFilePanel files;
  RecordingCustomize customize;
  RecordingSetupWizard wizard;
  RecordingPriceMonitor monitor;
  RecordingWizardPrompt prompt;
  RecordingTradeGrid trades;
  // Binds views to the members declared above it; members are initialized in declaration order, so
  // views must stay declared after all eight of them.
  Views views{.window = window,
              .status = status,
              .files = files,
              .customize = customize,
              .wizard = wizard,
              .monitor = monitor,
              .prompt = prompt,
              .trades = trades};

  RecordingViews() = default;
  // Copying is deleted because a copy's views would still refer to the members of the object it
  // was copied from.
  RecordingViews(const RecordingViews&) = delete;
  RecordingViews& operator=(const RecordingViews&) = delete;

  // Whether no window or panel has been shown or hidden.
  bool Untouched() const {
    // The optionals test true once Show was called at all, so Show(false) already counts as
    // touched; only a panel never shown or hidden passes.
    return window.shown.empty() && !window.chartHint.shown && files.visible.empty() && !customize.shown &&
           wizard.steps.empty() && !monitor.shown && !prompt.shown && !trades.shown;
  }
};

}  // namespace tide
