// Any bytes as Portfolo.DAT, in memory: parsing and sorting keep every entry,
// and what is written reads back as the same lists.
#include "fuzz_support.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace {

// The two lists LoadPortfolio fills from a text.
std::vector<std::string> Names(const std::vector<std::string>& entries) {
  std::vector<std::string> names;
  for (const std::string& entry : entries) names.push_back(tide::EntryName(entry));
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  const std::vector<std::string> entries = PortfolioFileEntries(Text(data, size));
  for (const std::string& entry : entries) {
    Check(entry.find("***") != std::string::npos);
    Check(entry.find_first_of("\r\n") == std::string::npos);
  }
  // Parse, write, parse: the same entries and names.
  const std::vector<std::string> reread = PortfolioFileEntries(PortfolioFileText(entries));
  Check(reread == entries && Names(reread) == Names(entries));
  // Sorting keeps every entry and orders the names.
  std::vector<std::string> sorted = entries;
  SortEntriesByName(sorted);
  Check(sorted.size() == entries.size());
  for (std::size_t k = 1; k < sorted.size(); ++k) Check(!(EntryName(sorted[k]) < EntryName(sorted[k - 1])));
  Check(PortfolioFileEntries(PortfolioFileText(sorted)) == sorted);
  return 0;
}
