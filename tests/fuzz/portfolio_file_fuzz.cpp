// Any bytes as Portfolo.DAT: parsing, sorting, loading and saving must survive
// them and keep every entry.
#include <cstdlib>

#include "fuzz_support.h"
#include "io/file_bytes.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = PortfolioFileEntries(text);
  for (const std::string& entry : entries) Check(entry.find("***") != std::string::npos);
  // What is written reads back as the same entries.
  Check(PortfolioFileEntries(PortfolioFileText(entries)) == entries);
  // Sorting keeps every entry and orders the names.
  std::vector<std::string> sorted = entries;
  SortEntriesByName(sorted);
  Check(sorted.size() == entries.size());
  for (std::size_t k = 1; k < sorted.size(); ++k) Check(!(EntryName(sorted[k]) < EntryName(sorted[k - 1])));

  // The file path costs two synced writes: every eighth input takes it.
  if (size == 0 || data[0] % 8 != 0) return 0;
  static AppState* app = new AppState();
  static SilentUi ui;
  app->shell.HomeFolder = FuzzFolder();
  WriteFuzzFile(FuzzFolder() + "/Portfolo.DAT", data, size);
  LoadPortfolio(*app, ui);
  const ShellState& shell = app->shell;
  Check(shell.PortfolioRecords == entries);
  Check(shell.PortfolioList.size() == entries.size());
  SortPortfolio(*app, ui);
  Check(shell.PortfolioRecords == sorted);
  Check(ReadFileBytes(FuzzFolder() + "/Portfolo.DAT") == PortfolioFileText(sorted));
  return 0;
}
