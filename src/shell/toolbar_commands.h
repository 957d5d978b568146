// The seventeen toolbar commands, each identified by its key.
#pragma once

#include <span>
#include <string_view>

#include "shell/views.h"
#include "state/app_state.h"

namespace tide {

constexpr std::int16_t kMinBarSpacing = 1;
constexpr std::int16_t kMaxBarSpacing = 32;

// A toolbar command: everything the toolbar and the keyboard know of it, one
// row each, in toolbar order. A new button is a row here and its image.
struct ToolbarButton {
  std::string_view key;       // what names the command (RunToolbarCommand)
  std::string_view caption;   // the button's text
  std::string_view tooltip;   // what the pointer shows over it
  std::string_view icon;      // the image's name among the program's icons
  std::string_view shortcut;  // a window-wide key sequence ("Ctrl+O"), or ""
  // Plain keys of the chart area that run it ("Left", "+"), separated by
  // blanks; a list that has the keyboard keeps those it uses.
  std::string_view keys;
  void (*run)(AppState& app, Ui& ui, Views& views);
};
std::span<const ToolbarButton> ToolbarButtons();

// Runs the command whose key equals key exactly; any other key does nothing.
// A command that arrives during the yields of another runs after it.
void RunToolbarCommand(AppState& app, Ui& ui, Views& views, std::string_view key);

// "Exit": SaveSettings, then the program ends (data files are never left open).
void ExitProgram(AppState& app, Ui& ui, Views& views);

// "Help": the help file's contents page, or a message naming the missing file.
void ShowHelpContents(AppState& app, Ui& ui, Views& views);

// "Decrease Spacing" / "Increase Spacing": BarSpacing halved (a half to the
// even neighbour) or doubled within 1..32, then a full redraw, also when a
// limit held it.
void DecreaseSpacing(AppState& app, Ui& ui, Views& views);
void IncreaseSpacing(AppState& app, Ui& ui, Views& views);

// "Files": without a Quick Path, the setup wizard's first step. Otherwise
// FilePanel in place of the other panels of the middle (the trade grid, the
// wizard steps, the Customize panel) and, when the first Quick Path names a
// directory holding files, that Quick Path made current and its files (or its
// master list) listed.
void ShowFiles(AppState& app, Ui& ui, Views& views);

// "Price Monitor": on, the cross-hair pointer and the panel; off, the default
// pointer and no panel.
void TogglePriceMonitor(AppState& app, Ui& ui, Views& views);

// "Wizard": the next bar picked on a chart goes to the Trade Wizard.
void StartWizardPick(AppState& app, Ui& ui, Views& views);

}  // namespace tide
