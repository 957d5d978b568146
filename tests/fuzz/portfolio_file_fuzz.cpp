// Any bytes as Portfolo.DAT, in memory: parsing and sorting keep every entry,
// and what is written reads back as the same lists.
#include <functional>

#include "fuzz_support.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace {

using namespace tide;

// Every entry holds its separator and stays on one line.
TIDE_FUZZ_CHECK void CheckEntries(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    Check(entry.find("***") != std::string::npos);
    Check(entry.find_first_of("\r\n") == std::string::npos);
  }
}

// Parse, write, parse: the same entries, and so the same names.
TIDE_FUZZ_CHECK void CheckRoundTrip(const std::vector<std::string>& entries) {
  Check(PortfolioFileEntries(PortfolioFileText(entries)) == entries);
}

// The same entries in any order give the same sum.
TIDE_FUZZ_CHECK std::size_t SumOfHashes(const std::vector<std::string>& entries) {
  std::size_t sum = 0;
  for (const std::string& entry : entries) sum += std::hash<std::string>()(entry);
  return sum;
}

// Sorting keeps every entry (and each is written and read back on its own
// line, as the round trip showed) and orders the names.
TIDE_FUZZ_CHECK void CheckSorted(const std::vector<std::string>& sorted, const std::vector<std::string>& entries) {
  Check(sorted.size() == entries.size() && SumOfHashes(sorted) == SumOfHashes(entries));
  for (std::size_t k = 1; k < sorted.size(); ++k) Check(!(EntryNameView(sorted[k]) < EntryNameView(sorted[k - 1])));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> entries = PortfolioFileEntries(Text(data, size));
  CheckEntries(entries);
  CheckRoundTrip(entries);
  std::vector<std::string> sorted = entries;
  SortEntriesByName(sorted);
  CheckSorted(sorted, entries);
  return 0;
}
