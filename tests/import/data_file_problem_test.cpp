// The words of the Ensign, FutureSource, Technical Tools and Worden TC2000
// warnings, exactly as the user reads them.
#include "import/data_file_problem.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"

namespace tide {
namespace {

TEST(EnsignFamilyWarnings, Texts) {
  struct Case {
    const DataFileKind& kind;
    DataFileResult result;
    const char* text;
  };
  const Case cases[] = {
      {kEnsignFileKind, {DataFileProblem::CannotOpen}, "Could not find /d/F.X in the selected directory."},
      {kFutureSourceFileKind, {DataFileProblem::ShortHeader}, "/d/F.X is too short to be a FutureSource data file."},
      {kTechToolsFileKind, {DataFileProblem::ShortHeader}, "/d/F.X is too short to be a Technical Tools data file."},
      {kWordenFileKind, {DataFileProblem::ShortHeader}, "/d/F.X is too short to be a Worden TC2000 data file."},
      {kEnsignFileKind, {DataFileProblem::TruncatedRecord},
       "The last record of /d/F.X is incomplete.  The bars before it were loaded."},
      {kWordenFileKind, {DataFileProblem::TooManyBars},
       "/d/F.X holds more bars than can be loaded (at most 5000).  Loading stopped at bar 5000."},
      {kTechToolsFileKind, {DataFileProblem::UnknownPriceCode, -19},
       "/d/F.X uses the price format code -19, which is not a Technical Tools price format.  No bars were loaded."},
      {kWordenFileKind, {DataFileProblem::BadFieldCount, 5},
       "/d/F.X has 5 fields per record; a daily file needs at least 6.  No bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DataFileProblemText(c.kind, c.result, "/d/F.X"), c.text);
  }
}

TEST(EnsignFamilyWarnings, MessageBoxThenArrow) {
  RecordingUi ui;
  ReportDataFileProblem(ui, kFutureSourceFileKind, {}, "/d/F.X");
  EXPECT_TRUE(ui.calls.empty());
  ReportDataFileProblem(ui, kFutureSourceFileKind, {DataFileProblem::CannotOpen}, "/d/F.X");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "FutureSource File Warning");
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"message", "cursor"}));
  EXPECT_EQ(ui.cursors.back(), Cursor::Arrow);
}

}  // namespace
}  // namespace tide
