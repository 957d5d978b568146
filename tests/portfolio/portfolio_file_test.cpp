// Reading and writing Portfolo.DAT.
#include "portfolio/portfolio_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "import/master_test_support.h"
#include "io/file_bytes.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

// Each case feeds raw text to PortfolioFileEntries. CR, LF and CR LF each end a line, and any line
// without the three-star marker is dropped; this includes empty lines and the two-star "**". Every
// other line is kept byte for byte.
TEST(PortfolioFile, SplitsLinesAndSkipsThoseWithoutMarker) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"CR LF", "T1 /a/***A\r\nT2 /b/***B\r\n", {"T1 /a/***A", "T2 /b/***B"}},
      {"lone LF and lone CR", "x***A\ny***B\rz***C", {"x***A", "y***B", "z***C"}},
      {"no final line end", "x***A\r\ny***B", {"x***A", "y***B"}},
      {"LF CR is two line ends, not one", "x***A\n\ry***B\r\n", {"x***A", "y***B"}},
      {"empty lines and lines without the marker are skipped", "\r\n\r\nno marker\r\n**\r\nx***A\r\n\n",
       {"x***A"}},
      {"binary garbage with a marker is kept whole",
       std::string("\0\xff***\x01", 6) + "\r\n", {std::string("\0\xff***\x01", 6)}},
      {"a marker alone", "***", {"***"}},
  };
  for (const Case& c : cases) {
    // All cases share one EXPECT, so SCOPED_TRACE puts the case name into any failure report.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PortfolioFileEntries(c.text), c.entries);
  }
}

// The name is everything after the first marker, so a later marker stays in the name ("A***B"),
// and a marker at the very end gives an empty name.
TEST(PortfolioFile, NameIsTextAfterFirstMarker) {
  EXPECT_EQ(EntryName("ASCII       TXT/data/***IBM.TXT"), "IBM.TXT");
  EXPECT_EQ(EntryName("ASCII       TXT/d/***A***B"), "A***B");
  EXPECT_EQ(EntryName("CSI  2      45***"), "");
}

// With no Portfolo.DAT in the home folder, loading creates it with zero bytes and clears both
// lists, including stale entries left in them before, without showing any message.
TEST(PortfolioFile, LoadCreatesMissingFileEmpty) {
  TempFolder dir;
  AppState app;
  app.shell.HomeFolder = dir.Path();
  app.shell.PortfolioList = {"stale"};
  app.shell.PortfolioRecords = {"x***stale"};
  RecordingUi ui;
  RecordingFilePanel files;
  LoadPortfolio(app, ui, files);
  const auto bytes = ReadFileBytes(dir.File("Portfolo.DAT"));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, "");
  EXPECT_TRUE(app.shell.PortfolioList.empty());
  EXPECT_TRUE(app.shell.PortfolioRecords.empty());
  EXPECT_TRUE(ui.messages.empty());
}

// The input mixes LF, CR LF, an empty line and a line without the marker. Only the two marked
// lines survive. The records keep whole lines and the list keeps their names, index for index.
TEST(PortfolioFile, LoadFillsBothListsInStepAndSaveWritesCrLf) {
  TempFolder dir;
  dir.Write("Portfolo.DAT", "ASCII       TXT/d/***IBM.TXT\nhand-edited note\r\n\r\nCSI  2      45/c/***GOLD");
  AppState app;
  app.shell.HomeFolder = dir.Path();
  // A list selection made before loading is not kept: after the load the file panel shows no
  // selection (-1).
  app.shell.PortfolioListSelected = 1;
  RecordingUi ui;
  RecordingFilePanel files;
  LoadPortfolio(app, ui, files);
  EXPECT_EQ(app.shell.PortfolioRecords,
            (std::vector<std::string>{"ASCII       TXT/d/***IBM.TXT", "CSI  2      45/c/***GOLD"}));
  EXPECT_EQ(app.shell.PortfolioList, (std::vector<std::string>{"IBM.TXT", "GOLD"}));
  EXPECT_EQ(files.portfolioList, app.shell.PortfolioList);
  EXPECT_EQ(files.portfolioSelected, -1);

  // A change writes every entry back, CR LF after each; the lines that name
  // nothing stay out.
  ASSERT_TRUE(UpdatePortfolio(app, ui, files, [](std::vector<std::string>&) { return true; }));
  EXPECT_EQ(*ReadFileBytes(dir.File("Portfolo.DAT")), "ASCII       TXT/d/***IBM.TXT\r\nCSI  2      45/c/***GOLD\r\n");
}

// The lookup ignores case: an upper-case PORTFOLO.DAT is read, and no second, mixed-case file is
// created beside it.
TEST(PortfolioFile, LoadFindsFileWhateverItsCase) {
  TempFolder dir;
  dir.Write("PORTFOLO.DAT", "x/d/***A\r\n");
  AppState app;
  app.shell.HomeFolder = dir.Path();
  RecordingUi ui;
  RecordingFilePanel files;
  LoadPortfolio(app, ui, files);
  EXPECT_EQ(app.shell.PortfolioList, std::vector<std::string>{"A"});
  EXPECT_FALSE(std::filesystem::exists(dir.File("Portfolo.DAT")));
}

// The home folder points at a missing directory, so the write fails. UpdatePortfolio returns
// false, one error message names the path, and the records stay as they were even though the
// callback appended "x***B".
TEST(PortfolioFile, ChangeThatCannotWriteIsReportedAndKeepsTheLists) {
  TempFolder dir;
  AppState app;
  app.shell.HomeFolder = dir.File("no-such-folder");
  app.shell.PortfolioList = {"A"};
  app.shell.PortfolioRecords = {"x***A"};
  RecordingUi ui;
  RecordingFilePanel files;
  EXPECT_FALSE(UpdatePortfolio(app, ui, files, [](std::vector<std::string>& entries) {
    entries.push_back("x***B");
    return true;
  }));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Portfolio File Error");
  EXPECT_NE(ui.messages[0].text.find("no-such-folder"), std::string::npos);
  EXPECT_EQ(app.shell.PortfolioRecords, std::vector<std::string>{"x***A"});
}

}  // namespace
}  // namespace tide
