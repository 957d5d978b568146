// "Add >>": the current security joins the portfolio.
#include <filesystem>
#include <system_error>

#include "import/data_formats.h"
#include "import/reader_contract.h"
#include "io/case_insensitive_path.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_entry.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/type_field.h"

namespace tide {
namespace {

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A number the type field keeps in three characters, as PackedField writes it.
bool FitsPackedField(int number) { return number >= -99 && number <= 999; }

// Why the entry would not load back from Portfolo.DAT, or nothing: a line
// break ends the line, "***" marks where the name begins, and a packed number
// longer than its field loses digits.
std::string EntryProblem(const SecurityLocation& security) {
  if (HoldsLineBreak(security.SecurityName)) return "its name holds a line break.";
  if (HoldsLineBreak(security.DataPath)) return "its folder holds a line break.";
  const std::string marker(kPortfolioMarker);
  if (security.SecurityName.find(marker) != std::string::npos) return "its name holds \"" + marker + "\".";
  if (security.DataPath.find(marker) != std::string::npos) return "its folder holds \"" + marker + "\".";
  const DataFormat* format = FormatOfDataType(security.DataType);
  if (format == nullptr || format->packed == PackedNumbers::None) return "";
  if (!FitsPackedField(security.DataFileNumber))
    return "its file number " + std::to_string(security.DataFileNumber) +
           " is longer than the three characters kept for it.";
  if (format->packed == PackedNumbers::RecordLength && !FitsPackedField(security.RecordLength))
    return "its record length " + std::to_string(security.RecordLength) +
           " is longer than the three characters kept for it.";
  return "";
}

// Why the entry would name no file to load, or nothing: the data file the
// entry leads to is not there (a master entry leads to its F<n> file).
std::string MissingFileProblem(const SecurityLocation& security) {
  const DataFormat* format = FormatOfDataType(security.DataType);
  std::string fileName = security.SecurityName;
  if (format != nullptr && format->fileName != nullptr) fileName = format->fileName(security.DataFileNumber);
  std::string folder = security.DataPath;
  folder.erase(folder.find_last_not_of(' ') + 1);
  const std::string path = JoinedPath(folder, fileName);
  std::error_code error;
  if (std::filesystem::is_regular_file(FindPathIgnoringCase(path), error)) return "";
  return path + ": no such file";
}

// The name as a message line can show it.
std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

void AddToPortfolio(AppState& app, Ui& ui, FilePanelView& files) {
  // Nothing clicked or read yet: there is no current security.
  const std::optional<SecurityLocation>& current = app.shell.Current;
  if (!current || current->SecurityName.empty()) {
    ui.ShowMessage(kNothingToAddText, kNothingToAddTitle);
    return;
  }
  std::string problem = EntryProblem(*current);
  if (problem.empty()) problem = MissingFileProblem(*current);
  if (!problem.empty()) {
    ui.ShowMessage(OnOneLine(current->SecurityName) + " cannot be kept in the portfolio: " + problem,
                   kNothingToAddTitle);
    return;
  }
  const std::string entry = PortfolioEntryFor(*current);
  UpdatePortfolio(app, ui, files, [&entry](std::vector<std::string>& entries) {
    entries.push_back(entry);
    return true;
  });
}

}  // namespace tide
