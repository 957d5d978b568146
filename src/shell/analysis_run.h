// The analysis run: load the current security, analyse it, simulate the trades,
// redraw, title the window and, when asked for, export. And the portfolio
// navigation that leads to it.
#pragma once

#include "shell/views.h"
#include "state/app_state.h"
#include "state/window_title.h"

namespace tide {

// A double-click in the file list: DataType, DataPath and SecurityName are set.
void RunFromFileList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status);
// A double-click in the master list: the single click before it chose the entry.
void RunFromMasterList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status);
// A double-click in the portfolio list: the entry selected in PortfolioList.
void RunFromPortfolioList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status);
// The entry PortfolioIndex, for navigation: never asks for or writes an export.
void RunPortfolioEntry(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status);

// "First File", "Next File", "Previous File": move the navigation cursor (with
// wrap-around) and run that entry. Nothing happens with an empty portfolio.
void FirstFile(AppState& app, Ui& ui, Views& views);
void NextFile(AppState& app, Ui& ui, Views& views);
void PreviousFile(AppState& app, Ui& ui, Views& views);

}  // namespace tide
