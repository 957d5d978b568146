// The toolbar commands and their dispatch by key.
#include "app/toolbar_commands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/analysis_run.h"
#include "app/file_list.h"
#include "app/settings_file.h"
#include "app/setup_wizard.h"
#include "app/window_layout.h"
#include "engine/rounding.h"
#include "import/quick_path_file.h"

namespace tide {
namespace {

// The keys match kCommands one for one and in the same order; only the Wiper entry's second text
// differs from its key.
constexpr ToolbarButton kButtons[] = {
    {"Exit", "Exit"},
    {"Help", "Help"},
    {"Print", "Print"},
    {"Setup Wizard", "Setup Wizard"},
    {"Move Bars Right", "Move Bars Right"},
    {"Move Bars Left", "Move Bars Left"},
    {"Decrease Spacing", "Decrease Spacing"},
    {"Increase Spacing", "Increase Spacing"},
    {"Files", "Files"},
    {"Previous File", "Previous File"},
    {"First File", "First File"},
    {"Next File", "Next File"},
    {"Price Monitor", "Price Monitor"},
    {"Customize", "Customize"},
    {"Wiper", "Clear Charts"},
    {"Wizard", "Wizard"},
};

// Without a chart layer attached, redraws, moves and prints are skipped without any message.
void Redraw(AppState& app) {
  if (app.charts != nullptr) app.charts->RedrawCharts();
}

using Command = void (*)(AppState&, Ui&);
struct KeyedCommand {
  std::string_view key;
  Command command;
};
// The lambdas capture nothing, so each converts to the plain Command function pointer.
const KeyedCommand kCommands[] = {
    {"Exit", ExitProgram},
    {"Help", ShowHelpContents},
    {"Print", [](AppState& app, Ui&) { if (app.charts != nullptr) app.charts->PrintChart(); }},
    {"Setup Wizard", OpenSetupWizard},
    {"Move Bars Right", [](AppState& app, Ui&) { if (app.charts != nullptr) app.charts->MoveBarsRight(); }},
    {"Move Bars Left", [](AppState& app, Ui&) { if (app.charts != nullptr) app.charts->MoveBarsLeft(); }},
    {"Decrease Spacing", DecreaseSpacing},
    {"Increase Spacing", IncreaseSpacing},
    {"Files", ShowFiles},
    {"Previous File", PreviousFile},
    {"First File", FirstFile},
    {"Next File", NextFile},
    {"Price Monitor", TogglePriceMonitor},
    {"Customize", [](AppState&, Ui& ui) { ShowMiddlePanel(ui, Control::CustomizePanel); }},
    {"Wiper", [](AppState& app, Ui&) { Redraw(app); }},
    {"Wizard", StartWizardPick},
};

}  // namespace

std::span<const ToolbarButton> ToolbarButtons() { return kButtons; }

void RunToolbarCommand(AppState& app, Ui& ui, std::string_view key) {
  for (const KeyedCommand& entry : kCommands) {
    // An unknown key does nothing. app and ui are captured by reference, so both must outlive a
    // command that RunOrQueue holds for later.
    if (entry.key == key) {
      const Command command = entry.command;
      app.shell.Commands.RunOrQueue([&app, &ui, command] { command(app, ui); });
      return;
    }
  }
}

void ExitProgram(AppState& app, Ui& ui) {
  // Settings are saved before the program is ended, whether or not the save succeeds.
  SaveSettings(app, ui);
  ui.EndProgram();
}

void ShowHelpContents(AppState& app, Ui& ui) {
  const std::string& helpFile = app.panels.HelpFile;
  std::error_code error;
  // The help file must exist as a regular file: an empty name, a directory or a failed check all
  // lead to the "not found" message, and the error_code keeps the check from throwing.
  if (!helpFile.empty() && std::filesystem::is_regular_file(helpFile, error)) {
    ui.ShowHelp(helpFile);
    return;
  }
  ui.ShowMessage("The help file " + helpFile + " was not found.", "Help");
  ui.SetCursor(Cursor::Default);
}

void DecreaseSpacing(AppState& app, Ui& /*ui*/) {
  std::int16_t& spacing = app.settings.BarSpacing;
  // The spacing is halved and rounded through CInt, then held at no less than kMinBarSpacing; for
  // example, 8 becomes 4.
  spacing = static_cast<std::int16_t>(std::max(CInt(spacing / 2.0), static_cast<int>(kMinBarSpacing)));
  Redraw(app);
}

void IncreaseSpacing(AppState& app, Ui& /*ui*/) {
  std::int16_t& spacing = app.settings.BarSpacing;
  // The product is computed in int before the cap, so doubling cannot overflow int16 before
  // kMaxBarSpacing limits it; for example, 16 becomes 32 when the maximum allows it.
  spacing = static_cast<std::int16_t>(std::min(spacing * 2, static_cast<int>(kMaxBarSpacing)));
  Redraw(app);
}

void ShowFiles(AppState& app, Ui& ui) {
  // Without a Quick Path no folder is known to list: the wizard makes one.
  if (!HasQuickPath(app)) {
    OpenSetupWizard(app, ui);
    return;
  }
  ShowMiddlePanel(ui, Control::FilePanel);
  const std::string& first = app.panels.wizard.QuickPaths.front();
  ShellState& shell = app.shell;
  // Files always uses the first Quick Path, not the row selected in the wizard.
  shell.DataType = QuickPathType(first);
  shell.DataPath = QuickPathFolder(first);
  // A folder without files still shows the file panel, but its list is not refreshed.
  if (!FolderHoldsFiles(shell.DataPath)) return;
  ShowDataFiles(app, ui);
}

void TogglePriceMonitor(AppState& app, Ui& ui) {
  ShellState& shell = app.shell;
  // Any nonzero PriceMonitorOn counts as on, and toggling it stores 0.
  const bool on = shell.PriceMonitorOn == 0;
  ui.SetWindowCursor(Control::MainWindow, on ? Cursor::CrossHair : Cursor::Default);
  ui.SetVisible(Control::PriceMonitorPanel, on);
  shell.PriceMonitorOn = on ? 1 : 0;
  // Yielding lets the new cursor and panel appear at once.
  ui.YieldToEvents();
}

void StartWizardPick(AppState& app, Ui& ui) {
  // The command only sets pick mode and shows the prompt.
  app.shell.WizardPickMode = 1;
  ui.SetVisible(Control::WizardPrompt, true);
}

}  // namespace tide
