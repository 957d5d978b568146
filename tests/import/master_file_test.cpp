// "Master" into MasterList, and the selection of a line.
#include "import/master_file.h"

#include <gtest/gtest.h>

#include "import/master_list.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

// The second name fills all 16 bytes of the name field and the third is a single byte, so padding
// to the listed 24 characters is checked at both ends.
const std::vector<MasterRecord> kThreeSecurities = {
    {41, 28, 7, "Volvo B (US)"},
    {7, 20, 5, "SIXTEEN CHARS XY"},
    {255, 24, 6, "A"},
};

// A list from an earlier directory, which failures must leave alone.
void FillEarlierList(ShellState& shell) {
  // One entry in each of the four parallel lists, so a test can tell a list that was kept from one
  // that was rewritten.
  shell.MasterListItems = {"EARLIER"};
  shell.MasterFileNumbers = {9};
  shell.MasterRecordLengths = {24};
  shell.MasterPriceCodes = {-3};
}

TEST(MasterFile, ListsEveryEntryInFileOrder) {
  TempFolder dir;
  dir.Write("Master", MasterFileBytes(kThreeSecurities));
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.DataPath = dir.Path() + "   ";  // trailing blanks are trimmed and stored back
  // Set beforehand so that the -1 expected after the load shows the load clears any selection.
  app.shell.MasterListSelected = 0;
  ASSERT_TRUE(ReadMasterFile(app, ui, files));

  // Each listed name is the 16-byte name field padded with blanks to 24 characters; for example
  // "A" is followed by 23 blanks.
  const std::vector<std::string> names = {"Volvo B (US)            ", "SIXTEEN CHARS XY        ",
                                          "A                       "};
  EXPECT_EQ(app.shell.DataPath, dir.Path());
  EXPECT_EQ(app.shell.MasterListItems, names);
  EXPECT_EQ(files.masterList, names);
  EXPECT_EQ(app.shell.MasterFileNumbers, (std::vector<std::int16_t>{41, 7, 255}));
  EXPECT_EQ(app.shell.MasterRecordLengths, (std::vector<std::int16_t>{28, 20, 24}));
  EXPECT_EQ(app.shell.MasterListSelected, -1);
  // A successful load hides the file list and shows the master list in its place.
  EXPECT_FALSE(files.visible[FilePart::FileList]);
  EXPECT_TRUE(files.visible[FilePart::MasterList]);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(MasterFile, FindsTheFileWhateverTheCaseOnDisk) {
  TempFolder dir;
  // Written in capitals, yet read through a path ending in "/", so both the case lookup and a
  // trailing separator are exercised.
  dir.Write("MASTER", MasterFileBytes(kThreeSecurities));
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.DataPath = dir.Path() + "/";
  EXPECT_TRUE(ReadMasterFile(app, ui, files));
  EXPECT_EQ(app.shell.MasterListItems.size(), 3u);
}

struct FailureCase {
  const char* name;
  std::string bytes;    // what "Master" holds
  bool absent = false;  // no "Master" at all
};

TEST(MasterFile, FailuresWarnAndKeepTheList) {
  const std::string good = MasterFileBytes(kThreeSecurities);
  std::string noCount = good;
  // The first byte is the record count, so zeroing it leaves three whole entries behind a count of
  // 0.
  noCount[0] = 0;
  // Records follow a 53-byte header at 53 bytes each. For example, 53 * 3 keeps the header and two
  // of the three counted records. Only an absent file gets "no such file"; every other case reads
  // as listing no security.
  const FailureCase cases[] = {
      {"missing file", "", true},
      {"zero-length file", ""},
      {"count of 0 with entries after it", noCount},
      {"count byte only", std::string(1, '\x02')},
      {"count claims more records than the file has", good.substr(0, 53 * 3)},
      {"last counted record cut short", good.substr(0, good.size() - 1)},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    if (!c.absent) dir.Write("Master", c.bytes);
    AppState app;
    RecordingUi ui;
    RecordingFilePanel files;
    app.shell.DataPath = dir.Path();
    FillEarlierList(app.shell);
    EXPECT_FALSE(ReadMasterFile(app, ui, files));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The fixed first line, then the folder, the file name and the reason.
    EXPECT_EQ(ui.messages[0].text, "Could not find MASTER file in the selected directory.\n" + dir.Path() +
                                       (c.absent ? "/Master: no such file" : "/Master lists no security"));
    EXPECT_EQ(ui.messages[0].title, "File Warning");
    EXPECT_EQ(ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(app.shell.MasterListItems, std::vector<std::string>{"EARLIER"});
    EXPECT_EQ(app.shell.MasterFileNumbers, std::vector<std::int16_t>{9});
    EXPECT_EQ(app.shell.MasterRecordLengths, std::vector<std::int16_t>{24});
    EXPECT_TRUE(files.masterList.empty());  // the list on screen was not touched
  }
}

TEST(MasterFile, NameBytesAreKeptAsTheyStand) {
  TempFolder dir;
  std::string bytes = MasterFileBytes({{1, 28, 7, "AB"}});
  bytes[53 + 7 + 2] = '\0';  // a NUL inside the 16-byte name field
  dir.Write("Master", bytes);
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.DataPath = dir.Path();
  ASSERT_TRUE(ReadMasterFile(app, ui, files));
  // The NUL and the blanks after it in the 16-byte field stay in the name, and eight blanks still
  // pad it to 24.
  EXPECT_EQ(app.shell.MasterListItems[0], std::string("AB\0             ", 16) + "        ");
}

TEST(MasterListSelection, CopiesTheNumbersOfTheClickedLine) {
  TempFolder dir;
  dir.Write("Master", MasterFileBytes(kThreeSecurities));
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.DataPath = dir.Path();
  FillEarlierList(app.shell);  // a price code left by an earlier CSI list
  ASSERT_TRUE(ReadMasterFile(app, ui, files));

  ASSERT_TRUE(SelectMasterListEntry(app.shell, 1));
  EXPECT_EQ(app.shell.DataFileNumber, 7);
  EXPECT_EQ(app.shell.RecordLength, 20);
  EXPECT_EQ(app.shell.SecurityName, "SIXTEEN CHARS XY        ");
  EXPECT_EQ(app.shell.MasterListSelected, 1);
  ASSERT_TRUE(SelectMasterListEntry(app.shell, 0));
  // ReadMasterFile replaced names, numbers and lengths but not MasterPriceCodes, so entry 0 still
  // pairs with the earlier -3.
  EXPECT_EQ(app.shell.CsiPriceCode, -3);  // all three numbers are copied, whatever the type

  for (int outside : {-1, 3}) {
    SCOPED_TRACE(outside);
    EXPECT_FALSE(SelectMasterListEntry(app.shell, outside));
    EXPECT_EQ(app.shell.MasterListSelected, 0);
    EXPECT_EQ(app.shell.DataFileNumber, 41);
  }
}

}  // namespace
}  // namespace tide
