// "QMaster" into MasterList.
#include "import/qmaster_file.h"

#include <gtest/gtest.h>

#include "import/master_list.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/csi_writer.h"

namespace tide {
namespace {

// Holds copies of the three parallel shell lists after one read, in the order ReadQMasterFile
// fills them, so each test can compare them as a group.
struct Listed {
  std::vector<std::string> names;
  std::vector<std::int16_t> fileNumbers;
  std::vector<double> priceCodes;
};

// Writes the bytes as "QMaster" into a new temporary folder, points DataPath at it and runs the
// reader. The reader's result is ignored here, so callers judge the read only by the returned
// lists, the ui and the file panel.
Listed ReadList(const std::string& bytes, RecordingUi& ui, RecordingFilePanel& files, AppState& app) {
  TempFolder dir;
  dir.Write("QMaster", bytes);
  app.shell.DataPath = dir.Path();
  ReadQMasterFile(app, ui, files);
  return {app.shell.MasterListItems, app.shell.MasterFileNumbers, app.shell.MasterPriceCodes};
}

// Only records whose last field is true are listed. File numbers count every record from 1, so the
// skipped third record leaves the gap 1, 2, 4, 5. Names lose leading spaces and are padded to 24
// characters. The contract is appended only when the fourth field is true, which gives "SP9712"
// but a bare "STOCK".
TEST(QMasterFile, ListsTheMarkedRecordsWithTheirRecordNumbers) {
  const std::string bytes = QMasterFileBytes({
      {"  IBM", "", 2, false, true},
      {"SP", "9712", -3, true, true},
      {"UNLISTED", "", 0, false, false},
      {"TWENTY CHARACTERS OK", "Z99 ", 0, true, true},
      {"STOCK", "9712", 1, false, true},  // a contract without "C" is not appended
  });
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.MasterRecordLengths = {28, 24, 20, 28, 24};  // left by a "Master"
  const Listed listed = ReadList(bytes, ui, files, app);
  const std::vector<std::string> names = {"IBM                     ", "SP9712                  ",
                                          "TWENTY CHARACTERS OKZ99 ", "STOCK                   "};
  EXPECT_EQ(listed.names, names);
  EXPECT_EQ(files.masterList, names);
  EXPECT_EQ(listed.fileNumbers, (std::vector<std::int16_t>{1, 2, 4, 5}));
  EXPECT_EQ(listed.priceCodes, (std::vector<double>{2, -3, 0, 1}));
  EXPECT_EQ(app.shell.MasterRecordLengths, (std::vector<std::int16_t>{28, 24, 20, 28, 24}));
  EXPECT_FALSE(files.visible[FilePart::FileList]);
  EXPECT_TRUE(files.visible[FilePart::MasterList]);

  // Index 1 is the second listed entry. Selecting it copies that entry's file number, price code
  // and padded name into the shell.
  ASSERT_TRUE(SelectMasterListEntry(app.shell, 1));
  EXPECT_EQ(app.shell.DataFileNumber, 2);
  EXPECT_EQ(app.shell.CsiPriceCode, -3);
  EXPECT_EQ(app.shell.SecurityName, "SP9712                  ");
}

// The false argument builds a file with no end mark. Of 300 records, only indexes 0 to 255 are
// listed, so the last one listed has file number 256.
TEST(QMasterFile, StopsAtTheEndMarkThe256thRecordOrTheEndOfTheFile) {
  std::vector<QMasterRecord> many(300, QMasterRecord{"S", "", 2, false, true});
  many[255].name = "LAST LISTED";
  many[299].name = "NEVER LISTED";
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  Listed listed = ReadList(QMasterFileBytes(many, false), ui, files, app);
  ASSERT_EQ(listed.names.size(), 256u);
  EXPECT_EQ(listed.names.back(), "LAST LISTED             ");
  EXPECT_EQ(listed.fileNumbers.back(), 256);

  // Without an end mark the list ends with the file; a last record shorter
  // than 64 bytes is not read.
  const std::string two = QMasterFileBytes({{"A", "", 2, false, true}, {"B", "", 2, false, true}}, false);
  // Dropping one byte leaves the second record 63 bytes long, so only "A" is read.
  listed = ReadList(two.substr(0, two.size() - 1), ui, files, app);
  EXPECT_EQ(listed.names, std::vector<std::string>{"A                       "});

  // Records after the end mark are never listed.
  std::string marked = QMasterFileBytes({{"A", "", 2, false, true}}) + QMasterFileBytes({{"B", "", 2, false, true}}, false);
  listed = ReadList(marked, ui, files, app);
  EXPECT_EQ(listed.names, std::vector<std::string>{"A                       "});
}

// Every case makes the reader return false and show exactly one "File Warning". The cursor is set
// back to Arrow once, and the earlier list survives. Only a missing file gives the "no such file"
// text.
TEST(QMasterFile, NothingListedWarnsAndKeepsTheList) {
  std::string garbageCode = QMasterFileBytes({{"X", "", 2, false, true}}, false);
  // Overwriting bytes 29 and 30 leaves the price code field without a number.
  garbageCode[29] = 'Q';
  garbageCode[30] = '-';
  const struct {
    const char* name;
    std::string bytes;
    bool absent;
  } cases[] = {
      {"missing file", "", true},
      {"zero-length file", "", false},
      {"end mark first", QMasterFileBytes({}), false},
      {"no record marked", QMasterFileBytes({{"A", "", 2, false, false}}), false},
      {"one record cut short", garbageCode.substr(0, 63), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    if (!c.absent) dir.Write("QMaster", c.bytes);
    AppState app;
    RecordingUi ui;
    RecordingFilePanel files;
    app.shell.DataPath = dir.Path();
    // The lists are preset so that a failed read can be seen to leave them untouched.
    app.shell.MasterListItems = {"EARLIER"};
    app.shell.MasterFileNumbers = {3};
    EXPECT_FALSE(ReadQMasterFile(app, ui, files));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Could not find QMASTER file in the selected directory.\n" + dir.Path() +
                                       (c.absent ? "/QMaster: no such file" : "/QMaster lists no security"));
    EXPECT_EQ(ui.messages[0].title, "File Warning");
    EXPECT_EQ(ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(app.shell.MasterListItems, std::vector<std::string>{"EARLIER"});
    EXPECT_EQ(app.shell.MasterFileNumbers, std::vector<std::int16_t>{3});
  }
  // A price code without a number is 0, not a failure.
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  // Read whole, the record with the overwritten code still lists, with price code 0.
  EXPECT_EQ(ReadList(garbageCode, ui, files, app).priceCodes, std::vector<double>{0});
}

// The name on disk is lowercase, yet the read succeeds.
TEST(QMasterFile, FindsTheFileWhateverTheCaseOnDisk) {
  TempFolder dir;
  dir.Write("qmaster", QMasterFileBytes({{"A", "", 2, false, true}}));
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;
  app.shell.DataPath = dir.Path();
  EXPECT_TRUE(ReadQMasterFile(app, ui, files));
}

}  // namespace
}  // namespace tide
