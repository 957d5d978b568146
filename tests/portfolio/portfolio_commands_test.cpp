// "Add >>", "Delete File" and "Sort List" over the lists and Portfolo.DAT.
#include "portfolio/portfolio_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "import/master_test_support.h"
#include "io/file_bytes.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/type_field.h"
#include "support/child_process.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

// An AppState whose home folder is a scratch folder, with a given portfolio.
struct PortfolioFixture {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  RecordingFilePanel files;

  // HomeFolder is set before Portfolo.DAT is written and loaded, so LoadPortfolio reads this file
  // into the app and the recorded file panel. The default "" gives an empty portfolio.
  explicit PortfolioFixture(const std::string& fileText = "") {
    app.shell.HomeFolder = dir.Path();
    dir.Write("Portfolo.DAT", fileText);
    LoadPortfolio(app, ui, files);
  }
  // "<missing>" keeps a file that was never written apart from an empty one.
  std::string File() const { return ReadFileBytes(dir.File("Portfolo.DAT")).value_or("<missing>"); }
};

TEST(PortfolioAdd, EntryPacksTheTypeField) {
  struct Case {
    const char* name;
    const char* dataType;
    std::int16_t recordLength, fileNumber;
    double priceCode;
    const char* line;
  };
  // Each line is a 15-character type field, then the folder, then "***", then the name. For
  // CompuTrac with length 28 and number 7, "CompuTrac" is followed by the packed fields " 28" and
  // "  7". For CSI with price code 2 and number 45, "CSI" is followed by "  2", six blanks and "
  // 45". ASCII and Ensign keep their own type field unchanged.
  const Case cases[] = {
      {"ASCII keeps its type field", "ASCII       TXT", 0, 0, 0, "ASCII       TXT/data/***IBM"},
      {"CompuTrac: record length and file number", "CompuTrac      ", 28, 7, 0, "CompuTrac 28  7/data/***IBM"},
      {"MetaStock: three digits fill the field", "MetaStock      ", 20, 100, 0, "MetaStock 20100/data/***IBM"},
      {"CSI: price code, six blanks, file number", "CSI            ", 0, 45, 2, "CSI  2       45/data/***IBM"},
      {"CSI: a negative price code", "CSI            ", 0, 3, -3, "CSI -3        3/data/***IBM"},
      {"CSI: a fractional code keeps its last three", "CSI            ", 0, 3, 2.5, "CSI2.5        3/data/***IBM"},
      {"three digits of a file number", "MetaStock      ", 24, 999, 0, "MetaStock 24999/data/***IBM"},
      {"a negative file number", "CompuTrac      ", 28, -1, 0, "CompuTrac 28 -1/data/***IBM"},
      {"Ensign keeps its type field", "Ensign         ", 28, 7, 2, "Ensign         /data/***IBM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments are in this order: type, folder, name, file number, record length, price code.
    const SecurityLocation security{c.dataType, "/data/", "IBM", c.fileNumber, c.recordLength, c.priceCode};
    EXPECT_EQ(PortfolioEntryFor(security), c.line);
  }
}

// "Add >>" adds the current security, the one last clicked or read, with the
// folder and type it came from: never a Quick Path chosen after it.
TEST(PortfolioAdd, AddsTheCurrentSecurityWhereItCameFrom) {
  PortfolioFixture f;
  // F17.DAT is created in the folder before the MetaStock security with file number 17 is added.
  // The GONE.TXT entry below, whose file is absent, is refused.
  f.dir.Write("F17.DAT", "");
  const SecurityLocation loaded{"MetaStock      ", f.dir.Path() + "/", "GOLD", 17, 24, 0};
  f.app.shell.Current = loaded;
  // DataType and DataPath are changed after Current was set; the entry must still use Current's
  // type and folder.
  f.app.shell.DataType = "ASCII       TXT";  // a Quick Path chosen since
  f.app.shell.DataPath = "/elsewhere/";
  AddToPortfolio(f.app, f.ui, f.files);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.File(), "MetaStock 24 17" + f.dir.Path() + "/***GOLD\r\n");
  EXPECT_EQ(f.files.portfolioList, std::vector<std::string>{"GOLD"});

  // An entry that would name no file to load is refused.
  f.app.shell.Current = SecurityLocation{"ASCII       TXT", f.dir.Path() + "/", "GONE.TXT"};
  AddToPortfolio(f.app, f.ui, f.files);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text,
            "GONE.TXT cannot be kept in the portfolio: " + f.dir.Path() + "/GONE.TXT: no such file");
  // The refused entry leaves the file as it was after the first add.
  EXPECT_EQ(f.File(), "MetaStock 24 17" + f.dir.Path() + "/***GOLD\r\n");
}

TEST(PortfolioAdd, PackedFieldKeepsLastThreeCharacters) {
  // PackedField right-aligns its text in three characters and keeps the last three. " 100" gives
  // "100", "" gives three blanks and "-1" gives " -1".
  EXPECT_EQ(PackedField(" 24"), " 24");
  EXPECT_EQ(PackedField(" 7"), "  7");
  EXPECT_EQ(PackedField(" 100"), "100");
  EXPECT_EQ(PackedField("-1"), " -1");
  EXPECT_EQ(PackedField(""), "   ");
}

// Adding the same security twice is not merged: both copies are appended after the existing OLD
// entry.
TEST(PortfolioAdd, SameSecurityTwiceIsListedTwiceAfterTheOthers) {
  PortfolioFixture f("ASCII       TXT/d/***OLD\r\n");
  f.dir.Write("SP.TXT", "");
  f.app.shell.Current = SecurityLocation{"ASCII       TXT", f.dir.Path(), "SP.TXT"};
  AddToPortfolio(f.app, f.ui, f.files);
  AddToPortfolio(f.app, f.ui, f.files);
  EXPECT_EQ(f.app.shell.PortfolioList, (std::vector<std::string>{"OLD", "SP.TXT", "SP.TXT"}));
  // DataPath here has no trailing slash, so "***" follows the folder directly.
  const std::string entry = "ASCII       TXT" + f.dir.Path() + "***SP.TXT\r\n";
  EXPECT_EQ(f.File(), "ASCII       TXT/d/***OLD\r\n" + entry + entry);
}

TEST(PortfolioAdd, WithoutSecurityShowsMessageAndChangesNothing) {
  PortfolioFixture f("x/d/***A\r\n");
  // An empty SecurityName is the case of no security; only the message appears, and the list and
  // the file stay as loaded.
  f.app.shell.SecurityName = "";
  AddToPortfolio(f.app, f.ui, f.files);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "No file was selected for addition to Portfolio.");
  EXPECT_EQ(f.ui.messages[0].title, "Portfolio File Addition Error");
  EXPECT_EQ(f.app.shell.PortfolioList, std::vector<std::string>{"A"});
  EXPECT_EQ(f.File(), "x/d/***A\r\n");
}

// Nothing is stored that would not load back: a line break ends the line,
// "***" marks where the name begins, a packed number keeps three characters.
TEST(PortfolioAdd, RefusesAnEntryThatWouldNotLoadBack) {
  struct Case {
    const char* name;
    std::string dataType, folder, securityName;
    std::int16_t fileNumber;
    const char* problem;
  };
  // Each case breaks one rule the loader needs: a CR or LF would split the line, "***" would move
  // where the name starts, and 1234 has four digits where only three are kept.
  const Case cases[] = {
      {"a line feed in the name", "ASCII       TXT", "/data/", "A\nB.TXT", 0, "its name holds a line break."},
      {"a return in the folder", "ASCII       TXT", "/da\rta/", "A.TXT", 0, "its folder holds a line break."},
      {"the marker in the name", "ASCII       TXT", "/data/", "A***B.TXT", 0, "its name holds \"***\"."},
      {"the marker in the folder", "ASCII       TXT", "/d***/", "A.TXT", 0, "its folder holds \"***\"."},
      {"four digits of a file number", "MetaStock      ", "/data/", "IBM", 1234,
       "its file number 1234 is longer than the three characters kept for it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortfolioFixture f("x/d/***KEPT\r\n");
    f.app.shell.DataType = c.dataType;
    f.app.shell.DataPath = c.folder;
    f.app.shell.SecurityName = c.securityName;
    f.app.shell.DataFileNumber = c.fileNumber;
    f.app.shell.RecordLength = 24;
    // LocationOf builds Current from the shell fields set just above, so each case reaches
    // AddToPortfolio as the current security.
    f.app.shell.Current = LocationOf(f.app.shell);
    AddToPortfolio(f.app, f.ui, f.files);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, kNothingToAddTitle);
    EXPECT_NE(f.ui.messages[0].text.find(c.problem), std::string::npos) << f.ui.messages[0].text;
    EXPECT_EQ(f.File(), "x/d/***KEPT\r\n");
  }
}

// Two programs adding at once never lose each other's entries: each change
// reads the file again under its lock.
TEST(PortfolioAdd, TwoProgramsAddingAtOnceKeepEveryEntry) {
  TempFolder dir;
  dir.Write("A.TXT", "");
  dir.Write("B.TXT", "");
  // Each call runs 100 adds in a child process with its own AppState, all on the same home folder.
  const auto addHundred = [&](const char* name) {
    return InChildProcess([&] {
      auto app = std::make_unique<AppState>();
      RecordingUi ui;
      RecordingFilePanel files;
      app->shell.HomeFolder = dir.Path();
      app->shell.Current = SecurityLocation{"ASCII       TXT", dir.Path() + "/", name};
      for (int k = 0; k < 100; ++k) AddToPortfolio(*app, ui, files);
      return ui.messages.empty();
    });
  };
  // The threads only wait on the two children, so both children add at the same time.
  std::thread first([&] { EXPECT_EQ(addHundred("A.TXT"), 0); });
  std::thread second([&] { EXPECT_EQ(addHundred("B.TXT"), 0); });
  first.join();
  second.join();
  const std::vector<std::string> entries = PortfolioFileEntries(ReadFileBytes(dir.File("Portfolo.DAT")).value_or(""));
  // 200 entries, 100 of them A.TXT, show that no add was lost when both processes wrote the file.
  EXPECT_EQ(entries.size(), 200u);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "ASCII       TXT" + dir.Path() + "/***A.TXT"), 100);
}

// Delete acts on the entry shown, wherever another program's change has put
// it; the list then shows the file as it stands.
TEST(PortfolioDelete, RemovesTheEntryShownWhereverItNowStands) {
  PortfolioFixture f("x/d/***A\r\nx/d/***B\r\n");
  f.dir.Write("Portfolo.DAT", "x/d/***NEW\r\nx/d/***A\r\nx/d/***B\r\n");  // another program added one
  ClickPortfolioList(f.app.shell, 1);  // B as the list shows it
  // B is removed, NEW is kept, and the list is reloaded from the file.
  DeleteFromPortfolio(f.app, f.ui, f.files);
  EXPECT_EQ(f.File(), "x/d/***NEW\r\nx/d/***A\r\n");
  EXPECT_EQ(f.app.shell.PortfolioList, (std::vector<std::string>{"NEW", "A"}));
  EXPECT_EQ(f.files.portfolioList, f.app.shell.PortfolioList);
}

TEST(PortfolioList, AClickSelectsARowTheListHasAndNothingElse) {
  PortfolioFixture f("t/a/***A\r\nt/b/***B\r\n");
  // Rows 1 and 0 exist and are selected. Row 2 is past the end and -1 is before the start, and
  // both leave the selection at -1.
  for (const auto& [row, selected] : {std::pair{1, 1}, {0, 0}, {2, -1}, {-1, -1}}) {
    ClickPortfolioList(f.app.shell, row);
    EXPECT_EQ(f.app.shell.PortfolioListSelected, selected) << row;
  }
}

TEST(PortfolioDelete, RemovesSelectedEntryFromBothListsAndFile) {
  PortfolioFixture f("t/a/***A\r\nt/b/***B\r\nt/c/***C\r\n");
  // The list row picks the entry to delete (B at row 1). The records cursor is set apart, to 2, to
  // show that it is left alone.
  f.app.shell.PortfolioListSelected = 1;
  f.app.shell.PortfolioRecordsSelected = 2;
  DeleteFromPortfolio(f.app, f.ui, f.files);
  EXPECT_EQ(f.app.shell.PortfolioList, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(f.app.shell.PortfolioRecords, (std::vector<std::string>{"t/a/***A", "t/c/***C"}));
  EXPECT_EQ(f.File(), "t/a/***A\r\nt/c/***C\r\n");
  // Nothing stays selected, so a second click cannot take the neighbour; the
  // navigation cursor keeps its index even past the end.
  EXPECT_EQ(f.app.shell.PortfolioListSelected, -1);
  EXPECT_EQ(f.files.portfolioSelected, -1);
  // The cursor stays at 2 though only two records remain.
  EXPECT_EQ(f.app.shell.PortfolioRecordsSelected, 2);
  // With the selection cleared, a second Delete gives the no-selection message and deletes
  // nothing.
  DeleteFromPortfolio(f.app, f.ui, f.files);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.app.shell.PortfolioList.size(), 2u);
}

TEST(PortfolioDelete, LastRemainingEntryLeavesEmptyFile) {
  PortfolioFixture f("t/a/***A\r\n");
  f.app.shell.PortfolioListSelected = 0;
  DeleteFromPortfolio(f.app, f.ui, f.files);
  // The last entry leaves an empty file, not a missing one, so File() reads "".
  EXPECT_EQ(f.File(), "");
  EXPECT_TRUE(f.app.shell.PortfolioRecords.empty());
}

TEST(PortfolioDelete, WithoutValidSelectionShowsMessageAndChangesNothing) {
  // -1 and 99 lie outside the list, and 2 is one past its last row.
  for (int selected : {-1, 2, 99}) {
    SCOPED_TRACE(selected);
    PortfolioFixture f("t/a/***A\r\nt/b/***B\r\n");
    f.app.shell.PortfolioListSelected = selected;
    DeleteFromPortfolio(f.app, f.ui, f.files);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "No file was selected for deletion.");
    EXPECT_EQ(f.ui.messages[0].title, "Portfolio File Deletion Error");
    EXPECT_EQ(f.File(), "t/a/***A\r\nt/b/***B\r\n");
  }
}

TEST(PortfolioSort, SortsByNameByCharacterCode) {
  struct Case {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::string> sorted;
  };
  // The order is by character code: capitals (65-90) sort before small letters (97-122), a prefix
  // comes before its longer names, and byte 0xC9 sorts after both.
  const Case cases[] = {
      {"every capital before every small letter", {"b", "A", "a", "B"}, {"A", "B", "a", "b"}},
      {"a prefix before its longer names", {"AB", "A", "ABC"}, {"A", "AB", "ABC"}},
      {"bytes above 127 after the letters", {"\xC9T", "ZZ", "a"}, {"ZZ", "a", "\xC9T"}},
      {"one entry", {"X"}, {"X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    // Type fields and paths in the opposite order: only the name counts.
    for (std::size_t k = 0; k < c.names.size(); ++k) text += std::to_string(9 - k) + "/d/***" + c.names[k] + "\r\n";
    PortfolioFixture f(text);
    SortPortfolio(f.app, f.ui, f.files);
    EXPECT_EQ(f.app.shell.PortfolioList, c.sorted);
    EXPECT_EQ(f.files.portfolioList, c.sorted);
    // The rewritten file matches the in-memory records line for line.
    EXPECT_EQ(PortfolioFileEntries(f.File()), f.app.shell.PortfolioRecords);
    for (std::size_t k = 0; k < c.sorted.size(); ++k) EXPECT_EQ(EntryName(f.app.shell.PortfolioRecords[k]), c.sorted[k]);
  }
}

TEST(PortfolioSort, IsTheShellSortAndSoNotStable) {
  // Gaps 2 then 1 carry B3 past B2; a stable sort would keep B2 first.
  std::vector<std::string> entries = {"1***C", "2***B", "3***B", "4***A"};
  SortEntriesByName(entries);
  EXPECT_EQ(entries, (std::vector<std::string>{"4***A", "3***B", "2***B", "1***C"}));
}

TEST(PortfolioSort, EmptyPortfolioLeavesEmptyFileAndCursorKeepsIndex) {
  PortfolioFixture f;
  // Sorting an empty portfolio still writes the file, leaving it empty.
  SortPortfolio(f.app, f.ui, f.files);
  EXPECT_EQ(f.File(), "");

  // These entries hold no "/"; only the "***" marker is needed to find the name.
  PortfolioFixture g("t***B\r\nt***A\r\n");
  g.app.shell.PortfolioListSelected = 1;
  g.app.shell.PortfolioRecordsSelected = 1;
  SortPortfolio(g.app, g.ui, g.files);
  // Sorting clears the list selection, but the records cursor keeps its index 1.
  EXPECT_EQ(g.app.shell.PortfolioListSelected, -1);
  EXPECT_EQ(g.app.shell.PortfolioRecordsSelected, 1);
}

}  // namespace
}  // namespace tide
