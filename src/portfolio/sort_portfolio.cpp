// "Sort List": the portfolio in order of the securities' names.
#include <string_view>

#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace tide {

void SortEntriesByName(std::vector<std::string>& entries) {
  const std::size_t n = entries.size();
  // Views into the entries, which stay where they are until the end.
  std::vector<std::string_view> keys;
  keys.reserve(n);
  for (const std::string& entry : entries) keys.push_back(EntryNameView(entry));
  // string_view compares by unsigned character code, as the names always have.
  const auto less = [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; };
  std::vector<std::size_t> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = k;
  // The Shell sort with 0-based indices: i from g, j from i - g down while j >= 0.
  for (std::size_t gap = n / 2; gap >= 1; gap /= 2) {
    for (std::size_t i = gap; i < n; ++i) {
      const std::size_t t = order[i];
      std::size_t j = i;
      while (j >= gap && less(t, order[j - gap])) {
        order[j] = order[j - gap];
        j -= gap;
      }
      order[j] = t;
    }
  }
  std::vector<std::string> sorted;
  sorted.reserve(n);
  for (std::size_t k : order) sorted.push_back(std::move(entries[k]));
  entries = std::move(sorted);
}

void SortPortfolio(AppState& app, Ui& ui, FilePanelView& files) {
  app.shell.PortfolioListSelected = -1;
  UpdatePortfolio(app, ui, files, [](std::vector<std::string>& entries) {
    SortEntriesByName(entries);
    return true;
  });
}

}  // namespace tide
