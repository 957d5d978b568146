// "Delete File": the selected entry leaves the portfolio.
#include <algorithm>

#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace tide {

void DeleteFromPortfolio(AppState& app, Ui& ui) {
  ShellState& shell = app.shell;
  const int selected = shell.PortfolioListSelected;
  const int count = static_cast<int>(std::min(shell.PortfolioList.size(), shell.PortfolioRecords.size()));
  if (selected < 0 || selected >= count) {
    ui.ShowMessage(kNothingToDeleteText, kNothingToDeleteTitle);
    return;
  }
  shell.PortfolioList.erase(shell.PortfolioList.begin() + selected);
  shell.PortfolioRecords.erase(shell.PortfolioRecords.begin() + selected);
  // The selected entry is gone: a second click must not delete its neighbour.
  shell.PortfolioListSelected = -1;
  SavePortfolio(app, ui);
  ShowPortfolioList(shell, ui);
}

void ClickPortfolioList(ShellState& shell, int row) {
  const bool listed = row >= 0 && row < static_cast<int>(shell.PortfolioList.size());
  shell.PortfolioListSelected = listed ? row : -1;
}

}  // namespace tide
