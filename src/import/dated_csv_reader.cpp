// The Dated CSV reader: the header finds the columns, each later line is a
// row, and the rows become bars 5.. in date order.
#include "import/dated_csv_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/calendar_date.h"
#include "import/dated_csv_text.h"
#include "import/reader_contract.h"
#include "io/case_insensitive_path.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

enum class Problem { None, CannotOpen, TooLarge, MissingColumns, TooFewFields, BadDate, BadNumber };

struct LoadResult {
  Problem problem = Problem::None;
  int line = 0;         // the line that stopped the load
  std::string detail;   // the missing columns, or the field that does not parse
  int fields = 0;       // TooFewFields: the fields the line holds
  int barsHeld = 0;     // rows with prices, one per date
  int rowsSkipped = 0;  // rows without prices
};

struct CsvBar {
  Single date, open, high, low, close;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k)
    if ((text[k] | 0x20) != lowerWord[k]) return false;
  return true;
}

// What portals write for a price on a day without trading.
bool IsMissingMark(std::string_view field) {
  return field.empty() || field == "-" || EqualsIgnoringCase(field, "null") || EqualsIgnoringCase(field, "nan");
}

// A price field: an optional sign, digits with at most one decimal point,
// optionally an exponent E or D and its digits, and nothing else. With
// semicolons the decimal point may also be a comma. The value comes from the
// ASCII reader's parser, so the same text gives the same Single.
std::optional<Single> PriceValue(std::string_view field, bool decimalComma) {
  bool negative = false;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  std::size_t pos = 0, commaAt = std::string_view::npos;
  bool digits = false, point = false;
  for (; pos < field.size(); ++pos) {
    const char c = field[pos];
    if (IsDigit(c)) {
      digits = true;
    } else if (!point && (c == '.' || (decimalComma && c == ','))) {
      point = true;
      if (c == ',') commaAt = pos;
    } else {
      break;
    }
  }
  if (!digits) return {};
  if (pos < field.size() && (field[pos] | 0x20) != 'e' && (field[pos] | 0x20) != 'd') return {};
  if (pos < field.size()) {
    const std::size_t exponent = ++pos;
    while (pos < field.size() && IsDigit(field[pos])) ++pos;
    // A signed exponent (1.5E-05) is not read: the parser would stop at its sign.
    if (pos == exponent || pos != field.size()) return {};
  }
  Single value;
  if (commaAt == std::string_view::npos) {
    value = TextFieldValue(field);
  } else {
    std::string withPoint(field);
    withPoint[commaAt] = '.';
    value = TextFieldValue(withPoint);
  }
  return negative ? -value : value;
}

// The field's text as a message may show it: printable and short.
std::string Shown(std::string_view field) {
  constexpr std::size_t kLongest = 30;
  std::string shown;
  for (char c : field.substr(0, kLongest)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (field.size() > kLongest) shown += "...";
  return "\"" + shown + "\"";
}

bool AllEmpty(const std::vector<std::string_view>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); });
}

enum class RowRead { Bar, Skipped, Failed };

// Reads one row into bar; on failure the problem and its detail go to result.
RowRead ReadRow(const std::vector<std::string_view>& fields, const CsvColumns& columns, CsvBar& bar,
                LoadResult& result) {
  const int needed = std::max({columns.date, columns.open, columns.high, columns.low, columns.close}) + 1;
  if (static_cast<int>(fields.size()) < needed) {
    result.problem = Problem::TooFewFields;
    result.fields = static_cast<int>(fields.size());
    return RowRead::Failed;
  }
  const auto field = [&fields](int column) { return column < 0 ? std::string_view() : fields[column]; };
  if (IsMissingMark(field(columns.high)) || IsMissingMark(field(columns.low)) || IsMissingMark(field(columns.close)))
    return RowRead::Skipped;
  const std::optional<long> date = CalendarDateNumber(field(columns.date));
  if (!date) {
    result.problem = Problem::BadDate;
    result.detail = Shown(field(columns.date));
    return RowRead::Failed;
  }
  bar.date = static_cast<Single>(*date);
  const bool decimalComma = columns.separator == ';';
  const struct {
    int column;
    Single* value;
    const char* name;
  } prices[] = {{columns.open, &bar.open, "Open"},
                {columns.high, &bar.high, "High"},
                {columns.low, &bar.low, "Low"},
                {columns.close, &bar.close, "Close"}};
  // No open column, or no open that day: 0, which the open substitute replaces.
  bar.open = 0;
  for (const auto& price : prices) {
    if (price.value == &bar.open && IsMissingMark(field(price.column))) continue;
    const std::optional<Single> value = PriceValue(field(price.column), decimalComma);
    if (!value) {
      result.problem = Problem::BadNumber;
      result.detail = std::string("the ") + price.name + " field " + Shown(field(price.column));
      return RowRead::Failed;
    }
    *price.value = *value;
  }
  return RowRead::Bar;
}

// Oldest first whatever order the file had; of several rows of one date the
// later in the file stays (the sort keeps the file's order among equals).
void OrderByDate(std::vector<CsvBar>& bars) {
  const auto earlier = [](const CsvBar& a, const CsvBar& b) { return a.date < b.date; };
  if (!std::is_sorted(bars.begin(), bars.end(), earlier)) std::stable_sort(bars.begin(), bars.end(), earlier);
  std::size_t kept = 0;
  for (std::size_t k = 0; k < bars.size(); ++k)
    if (k + 1 == bars.size() || bars[k + 1].date != bars[k].date) bars[kept++] = bars[k];
  bars.resize(kept);
}

// The most recent bars into bars 5..LastBar as the ASCII reader places the
// lines of a file: Fast Load moves FirstBar, the bars below it keep what they
// held, and the rescale runs from bar 5.
void StoreBars(AppState& app, const std::vector<CsvBar>& bars) {
  AnalysisStore& s = app.store;
  const int count = std::min(static_cast<int>(bars.size()), kMostDatedCsvBars);
  const std::size_t oldest = bars.size() - static_cast<std::size_t>(count);
  s.LastBar = static_cast<Integer>(kFirstTextBar - 1 + count);
  ApplyFastLoad(s, app.settings, kFirstTextBar);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    const CsvBar& bar = bars[oldest + static_cast<std::size_t>(i - kFirstTextBar)];
    s.BarDate[i] = bar.date;
    s.BarOpen[i] = bar.open;
    s.BarHigh[i] = bar.high;
    s.BarLow[i] = bar.low;
    s.BarClose[i] = bar.close;
    SubstituteOpen(s, i);
  }
  FinishTextLoad(s);
}

std::string JoinedNames(const std::vector<std::string_view>& names, const char* last) {
  std::string joined;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) joined += k + 1 == names.size() ? last : ", ";
    joined += names[k];
  }
  return joined;
}

LoadResult LoadDatedCsvBars(std::string_view bytes, AppState& app) {
  LoadResult result;
  CsvLines lines(bytes);
  std::string_view line;
  const CsvColumns columns = FindCsvColumns(lines.Next(line) ? line : std::string_view());
  const std::vector<std::string_view> missing = MissingCsvColumns(columns);
  if (!missing.empty()) {
    result.problem = Problem::MissingColumns;
    result.detail = JoinedNames(missing, " or ");
    result.line = 1;
    return result;
  }
  std::vector<CsvBar> bars;
  bars.reserve(bytes.size() / 24);
  std::vector<std::string_view> fields;
  while (lines.Next(line)) {
    SplitCsvFields(line, columns.separator, fields);
    // Empty lines, and lines of separators only as spreadsheets leave them.
    if (AllEmpty(fields)) continue;
    CsvBar bar;
    const RowRead read = ReadRow(fields, columns, bar, result);
    if (read == RowRead::Failed) {
      result.line = lines.Number();
      break;
    }
    if (read == RowRead::Skipped) {
      ++result.rowsSkipped;
    } else {
      bars.push_back(bar);
    }
  }
  OrderByDate(bars);
  result.barsHeld = static_cast<int>(bars.size());
  StoreBars(app, bars);
  return result;
}

std::string ProblemText(const LoadResult& result, const std::string& path) {
  const std::string line = "Line " + std::to_string(result.line) + " of " + path + " cannot be read: ";
  const std::string rowsKept = ".  The rows before it were loaded.";
  switch (result.problem) {
    case Problem::None: return "";
    case Problem::CannotOpen: return "Could not find " + path + " in the selected directory.";
    case Problem::TooLarge:
      return path + " is larger than the " + std::to_string(kMostDatedCsvBytes >> 20) +
             " MB a Dated CSV file of daily bars can hold.  No bars were loaded.";
    case Problem::MissingColumns:
      return "The first line of " + path + " names no " + result.detail +
             " column.  A Dated CSV file starts with a line naming its columns: Date (or Time, Timestamp, Day), "
             "Open, High, Low and Close (or Last), separated by commas, semicolons or tabs.  No bars were loaded.";
    case Problem::TooFewFields:
      return line + "it holds " + std::to_string(result.fields) + " fields, fewer than the columns the first line names" +
             rowsKept;
    case Problem::BadDate:
      return line + result.detail + " is not a date such as 2014-12-31, 12/31/2014 or 31.12.2014" + rowsKept;
    case Problem::BadNumber: return line + result.detail + " is not a number" + rowsKept;
  }
  return "";
}

// The status-line note: a file cut to its most recent bars, rows skipped.
std::string StatusNoteText(const LoadResult& result, const std::string& path) {
  std::string note;
  if (result.barsHeld > kMostDatedCsvBars) {
    note = path + " holds " + std::to_string(result.barsHeld) + " bars; the most recent " +
           std::to_string(kMostDatedCsvBars) + " were loaded.";
  }
  if (result.rowsSkipped > 0) {
    if (!note.empty()) note += "  ";
    note += path + ": " + std::to_string(result.rowsSkipped) +
            (result.rowsSkipped == 1 ? " row without prices was skipped." : " rows without prices were skipped.");
  }
  return note;
}

ReadOutcome ReportLoad(AppState& app, Ui& ui, const LoadResult& result, const std::string& path) {
  app.shell.StatusNote = StatusNoteText(result, path);
  if (result.problem == Problem::None) return {};
  const std::string text = ProblemText(result, path);
  ui.ShowMessage(text, kDatedCsvWarningTitle);
  app.shell.SecurityName.clear();
  ui.SetCursor(Cursor::Arrow);
  return NotRead(text);
}

}  // namespace

ReadOutcome ReadDatedCsvFile(AppState& app, Ui& ui) {
  const std::string path = DataFilePath(app.shell, app.shell.SecurityName);
  const std::optional<FileHead> head = ReadFileHead(FindPathIgnoringCase(path), kMostDatedCsvBytes);
  if (head && head->cut) {
    LoadResult result;
    result.problem = Problem::TooLarge;
    return ReportLoad(app, ui, result, path);
  }
  return ReadDatedCsvBytes(app, ui, HeadBytes(head));
}

ReadOutcome ReadDatedCsvBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes) {
  const std::string path = DataFilePath(app.shell, app.shell.SecurityName);
  LoadResult result;
  if (bytes) {
    result = LoadDatedCsvBars(*bytes, app);
  } else {
    result.problem = Problem::CannotOpen;
  }
  return ReportLoad(app, ui, result, path);
}

}  // namespace tide
