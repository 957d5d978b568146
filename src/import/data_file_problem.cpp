// The messages of the binary readers about a file they cannot read whole.
#include "import/data_file_problem.h"

#include <algorithm>

#include "engine/analysis_store.h"

namespace tide {

// The CompuTrac and CSI titles equal kDataPathWarningTitle and kCsiWarningTitle, which their
// readers pass to Told for a missing file, so a missing file and a cut-short load of those formats
// show the same title.
const DataFileKind kEnsignFileKind = {"Ensign File Warning", "an Ensign data file"};
const DataFileKind kFutureSourceFileKind = {"FutureSource File Warning", "a FutureSource data file"};
const DataFileKind kTechToolsFileKind = {"Technical Tools File Warning", "a Technical Tools data file"};
const DataFileKind kWordenFileKind = {"Worden TC2000 File Warning", "a Worden TC2000 data file"};
const DataFileKind kComputracFileKind = {"Data Path Warning", "a CompuTrac or MetaStock data file"};
const DataFileKind kCsiFileKind = {"File Warning", "a CSI data file"};

// The checks run in order and report at most one problem. HeaderClaimsMore applies only when the
// file, not the store, ends the read: claimed 900, whole 600 reads to 600 and keeps both counts.
// TooManyBars needs both counts above kMaxBar: with kMaxBar 5000, claimed 7000, whole 6000 reads
// to 5000, while claimed 3000, whole 6000 reads to 3000 with no problem. partial is reported only
// when neither applies.
RecordSpan SpanOfRecords(long claimedLast, long wholeLast, bool partial) {
  RecordSpan span;
  span.lastBar = std::min({claimedLast, wholeLast, long{kMaxBar}});
  if (claimedLast > wholeLast && wholeLast <= kMaxBar) {
    span.cut.problem = DataFileProblem::HeaderClaimsMore;
    span.cut.detail = claimedLast;
    span.cut.held = wholeLast;
  } else if (std::min(claimedLast, wholeLast) > kMaxBar) {
    span.cut.problem = DataFileProblem::TooManyBars;
  } else if (partial) {
    span.cut.problem = DataFileProblem::TruncatedRecord;
  }
  return span;
}

namespace {

// A load that left no bars is told in its own words rather than through BarsLoadedText.
std::string Loaded(const DataFileResult& result) {
  return result.barsLoaded > 0 ? BarsLoadedText(result.barsLoaded) : std::string("no bars were loaded.");
}

}  // namespace

// detail is formatted once for the cases that name it; the return after the switch gives a value
// outside the listed enumerators an empty cause, as None has.
std::string DataFileProblemCause(const DataFileKind& kind, const DataFileResult& result) {
  const std::string detail = std::to_string(result.detail);
  switch (result.problem) {
    case DataFileProblem::None: return "";
    case DataFileProblem::CannotOpen: return result.failure;
    case DataFileProblem::NoBars: return kNoBarsCause;
    case DataFileProblem::HeaderClaimsMore:
      return "the header names " + detail + " records, the file holds " + std::to_string(result.held);
    case DataFileProblem::TruncatedRecord: return "the last record is incomplete";
    case DataFileProblem::NotFinite: return "record " + detail + " holds a price that is not a finite number";
    case DataFileProblem::TooManyBars:
      return "the file holds more bars than can be loaded (at most " + std::to_string(kMaxBar) + ")";
    case DataFileProblem::UnknownPriceCode:
      return "the price format code " + detail + " is not a Technical Tools price format";
    case DataFileProblem::BadFieldCount:
      return "the file has " + detail + " fields per record; " + kind.name + " needs at least 6";
    case DataFileProblem::BadRecordLength:
      return "records of " + detail + " bytes; a daily file has records of 20, 24 or 28 bytes";
  }
  return "";
}

// The cut-short problems add how many bars were kept after the cause; TooManyBars,
// UnknownPriceCode and BadFieldCount have whole sentences of their own; CannotOpen,
// BadRecordLength and any value the switch does not list fall through to the path with the bare
// cause.
std::string DataFileProblemLine(const DataFileKind& kind, const DataFileResult& result, const std::string& path) {
  switch (result.problem) {
    case DataFileProblem::None: return "";
    case DataFileProblem::NoBars: return NoBarsText(path);
    case DataFileProblem::HeaderClaimsMore:
    case DataFileProblem::TruncatedRecord:
    case DataFileProblem::NotFinite:
      return CauseLine(path, DataFileProblemCause(kind, result)) + "; " + Loaded(result);
    case DataFileProblem::TooManyBars:
      return path + " holds more bars than can be loaded (at most " + std::to_string(kMaxBar) +
             ").  Loading stopped at bar " + std::to_string(kMaxBar) + ".";
    case DataFileProblem::UnknownPriceCode:
      return path + " uses the price format code " + std::to_string(result.detail) +
             ", which is not a Technical Tools price format.  No bars were loaded.";
    case DataFileProblem::BadFieldCount:
      return path + " has " + std::to_string(result.detail) +
             " fields per record; a daily file needs at least 6.  No bars were loaded.";
    case DataFileProblem::CannotOpen:
    case DataFileProblem::BadRecordLength: break;
  }
  return CauseLine(path, DataFileProblemCause(kind, result));
}

// No problem gives a default outcome with no message box. Otherwise the first field is true only
// when barsLoaded is above zero, so a cut-short load with bars kept still has it set; the second
// holds the cause without the path, while the box shows the full line.
ReadOutcome DataFileOutcome(const DataFileKind& kind, const DataFileResult& result, const std::string& path) {
  if (result.problem == DataFileProblem::None) return {};
  ReadOutcome outcome{result.barsLoaded > 0, DataFileProblemCause(kind, result)};
  return Told(std::move(outcome), kind.title, DataFileProblemLine(kind, result, path));
}

}  // namespace tide
