// "Delete File": the selected entry leaves the portfolio.
#include <algorithm>

#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace tide {

void DeleteFromPortfolio(AppState& app, Ui& ui, FilePanelView& files) {
  ShellState& shell = app.shell;
  const int selected = shell.PortfolioListSelected;
  const int count = static_cast<int>(std::min(shell.PortfolioList.size(), shell.PortfolioRecords.size()));
  if (selected < 0 || selected >= count) {
    ui.ShowMessage(kNothingToDeleteText, kNothingToDeleteTitle);
    return;
  }
  const std::string shown = shell.PortfolioRecords[static_cast<std::size_t>(selected)];
  // The selected entry is gone: a second click must not delete its neighbour.
  shell.PortfolioListSelected = -1;
  // Another program may have changed the file since the list was shown: the
  // entry goes from its place when it is still there, else its first copy.
  UpdatePortfolio(app, ui, files, [&](std::vector<std::string>& entries) {
    const auto at = static_cast<std::size_t>(selected);
    auto doomed = at < entries.size() && entries[at] == shown ? entries.begin() + selected
                                                              : std::find(entries.begin(), entries.end(), shown);
    if (doomed == entries.end()) return false;
    entries.erase(doomed);
    return true;
  });
}

void ClickPortfolioList(ShellState& shell, int row) {
  const bool listed = row >= 0 && row < static_cast<int>(shell.PortfolioList.size());
  shell.PortfolioListSelected = listed ? row : -1;
}

}  // namespace tide
