// The Dated CSV reader: the header finds the columns, each later line is a
// row, and the rows become daily bars 5.. in date order.
#include "import/dated_csv_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/calendar_date.h"
#include "import/dated_csv_days.h"
#include "import/dated_csv_price.h"
#include "import/dated_csv_text.h"
#include "import/reader_contract.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

// The field's text as a message may show it: printable and short.
std::string Shown(std::string_view field) {
  constexpr std::size_t kLongest = 30;
  std::string shown;
  for (char c : field.substr(0, kLongest)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (field.size() > kLongest) shown += "...";
  return "\"" + shown + "\"";
}

bool AllEmpty(const std::vector<CsvField>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const CsvField& f) { return f.text.empty(); });
}

// A row holding fields past the header's columns has most likely split a
// number or a name at an unquoted separator: the columns after it moved. A
// trailing separator (empty fields) is harmless.
bool HoldsFieldsPastHeader(const std::vector<CsvField>& fields, int names) {
  return std::any_of(fields.begin() + std::min<std::ptrdiff_t>(names, static_cast<std::ptrdiff_t>(fields.size())),
                     fields.end(), [](const CsvField& f) { return !f.text.empty(); });
}

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

enum class RowRead { Bar, Skipped, Failed };

RowRead Fail(DatedCsvResult& result, DatedCsvProblem problem, std::string detail) {
  result.problem = problem;
  result.detail = std::move(detail);
  return RowRead::Failed;
}

// Reads one row; on failure the problem and its detail go to result. The
// row's date is set as soon as it is known, failure or not (-1 before).
RowRead ReadRow(const std::vector<CsvField>& fields, const CsvColumns& columns, CsvRow& row, DatedCsvResult& result) {
  const int held = static_cast<int>(fields.size());
  const auto field = [&](int column) { return column >= 0 && column < held ? fields[column] : CsvField{}; };
  const std::optional<CalendarDate> date = ReadCalendarDate(field(columns.date).text);
  if (date) row.date = static_cast<std::int32_t>(date->number);

  const int needed = std::max({columns.date, columns.time, columns.open, columns.high, columns.low, columns.close}) + 1;
  if (held < needed)
    return Fail(result, DatedCsvProblem::TooFewFields,
                "it holds " + Counted(held, "field", "fields") + ", fewer than the " + std::to_string(columns.names) +
                    " columns the header names");
  if (HoldsFieldsPastHeader(fields, columns.names))
    return Fail(result, DatedCsvProblem::TooManyFields,
                "it holds " + Counted(held, "field", "fields") + ", more than the " +
                    Counted(columns.names, "column", "columns") + " the header names");
  if (!date)
    return Fail(result, DatedCsvProblem::BadDate, "the Date field " + Shown(field(columns.date).text) + " is not a date");
  row.timeOfDay = date->timeOfDay;
  if (!field(columns.time).text.empty()) {
    const std::optional<int> time = TimeOfDay(field(columns.time).text);
    if (!time)
      return Fail(result, DatedCsvProblem::BadTime,
                  "the Time field " + Shown(field(columns.time).text) + " is not a time of day");
    row.timeOfDay = *time;
  }

  const struct {
    int column;
    Single* value;
    const char* name;
  } prices[] = {{columns.open, &row.open, "Open"},
                {columns.high, &row.high, "High"},
                {columns.low, &row.low, "Low"},
                {columns.close, &row.close, "Close"}};
  bool missing = false;
  for (const auto& price : prices) {
    const CsvField text = field(price.column);
    const CsvPrice read = ReadCsvPrice(text.text, text.quoted, columns.separator);
    const auto named = [&] { return std::string("the ") + price.name + " field " + Shown(text.text); };
    switch (read.kind) {
      case CsvPriceKind::Price: *price.value = read.value; break;
      // No open column, or no open that day: 0, which the open substitute replaces.
      case CsvPriceKind::Missing:
        *price.value = 0;
        missing = missing || price.value != &row.open;
        break;
      case CsvPriceKind::NotNumber: return Fail(result, DatedCsvProblem::BadNumber, named() + " is not a number");
      case CsvPriceKind::NotFinite:
        return Fail(result, DatedCsvProblem::NotFinite, named() + " is not a finite number");
      case CsvPriceKind::TooLarge:
        return Fail(result, DatedCsvProblem::NotFinite, named() + " is beyond the range of a price");
    }
  }
  return missing ? RowRead::Skipped : RowRead::Bar;
}

// The most recent bars into bars 5..LastBar as the ASCII reader places the
// lines of a file: Fast Load moves FirstBar, the bars below it keep what they
// held, and the rescale runs from bar 5. Returns the bars loaded.
int StoreBars(AnalysisStore& s, bool fastLoad, const std::vector<CsvBar>& bars) {
  const int count = std::min(static_cast<int>(bars.size()), kMostDatedCsvBars);
  const std::size_t oldest = bars.size() - static_cast<std::size_t>(count);
  s.LastBar = static_cast<Integer>(kFirstTextBar - 1 + count);
  ApplyFastLoad(s, fastLoad, kFirstTextBar);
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
  return count;
}

std::string JoinedNames(const std::vector<std::string_view>& names, const char* last) {
  std::string joined;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) joined += k + 1 == names.size() ? last : ", ";
    joined += names[k];
  }
  return joined;
}

DatedCsvResult LoadDatedCsvBars(std::string_view bytes, bool fastLoad, AnalysisStore& s) {
  DatedCsvResult result;
  CsvLines lines(bytes);
  CsvColumns columns;
  if (ReadCsvHeader(lines, columns) && !(columns.blank && lines.RestIsBlank())) result.headerLine = lines.Number();
  if (result.headerLine == 0) {
    // Nothing but blanks: a file without bars, whatever type it was meant to be.
    result.problem = DatedCsvProblem::NoBars;
    StoreBars(s, fastLoad, {});
    return result;
  }
  const std::vector<std::string_view> missing = MissingCsvColumns(columns);
  if (!missing.empty()) {
    result.problem = DatedCsvProblem::MissingColumns;
    result.detail = JoinedNames(missing, " or ");
    result.line = result.headerLine;
    return result;
  }

  std::vector<CsvRow> rows;
  rows.reserve(bytes.size() / 24);
  std::vector<CsvField> fields;
  std::string_view line;
  while (lines.Next(line)) {
    SplitCsvFields(line, columns.separator, fields);
    // Empty lines, and lines of separators only as spreadsheets leave them.
    if (AllEmpty(fields)) continue;
    CsvRow row{-1, -1, 0, 0, 0, 0};
    const RowRead read = ReadRow(fields, columns, row, result);
    if (read == RowRead::Failed) {
      result.line = lines.Number();
      // The rows of its date before it may be part of a day only.
      if (row.date >= 0) {
        const auto ofItsDate =
            std::remove_if(rows.begin(), rows.end(), [&row](const CsvRow& r) { return r.date == row.date; });
        result.rowsOfLineDate = static_cast<int>(rows.end() - ofItsDate);
        rows.erase(ofItsDate, rows.end());
      }
      break;
    }
    if (read == RowRead::Skipped) {
      ++result.rowsSkipped;
    } else {
      rows.push_back(row);
    }
  }
  const std::vector<CsvBar> bars = CombineRowsIntoDays(rows, result.rows);
  result.barsHeld = static_cast<int>(bars.size());
  if (result.problem == DatedCsvProblem::None && bars.empty()) result.problem = DatedCsvProblem::NoBars;
  result.barsLoaded = StoreBars(s, fastLoad, bars);
  return result;
}

bool IsRowProblem(DatedCsvProblem problem) {
  switch (problem) {
    case DatedCsvProblem::TooFewFields:
    case DatedCsvProblem::TooManyFields:
    case DatedCsvProblem::BadDate:
    case DatedCsvProblem::BadTime:
    case DatedCsvProblem::BadNumber:
    case DatedCsvProblem::NotFinite: return true;
    default: return false;
  }
}

// What a row's problem asks of the file.
std::string RowRule(DatedCsvProblem problem) {
  switch (problem) {
    case DatedCsvProblem::TooFewFields: return "Every row holds a field for each column the header names.";
    case DatedCsvProblem::TooManyFields: return "A field holding the separator must be in double quotes.";
    case DatedCsvProblem::BadDate:
      return "A date is written as 2014-12-31, 2014/12/31, 20141231, 12/31/2014 or 31.12.2014, a time of day after it "
             "allowed.";
    case DatedCsvProblem::BadTime: return "A time of day is written as 9:30, 16:00:00 or 4:00 PM.";
    case DatedCsvProblem::BadNumber:
      return "A price is a number such as 1234.5, $1234.5 or 1.2345E3; in double quotes a comma may group its "
             "thousands (\"1,234.50\"), and with semicolons between the fields the decimal point may be a comma "
             "(1234,5 or \"1.234,50\").";
    case DatedCsvProblem::NotFinite:
      return "A price is a finite number no larger than 3.4E+38; a day without prices leaves its fields empty or "
             "writes null.";
    default: return "";
  }
}

// What the load kept of the rows before the line that stopped it.
std::string RowsKept(const DatedCsvResult& result) {
  if (!result.AnyBarLoaded()) return "No bars were loaded.";
  if (result.rowsOfLineDate == 0) return "The rows before it were loaded.";
  return "The rows before it were loaded, all but " +
         (result.rowsOfLineDate == 1 ? std::string("the one") : "the " + std::to_string(result.rowsOfLineDate)) +
         " of its own date.";
}

std::string NoBarsReason(const DatedCsvResult& result) {
  if (result.headerLine == 0) return "It holds no header and no rows.";
  if (result.rowsSkipped > 0)
    return "Its " + Counted(result.rowsSkipped, "row has", "rows have") +
           " no prices: the high, low or close is empty, null or -.";
  return "No rows follow its header.";
}

// The message box: the problem on its first line, what the file should hold
// and what was loaded on the second.
std::string MessageText(const DatedCsvResult& result, const std::string& path) {
  const std::string cause = DatedCsvCause(result);
  switch (result.problem) {
    case DatedCsvProblem::None: return "";
    case DatedCsvProblem::CannotOpen:
      return "Could not find " + path + " in the selected directory.\n" + CauseLine(path, cause);
    case DatedCsvProblem::TooLarge:
      return path + " " + cause + "\nA Dated CSV file of daily bars is never that large.  No bars were loaded.";
    case DatedCsvProblem::NoBars: return path + " " + cause + "\n" + NoBarsReason(result);
    case DatedCsvProblem::MissingColumns:
      return path + ": " + cause +
             "\nA Dated CSV file starts with a line naming its columns: Date (or Time, Timestamp, Day), Open, High, "
             "Low and Close (or Close/Last, Last, Price), separated by commas, semicolons or tabs.  No bars were "
             "loaded.";
    default: return path + ": " + cause + "\n" + RowRule(result.problem) + "  " + RowsKept(result);
  }
}

// The status-line note: rows combined into daily bars, a file cut to its
// most recent bars, rows skipped.
std::string StatusNoteText(const DatedCsvResult& result, const std::string& path) {
  std::vector<std::string> notes;
  if (result.rows > result.barsHeld)
    notes.push_back(path + ": " + Counted(result.rows, "row", "rows") + " made " +
                    Counted(result.barsHeld, "daily bar.", "daily bars."));
  if (result.barsHeld > kMostDatedCsvBars)
    notes.push_back(path + " holds " + std::to_string(result.barsHeld) + " bars; the most recent " +
                    std::to_string(kMostDatedCsvBars) + " were loaded.");
  if (result.rowsSkipped > 0)
    notes.push_back(path + ": " +
                    Counted(result.rowsSkipped, "row without prices was skipped.",
                            "rows without prices were skipped."));
  std::string note;
  for (const std::string& text : notes) note += (note.empty() ? "" : "  ") + text;
  return note;
}

}  // namespace

std::string DatedCsvCause(const DatedCsvResult& result) {
  if (IsRowProblem(result.problem)) return "line " + std::to_string(result.line) + ": " + result.detail;
  switch (result.problem) {
    case DatedCsvProblem::CannotOpen: return result.detail.empty() ? "cannot be read" : result.detail;
    case DatedCsvProblem::TooLarge: return "is larger than " + std::to_string(kMostDatedCsvBytes >> 20) + " MB";
    case DatedCsvProblem::MissingColumns: return "no " + result.detail + " column in the header";
    case DatedCsvProblem::NoBars: return "holds no bars";
    default: return "";
  }
}

// Any problem refuses the file: a row that cannot be read leaves no bar of
// the file to be shown, as a line of an ASCII file does.
ReadOutcome DatedCsvOutcome(const DatedCsvResult& result, const std::string& path) {
  ReadOutcome outcome;
  if (result.problem != DatedCsvProblem::None) {
    outcome = NotRead(result.problem == DatedCsvProblem::NoBars ? std::string(kNoBarsCause) : DatedCsvCause(result));
    outcome = Told(std::move(outcome), kDatedCsvWarningTitle, MessageText(result, path));
  }
  outcome.note = StatusNoteText(result, path);
  return outcome;
}

const HeadLimit kDatedCsvHead = {kMostDatedCsvBytes};

DatedCsvResult LoadDatedCsv(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  DatedCsvResult result;
  if (!file.readable || file.cut) {
    result.problem = file.readable ? DatedCsvProblem::TooLarge : DatedCsvProblem::CannotOpen;
    result.detail = file.failure;
    return result;
  }
  return LoadDatedCsvBars(file.bytes, request.fastLoad, s);
}

ReadOutcome ReadDatedCsvBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  return DatedCsvOutcome(LoadDatedCsv(file, request, s), request.path);
}

}  // namespace tide
