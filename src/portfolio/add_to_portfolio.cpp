// "Add >>": the current security joins the portfolio.
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/type_field.h"

namespace tide {

void AddToPortfolio(AppState& app, Ui& ui) {
  ShellState& shell = app.shell;
  // Nothing chosen yet, or the last load failed and cleared the name.
  if (shell.SecurityName.empty()) {
    ui.ShowMessage(kNothingToAddText, kNothingToAddTitle);
    return;
  }
  shell.PortfolioList.push_back(shell.SecurityName);
  shell.PortfolioRecords.push_back(PortfolioEntryFor(shell));
  SavePortfolio(app, ui);
  ShowPortfolioList(shell, ui);
}

}  // namespace tide
