// What stops or cuts short the load of a binary data file, and the message
// box that tells the user.
#pragma once

#include <string>

#include "import/read_outcome.h"

namespace tide {

enum class DataFileProblem {
  None,
  CannotOpen,        // missing, unreadable, or not a regular file
  NoBars,            // empty, the header only, no record with a bar
  HeaderClaimsMore,  // the header names more records than the file holds
  TruncatedRecord,   // the last record is cut short by the end of the file
  NotFinite,         // a record holds a price that is not a finite number
  TooManyBars,       // a bar index above the store's 5000 would be needed
  UnknownPriceCode,  // Technical Tools: a price format code not in the table
  BadFieldCount,     // Worden TC2000: fewer than the 6 fields a daily record holds
  BadRecordLength,   // CompuTrac and MetaStock: records of a length no daily file has
};

struct DataFileResult {
  DataFileResult(DataFileProblem problem = DataFileProblem::None, long detail = 0, long held = 0)
      : problem(problem), detail(detail), held(held) {}

  DataFileProblem problem = DataFileProblem::None;
  long detail = 0;      // the price code, the field count, the header's record count or the record not finite
  long held = 0;        // HeaderClaimsMore: the records the file holds
  std::string failure;  // CannotOpen: why ("no such file", "Permission denied", ...)
  int barsLoaded = 0;   // the bars this load left, FirstBar to LastBar
};

inline DataFileResult CannotOpen(std::string failure) {
  DataFileResult result{DataFileProblem::CannotOpen};
  result.failure = std::move(failure);
  return result;
}

// How far a file of records is read: the bar of its last record to read, and
// what, if anything, cut the file short before the bar its format names.
struct RecordSpan {
  long lastBar = 0;
  DataFileResult cut;
};

// The records of a file whose format names claimedLast as its last bar, of
// which the file holds whole records up to wholeLast: the read ends at the
// earlier of the two, and at bar 5000. partial: the file ends in a piece of
// the record after wholeLast, which its format would count (a count taken
// from the file's length, claimedLast = wholeLast).
RecordSpan SpanOfRecords(long claimedLast, long wholeLast, bool partial);

// A binary format as its messages name it.
struct DataFileKind {
  const char* title;  // "Ensign File Warning", ...
  const char* name;   // "an Ensign data file", ...
};

extern const DataFileKind kEnsignFileKind;
extern const DataFileKind kFutureSourceFileKind;
extern const DataFileKind kTechToolsFileKind;
extern const DataFileKind kWordenFileKind;
extern const DataFileKind kComputracFileKind;
extern const DataFileKind kCsiFileKind;

// The problem as a message line naming the file at path:
// "CYCLE20.D: the last record is incomplete; 35 bars were loaded."
std::string DataFileProblemLine(const DataFileKind& kind, const DataFileResult& result, const std::string& path);

// The problem without the file's name, for a summary line.
std::string DataFileProblemCause(const DataFileKind& kind, const DataFileResult& result);

// What the load came to: bars read unless it failed before any, and the
// message box of the kind's title with the problem's line; none without one.
ReadOutcome DataFileOutcome(const DataFileKind& kind, const DataFileResult& result, const std::string& path);

}  // namespace tide
