// The process-wide state: the analysis store, the settings and the shell globals.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/chart_layer.h"
#include "state/command_queue.h"
#include "state/panel_state.h"
#include "state/settings.h"
#include "state/ui.h"
#include "state/view_state.h"
#include "engine/analysis_store.h"

namespace tide {

constexpr int kDataTypeLength = 15;

// Where a security's data lies: the shell globals a reader finds it by.
struct SecurityLocation {
  std::string DataType;
  std::string DataPath;
  std::string SecurityName;
  std::int16_t DataFileNumber = 0;
  std::int16_t RecordLength = 0;
  double CsiPriceCode = 0;
};

// The shell globals that locate the current security and drive the runs.
struct ShellState {
  std::string DataType = std::string(kDataTypeLength, ' ');  // always 15 characters
  std::string DataPath;
  std::string SecurityName;
  std::int16_t DataFileNumber = 0;
  std::int16_t RecordLength = 0;
  double CsiPriceCode = 0;
  std::int16_t PortfolioIndex = -1;

  // A note the last load leaves for the window's status line (a Dated CSV file
  // cut to its most recent bars); empty when there is none. Every load clears
  // it first; the command line prints it on standard error.
  std::string StatusNote;

  // The security the window shows (the last one read), and the current
  // security: the one last clicked in a list or read, whichever came last.
  // "Add >>" adds the current one, never the folder or type of a Quick Path
  // chosen afterwards; a read that fails puts both back to the one shown.
  std::optional<SecurityLocation> Shown;
  std::optional<SecurityLocation> Current;

  // Whether the last run read a bar of its security, and if not, why: the
  // command line prints it in the security's line.
  bool LastRunRead = true;
  std::string LastRunCause;

  // Where Setup.DAT, QwkPath.DAT and Portfolo.DAT live (app/home_folder.h).
  std::string HomeFolder;

  // 1 while the Price Monitor is on: its panel shown, the cross-hair pointer.
  std::int16_t PriceMonitorOn = 0;

  // The portfolio: visible names and hidden entry lines, in the same order.
  std::vector<std::string> PortfolioList;
  std::vector<std::string> PortfolioRecords;
  int PortfolioRecordsSelected = -1;  // the navigation cursor
  int PortfolioListSelected = -1;     // what a double-click or "Delete File" acts on

  // 1 while the Trade Wizard waits for a bar to be picked on a chart.
  std::int16_t WizardPickMode = 0;

  // MasterList lines as shown, with the numbers each line selects.
  std::vector<std::string> MasterListItems;
  std::vector<std::int16_t> MasterFileNumbers;
  std::vector<std::int16_t> MasterRecordLengths;
  std::vector<double> MasterPriceCodes;
  int MasterListSelected = -1;

  // The commands of the toolbar, the lists and the panels, one at a time:
  // what arrives during the yields of a run or a redraw waits for its end.
  CommandQueue Commands;
};

SecurityLocation LocationOf(const ShellState& shell);
void Locate(ShellState& shell, const SecurityLocation& location);

struct AppState {
  std::unique_ptr<AnalysisStore> storage = std::make_unique<AnalysisStore>();
  AnalysisStore& store = *storage;
  Settings settings;
  ShellState shell;
  ChartLayer* charts = nullptr;  // none while headless
  PanelState panels;
  ViewState view;

  AppState() = default;
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;
};

// Pads or cuts a data type name to exactly 15 characters.
std::string DataTypeField(std::string_view name);

}  // namespace tide
