// Combining the rows of a Dated CSV file into daily bars.
#include "import/dated_csv_days.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tide {
namespace {

using RowIterator = std::vector<CsvRow>::iterator;

auto Key(const CsvRow& row) { return std::tie(row.timeOfDay, row.open, row.high, row.low, row.close); }

// Identical rows of one date (a download appended to an overlapping one)
// count once: the first in time order stays. Returns the end of the rows kept.
// Prices are never NaN here, so they compare.
RowIterator DropRepeatedRows(RowIterator first, RowIterator last) {
  std::vector<std::size_t> order(static_cast<std::size_t>(last - first));
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable: of identical rows the first in time order comes first.
  std::stable_sort(order.begin(), order.end(),
                   [first](std::size_t a, std::size_t b) { return Key(first[a]) < Key(first[b]); });
  std::vector<bool> repeated(order.size(), false);
  for (std::size_t k = 1; k < order.size(); ++k)
    if (Key(first[order[k]]) == Key(first[order[k - 1]])) repeated[order[k]] = true;
  RowIterator kept = first;
  for (std::size_t k = 0; k < order.size(); ++k)
    if (!repeated[k]) *kept++ = first[k];
  return kept;
}

// The rows of one date, in time order, as one bar.
CsvBar CombineDay(RowIterator first, RowIterator last) {
  const bool timed = std::all_of(first, last, [](const CsvRow& row) { return row.timeOfDay >= 0; });
  // Stable: rows of one time stay in the file's order.
  if (timed) std::stable_sort(first, last, [](const CsvRow& a, const CsvRow& b) { return a.timeOfDay < b.timeOfDay; });
  CsvBar bar{static_cast<Single>(first->date), 0, first->high, first->low, (last - 1)->close};
  for (RowIterator row = first; row != last; ++row) {
    if (bar.open == 0) bar.open = row->open;
    bar.high = std::max(bar.high, row->high);
    bar.low = std::min(bar.low, row->low);
  }
  return bar;
}

}  // namespace

std::vector<CsvBar> CombineRowsIntoDays(std::vector<CsvRow>& rows, int& rowsCounted) {
  if (!rows.empty() && rows.front().date > rows.back().date) std::reverse(rows.begin(), rows.end());
  const auto earlier = [](const CsvRow& a, const CsvRow& b) { return a.date < b.date; };
  // Stable: the rows of one date keep the file's order, now oldest first.
  if (!std::is_sorted(rows.begin(), rows.end(), earlier)) std::stable_sort(rows.begin(), rows.end(), earlier);
  std::vector<CsvBar> bars;
  rowsCounted = 0;
  for (RowIterator first = rows.begin(); first != rows.end();) {
    const RowIterator last =
        std::find_if(first, rows.end(), [&first](const CsvRow& row) { return row.date != first->date; });
    const RowIterator kept = last - first > 1 ? DropRepeatedRows(first, last) : last;
    rowsCounted += static_cast<int>(kept - first);
    bars.push_back(CombineDay(first, kept));
    first = last;
  }
  return bars;
}

}  // namespace tide
