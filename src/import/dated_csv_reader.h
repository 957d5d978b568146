// The reader of Dated CSV files: a header row naming the columns, calendar
// dates, rows oldest or newest first, one bar per date.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis_store.h"
#include "import/load_request.h"
#include "import/text_bars.h"

namespace tide {

constexpr const char* kDatedCsvWarningTitle = "Dated CSV File Warning";

// The bars a file can give: bars 5 to 5000. A file holding more gives its
// most recent ones.
constexpr int kMostDatedCsvBars = kMaxBar - kFirstTextBar + 1;

// A larger file is refused unread: daily bars never fill it.
constexpr std::size_t kMostDatedCsvBytes = std::size_t{64} << 20;

// What stopped a load, if anything.
enum class DatedCsvProblem {
  None,
  CannotOpen,      // missing, unreadable, or not a regular file
  TooLarge,        // more than kMostDatedCsvBytes
  MissingColumns,  // the header names no date, high, low or close column
  NoBars,          // no row with prices: an empty file, a header alone, rows without prices
  TooFewFields,    // a row ends before a column the header names
  TooManyFields,   // a row holds more fields than the header names (a separator unquoted)
  BadDate,         // the date field is no date
  BadTime,         // the Time field is no time of day
  BadNumber,       // a price field is no number
  NotFinite,       // a price is NaN, an infinity or beyond a Single
};

// The outcome of a load, for the message, the note and the caller.
struct DatedCsvResult {
  DatedCsvProblem problem = DatedCsvProblem::None;
  int line = 0;        // the line of the file that stopped the load (from 1)
  int headerLine = 0;  // the header's line: 1, or 2 after a "sep=X" line; 0 when the file holds none
  std::string detail;  // MissingColumns: "High or Close"; a row's problem: what is wrong with it
  int rows = 0;        // rows with prices; identical rows count once
  int rowsSkipped = 0; // rows without prices
  int barsHeld = 0;    // the daily bars the rows made
  int barsLoaded = 0;  // the bars put into the store (the most recent at most 4996)
  int rowsOfLineDate = 0;  // rows before the stopping line left out as part of its date

  bool AnyBarLoaded() const { return barsLoaded > 0; }
};

// The problem in a few words, for a line of a summary: "no Close column in
// the header", "holds no bars", "line 12: the Close field \"x\" is not a
// number". Empty when there was none.
std::string DatedCsvCause(const DatedCsvResult& result);

// Loads the bytes of the file into bars 5..LastBar, oldest first, one bar per
// date, with Fast Load, the open substitute and the rescale of small prices as
// for an ASCII file of the same bars. Rows without prices are skipped. On a
// bad line the rows before it stay loaded, but those of its own date, and a
// file without bars leaves none; the result says what happened.
DatedCsvResult LoadDatedCsv(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// What a load came to for the run: any problem reads as not read, with the
// Dated CSV File Warning naming the file (and the line); the note tells of
// rows combined into daily bars, a file cut to its most recent bars and
// skipped rows.
ReadOutcome DatedCsvOutcome(const DatedCsvResult& result, const std::string& path);

// LoadDatedCsv and DatedCsvOutcome: the reader of the table.
ReadOutcome ReadDatedCsvBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: 64 MB at most, beyond which it is refused.
extern const HeadLimit kDatedCsvHead;

}  // namespace tide
