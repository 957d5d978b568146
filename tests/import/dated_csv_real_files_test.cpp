// The real files of today's data sources beside the project (skipped where
// they are absent): each original read as Dated CSV analyses to the same
// export, byte for byte, as its converted copy read as ASCII.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/analysis_run.h"
#include "cli/data_source.h"
#include "import/master_test_support.h"
#include "io/file_bytes.h"
#include "portfolio/export_series.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

struct Analysed {
  std::string exportText;
  std::string statusNote;
  int firstBar = 0, lastBar = 0;
  float firstDate = 0;
};

// Loads and analyses a file of the given type in a fresh store, as tide98
// analyze does, and returns its export.
Analysed Analyse(const std::string& path, const DataFormat& type, int fastLoad) {
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  RecordingViews screen;
  app->settings.FastLoad = static_cast<std::int16_t>(fastLoad);
  std::string error;
  EXPECT_TRUE(SelectSource(*app, ui, type, path, error)) << error;
  RunFromFileList(*app, ui, screen.files, screen.status);
  EXPECT_TRUE(ui.messages.empty()) << path << ": " << ui.messages[0].text;
  const AnalysisStore& s = app->store;
  return {ExportText(s), app->shell.StatusNote, s.FirstBar, s.LastBar, s.BarDate[s.FirstBar]};
}

const DataFormat& AsciiType() { return *FormatNamed("ascii"); }

TEST(DatedCsvRealFiles, SameExportAsTheConvertedAsciiCopy) {
  if (!std::filesystem::exists(RealDataDir())) GTEST_SKIP() << "no real data beside the project";
  const struct {
    const char* original;
    const char* converted;
    int bars;
  } cases[] = {
      {"es-futures-daily/ES.csv", "es-futures-daily/ES.TXT", 2521},
      {"nq-futures-daily/NQ.csv", "nq-futures-daily/NQ.TXT", 2521},  // CR LF
      {"gold-gc-futures-daily/GC.csv", "gold-gc-futures-daily/GC.TXT", 2520},
      {"eurofx-6e-futures-daily/6e.csv", "eurofx-6e-futures-daily/6E.TXT", 2522},  // rescaled
      {"corn-zc-futures-daily/ZC.csv", "corn-zc-futures-daily/ZC.TXT", 2520},
      {"crude-cl-futures-daily/CL.csv", "crude-cl-futures-daily/CL.TXT", 2520},
      {"goog-daily/yahoofinance-GOOG-20040819-20180120.csv", "goog-daily/GOOG.TXT", 3379},
      // Newest first, M/D/YYYY, Time and Last columns, rescaled.
      {"jpyusd-daily/jpyusd_barchartdotcom.csv", "jpyusd-daily/JPYUSD.TXT", 519},
      // Yahoo exports named .txt: Dated CSV only by --type.
      {"nvda-daily/nvda-1999-2014.txt", "nvda-daily/NVDA.TXT", 4012},
      {"yhoo-daily/yhoo-1996-2014.txt", "yhoo-daily/YHOO.TXT", 4713},
  };
  for (const auto& c : cases) {
    const std::string original = RealDataDir() + "/" + c.original;
    const std::string extension = original.substr(original.size() - 4);
    const DataFormat& type = extension == ".csv" ? GuessSourceFormat(original) : *FormatNamed("csv");
    EXPECT_EQ(type.cliName, "csv") << c.original;
    for (int fastLoad : {0, 1}) {
      SCOPED_TRACE(std::string(c.original) + (fastLoad == 1 ? " with Fast Load" : ""));
      const Analysed fromCsv = Analyse(original, type, fastLoad);
      const Analysed fromAscii = Analyse(RealDataDir() + "/" + c.converted, AsciiType(), fastLoad);
      EXPECT_EQ(fromCsv.lastBar, 4 + c.bars);
      EXPECT_EQ(fromCsv.firstBar, fromAscii.firstBar);
      EXPECT_EQ(fromCsv.statusNote, "");
      EXPECT_TRUE(fromCsv.exportText == fromAscii.exportText);  // not printed: thousands of lines
    }
  }
}

// ORCL holds 5036 bars. Read as Dated CSV it gives its most recent 4996; its
// converted copy, read as ASCII, is refused past bar 5000 after loading the
// oldest 4996, so the two hold different bars. What compares is the copy cut
// to its four header lines and its last 4996 bars.
TEST(DatedCsvRealFiles, LongerThanTheStoreGivesTheMostRecentBars) {
  if (!std::filesystem::exists(RealDataDir())) GTEST_SKIP() << "no real data beside the project";
  const std::string original = RealDataDir() + "/orcl-daily/orcl-1995-2014.txt";
  const std::optional<std::string> converted = ReadFileBytes(RealDataDir() + "/orcl-daily/ORCL.TXT");
  ASSERT_TRUE(converted.has_value());
  std::size_t cut = converted->size();
  // Back from the end over the last 4996 lines (each ends in CR LF) ...
  for (int lines = 0; lines <= 4996; ++lines) cut = converted->rfind("\r\n", cut - 1);
  // ... and forward over the four header lines.
  std::size_t headerEnd = 0;
  for (int lines = 0; lines < 4; ++lines) headerEnd = converted->find("\r\n", headerEnd) + 2;
  TempFolder dir;
  const std::string cutCopy = dir.Write("ORCL.TXT", converted->substr(0, headerEnd) + converted->substr(cut + 2));

  for (int fastLoad : {0, 1}) {
    SCOPED_TRACE(fastLoad);
    const Analysed fromCsv = Analyse(original, *FormatNamed("csv"), fastLoad);
    const Analysed fromAscii = Analyse(cutCopy, AsciiType(), fastLoad);
    EXPECT_EQ(fromCsv.statusNote, original + " holds 5036 bars; the most recent 4996 were loaded.");
    EXPECT_EQ(fromCsv.lastBar, 5000);
    EXPECT_EQ(fromAscii.lastBar, 5000);
    EXPECT_EQ(fromCsv.firstDate, fromAscii.firstDate);
    EXPECT_TRUE(fromCsv.exportText == fromAscii.exportText);
  }
  EXPECT_EQ(Analyse(original, *FormatNamed("csv"), 0).firstDate, 950301);  // the 41st bar of the file
}

}  // namespace
}  // namespace tide
