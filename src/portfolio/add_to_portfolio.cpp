// "Add >>": the current security joins the portfolio.
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_entry.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/type_field.h"

namespace tide {
namespace {

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A number the type field keeps in three characters, as PackedField writes it.
bool FitsPackedField(int number) { return number >= -99 && number <= 999; }

// Why the entry for the current security would not load back from
// Portfolo.DAT, or nothing: a line break ends the line, "***" marks where the
// name begins, and a packed number longer than its field loses digits.
std::string EntryProblem(const ShellState& shell) {
  if (HoldsLineBreak(shell.SecurityName)) return "its name holds a line break.";
  if (HoldsLineBreak(shell.DataPath)) return "its folder holds a line break.";
  const std::string marker(kPortfolioMarker);
  if (shell.SecurityName.find(marker) != std::string::npos) return "its name holds \"" + marker + "\".";
  if (shell.DataPath.find(marker) != std::string::npos) return "its folder holds \"" + marker + "\".";
  if (!IsMasterFileType(shell.DataType)) return "";
  if (!FitsPackedField(shell.DataFileNumber))
    return "its file number " + std::to_string(shell.DataFileNumber) + " is longer than the three characters kept for it.";
  if (shell.DataType.compare(0, 3, "CSI") != 0 && !FitsPackedField(shell.RecordLength))
    return "its record length " + std::to_string(shell.RecordLength) + " is longer than the three characters kept for it.";
  return "";
}

// The name as a message line can show it.
std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

void AddToPortfolio(AppState& app, Ui& ui) {
  ShellState& shell = app.shell;
  // Nothing chosen yet, or the last load failed and cleared the name.
  if (shell.SecurityName.empty()) {
    ui.ShowMessage(kNothingToAddText, kNothingToAddTitle);
    return;
  }
  if (const std::string problem = EntryProblem(shell); !problem.empty()) {
    ui.ShowMessage(OnOneLine(shell.SecurityName) + " cannot be kept in the portfolio: " + problem, kNothingToAddTitle);
    return;
  }
  const std::string entry = PortfolioEntryFor(shell);
  UpdatePortfolio(app, ui, [&entry](std::vector<std::string>& entries) {
    entries.push_back(entry);
    return true;
  });
}

}  // namespace tide
