// The words of the binary readers' warnings, exactly as the user reads them.
#include "import/data_file_problem.h"

#include <gtest/gtest.h>


namespace tide {
namespace {

// Checks the one-line warnings the binary readers give for each DataFileProblem, the bar limit
// SpanOfRecords puts on a file, and the outcome that carries the message box. Result fills a
// DataFileResult the way a reader would: the braces take the problem, its detail and the count of
// records held, in that order, and barsLoaded is set after. Every text is built for the same path,
// /d/F.X, so the expected strings differ only by the problem and its numbers.
DataFileResult Result(DataFileProblem problem, long detail = 0, int barsLoaded = 0, long held = 0) {
  DataFileResult result{problem, detail, held};
  result.barsLoaded = barsLoaded;
  return result;
}

TEST(DataFileWarnings, Texts) {
  struct Case {
    const DataFileKind& kind;
    DataFileResult result;
    const char* text;
    bool read;
  };
  // In these cases read is true just where barsLoaded is above zero. The HeaderClaimsMore case
  // reads detail 5000 as the header's count and held 2 as the records found, and its single loaded
  // bar gives the singular "bar".
  const Case cases[] = {
      {kEnsignFileKind, CannotOpen("no such file"), "/d/F.X: no such file", false},
      {kFutureSourceFileKind, Result(DataFileProblem::NoBars), "/d/F.X holds no bars", false},
      {kEnsignFileKind, Result(DataFileProblem::TruncatedRecord, 0, 35),
       "/d/F.X: the last record is incomplete; 35 bars were loaded.", true},
      {kEnsignFileKind, Result(DataFileProblem::NotFinite, 1), 
       "/d/F.X: record 1 holds a price that is not a finite number; no bars were loaded.", false},
      {kComputracFileKind, Result(DataFileProblem::HeaderClaimsMore, 5000, 1, 2),
       "/d/F.X: the header names 5000 records, the file holds 2; 1 bar was loaded.", true},
      {kWordenFileKind, Result(DataFileProblem::TooManyBars, 0, 5000),
       "/d/F.X holds more bars than can be loaded (at most 5000).  Loading stopped at bar 5000.", true},
      {kTechToolsFileKind, Result(DataFileProblem::UnknownPriceCode, -19),
       "/d/F.X uses the price format code -19, which is not a Technical Tools price format.  No bars were loaded.",
       false},
      {kWordenFileKind, Result(DataFileProblem::BadFieldCount, 5),
       "/d/F.X has 5 fields per record; a daily file needs at least 6.  No bars were loaded.", false},
      {kComputracFileKind, Result(DataFileProblem::BadRecordLength, 32),
       "/d/F.X: records of 32 bytes; a daily file has records of 20, 24 or 28 bytes", false},
  };
  for (const Case& c : cases) {
    // Labels each check with the expected text, so a failure names the case it came from.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DataFileProblemLine(c.kind, c.result, "/d/F.X"), c.text);
    EXPECT_EQ(DataFileOutcome(c.kind, c.result, "/d/F.X").read, c.read);
  }
}

// Where the file stops being read: the earliest of what its format names, the
// whole records it holds and the store's end, and what cut it short.
TEST(DataFileWarnings, SpanOfRecords) {
  struct Case {
    const char* name;
    long claimed, whole;
    bool partial;
    long lastBar;
    DataFileProblem cut;
  };
  // In the last two cases, 6000 claimed and 6000 whole with a partial record stop at the store's
  // end, 5000, and TooManyBars wins over TruncatedRecord. With only 4000 whole records the file
  // runs short first, so the span ends at 4000 with HeaderClaimsMore.
  const Case cases[] = {
      {"a whole file", 100, 100, false, 100, DataFileProblem::None},
      {"a piece of one more record", 100, 100, true, 100, DataFileProblem::TruncatedRecord},
      {"a header naming more", 5000, 120, false, 120, DataFileProblem::HeaderClaimsMore},
      {"records beyond the header's last are not read", 100, 300, false, 100, DataFileProblem::None},
      {"beyond the store", 6000, 6000, true, 5000, DataFileProblem::TooManyBars},
      {"a header beyond the store, the file short of it", 6000, 4000, false, 4000, DataFileProblem::HeaderClaimsMore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordSpan span = SpanOfRecords(c.claimed, c.whole, c.partial);
    EXPECT_EQ(span.lastBar, c.lastBar);
    EXPECT_EQ(span.cut.problem, c.cut);
  }
}

TEST(DataFileWarnings, TheOutcomeCarriesTheMessageBox) {
  // A value-initialised result gives an empty message, so no box is shown.
  EXPECT_TRUE(DataFileOutcome(kFutureSourceFileKind, {}, "/d/F.X").message.empty());
  const ReadOutcome outcome = DataFileOutcome(kFutureSourceFileKind, CannotOpen("Permission denied"), "/d/F.X");
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(outcome.cause, "Permission denied");
  // The title is the kind's name followed by File Warning, and the message puts the path, a colon
  // and the cause together.
  EXPECT_EQ(outcome.title, "FutureSource File Warning");
  EXPECT_EQ(outcome.message, "/d/F.X: Permission denied");
}

}  // namespace
}  // namespace tide
