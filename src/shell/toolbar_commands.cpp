// The toolbar commands and their dispatch by key.
#include "shell/toolbar_commands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/analysis_run.h"
#include "shell/file_list.h"
#include "shell/settings_file.h"
#include "shell/setup_wizard.h"
#include "shell/trade_grid.h"
#include "shell/window_layout.h"
#include "engine/rounding.h"
#include "import/quick_path_file.h"

namespace tide {
namespace {

// Every command that changes how bars are drawn ends here. With no chart layer attached,
// app.charts is null and the call is skipped, so only the settings change.
void Redraw(AppState& app) {
  if (app.charts != nullptr) app.charts->RedrawCharts();
}

// Each command has the table's run signature (AppState, Ui, Views) so that one function pointer
// type fits every row. Parameters a command does not use are left unnamed.
void PrintScreen(AppState& app, Ui&, Views&) {
  if (app.charts != nullptr) app.charts->PrintChart();
}
void MoveRight(AppState& app, Ui&, Views&) {
  if (app.charts != nullptr) app.charts->MoveBarsRight();
}
void MoveLeft(AppState& app, Ui&, Views&) {
  if (app.charts != nullptr) app.charts->MoveBarsLeft();
}
// Customize takes the middle through ShowMiddlePanel, which hides the file panel, the wizard steps
// and the trade grid first.
void ShowCustomize(AppState& app, Ui&, Views& views) { ShowMiddlePanel(app.panels, views, MiddlePanel::Customize); }
// "Wiper" clears by redrawing the charts from the current state. Nothing is erased separately.
void ClearCharts(AppState& app, Ui&, Views&) { Redraw(app); }
// The trade grid is not a MiddlePanel switch here: ToggleTradeGrid either hides it or fills it and
// then shows it in the middle.
void ShowTrades(AppState& app, Ui&, Views& views) { ToggleTradeGrid(app, views); }

// One row per command, in toolbar order. RunToolbarCommand takes the first row whose key matches,
// so a key that appeared twice would never reach its second row. The keys column holds several
// keys separated by blanks: Increase Spacing answers to both "+" and "=".
constexpr ToolbarButton kButtons[] = {
    {"Exit", "Exit", "Exit", "exit", "Ctrl+Q", "", ExitProgram},
    {"Help", "Help", "Help", "help", "F1", "", ShowHelpContents},
    {"Print", "Print", "Print", "print", "Ctrl+P", "", PrintScreen},
    {"Setup Wizard", "Setup Wizard", "Setup Wizard", "setup-wizard", "", "", OpenSetupWizard},
    {"Move Bars Right", "Move Bars Right", "Move Bars Right", "move-bars-right", "", "Right", MoveRight},
    {"Move Bars Left", "Move Bars Left", "Move Bars Left", "move-bars-left", "", "Left", MoveLeft},
    {"Decrease Spacing", "Decrease Spacing", "Decrease Spacing", "decrease-spacing", "", "-", DecreaseSpacing},
    {"Increase Spacing", "Increase Spacing", "Increase Spacing", "increase-spacing", "", "+ =", IncreaseSpacing},
    {"Files", "Files", "Files", "files", "Ctrl+O", "", ShowFiles},
    {"Previous File", "Previous File", "Previous File", "previous-file", "", "PgUp", PreviousFile},
    {"First File", "First File", "First File", "first-file", "", "Home", FirstFile},
    {"Next File", "Next File", "Next File", "next-file", "", "PgDown", NextFile},
    {"Price Monitor", "Price Monitor", "Price Monitor", "price-monitor", "", "", TogglePriceMonitor},
    {"Customize", "Customize", "Customize", "customize", "", "", ShowCustomize},
    {"Wiper", "Clear Charts", "Clear Charts", "wiper", "", "", ClearCharts},
    {"Wizard", "Wizard", "Wizard", "wizard", "", "", StartWizardPick},
    {"Trades", "Trades", "Trades", "trades", "", "T", ShowTrades},
};

}  // namespace

// The span covers the static table, so it stays valid for the whole run.
std::span<const ToolbarButton> ToolbarButtons() { return kButtons; }

// This is a linear scan with an exact, case-sensitive comparison. A key that matches no row
// returns without running or queueing anything.
void RunToolbarCommand(AppState& app, Ui& ui, Views& views, std::string_view key) {
  for (const ToolbarButton& button : kButtons) {
    if (button.key == key) {
      // The function pointer is copied into the lambda by value. app, ui and views are held by
      // reference, so they must still exist when RunOrQueue gets round to calling it.
      const auto run = button.run;
      app.shell.Commands.RunOrQueue([&app, &ui, &views, run] { run(app, ui, views); });
      return;
    }
  }
}

void ExitProgram(AppState& app, Ui& ui, Views& views) {
  // The settings are written before EndProgram, while app and ui still hold the values of this
  // session.
  SaveSettings(app, ui);
  views.window.EndProgram();
}

void ShowHelpContents(AppState& app, Ui& ui, Views& views) {
  const std::string& helpFile = app.panels.HelpFile;
  std::error_code error;
  // The error_code overload makes a failed filesystem query count as "not a regular file" instead
  // of throwing. An empty HelpFile skips the query and falls through to the message.
  if (!helpFile.empty() && std::filesystem::is_regular_file(helpFile, error)) {
    views.window.ShowHelp(helpFile);
    return;
  }
  ui.ShowMessage("The help file " + helpFile + " was not found.", "Help");
  // After the message the pointer is put back to the default, whatever the caller had set.
  ui.SetCursor(Cursor::Default);
}

void DecreaseSpacing(AppState& app, Ui& /*ui*/, Views& /*views*/) {
  std::int16_t& spacing = app.settings.BarSpacing;
  // Halving is done in double and rounded by CInt, then floored at kMinBarSpacing. For example, 7
  // becomes 3.5 and then 4, 5 becomes 2.5 and then 2, and 1 becomes 0.5 and then 0, which the
  // floor raises to 1.
  spacing = static_cast<std::int16_t>(std::max(CInt(spacing / 2.0), static_cast<int>(kMinBarSpacing)));
  Redraw(app);
}

void IncreaseSpacing(AppState& app, Ui& /*ui*/, Views& /*views*/) {
  std::int16_t& spacing = app.settings.BarSpacing;
  // spacing * 2 is computed in int, so the product cannot wrap the int16 before the cap is
  // applied. For example, 20 becomes 40 and is capped at 32. The redraw still follows when the
  // value did not change.
  spacing = static_cast<std::int16_t>(std::min(spacing * 2, static_cast<int>(kMaxBarSpacing)));
  Redraw(app);
}

void ShowFiles(AppState& app, Ui& ui, Views& views) {
  // Without a Quick Path no folder is known to list: the wizard makes one.
  if (!HasQuickPath(app)) {
    OpenSetupWizard(app, ui, views);
    return;
  }
  ShowMiddlePanel(app.panels, views, MiddlePanel::Files);
  // The front entry is read only after HasQuickPath has let the call through.
  const std::string& first = app.panels.wizard.QuickPaths.front();
  ShellState& shell = app.shell;
  // DataType and DataPath become current before the folder is checked. A folder without files
  // therefore still becomes the data path, and only the listing is skipped.
  shell.DataType = QuickPathType(first);
  shell.DataPath = QuickPathFolder(first);
  if (!FolderHoldsFiles(shell.DataPath)) return;
  ShowDataFiles(app, ui, views.files);
}

void TogglePriceMonitor(AppState& app, Ui& ui, Views& views) {
  ShellState& shell = app.shell;
  // PriceMonitorOn is an integer flag, and any nonzero value counts as on. on is the new state: it
  // is true only when the flag was 0, and it is stored back as exactly 1 or 0.
  const bool on = shell.PriceMonitorOn == 0;
  views.window.SetWindowCursor(TopWindow::Main, on ? Cursor::CrossHair : Cursor::Default);
  views.monitor.Show(on);
  shell.PriceMonitorOn = on ? 1 : 0;
  // The yield lets the pointer and panel change reach the screen. A command that arrives during it
  // is queued by RunOrQueue and runs afterwards.
  ui.YieldToEvents();
}

void StartWizardPick(AppState& app, Ui& /*ui*/, Views& views) {
  // The mode flag is set before the prompt appears, so a bar picked as soon as the prompt shows is
  // already routed to the Trade Wizard.
  app.shell.WizardPickMode = 1;
  views.prompt.Show(true);
}

}  // namespace tide
