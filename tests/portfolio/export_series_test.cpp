// The comma-separated export.
#include "portfolio/export_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "io/file_bytes.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

TEST(ExportSeries, HeaderAndNumberText) {
  // The store is allocated on the heap.
  auto s = std::make_unique<AnalysisStore>();
  s->FirstBar = 5;
  s->LastBar = 250;
  s->BarDate[5] = 971231;
  s->BarOpen[5] = 0.5f;
  s->BarHigh[5] = 105.25f;
  s->BarLow[5] = 1234567.0f;
  // The values are chosen to show the number text: a leading zero dropped (".5"), a seven-digit
  // whole number kept whole, and a small value in exponent form with a capital E.
  s->BarClose[5] = 2.65359e-06f;
  s->DominantCycle[5] = 18;
  s->Phase[5] = -45.5f;
  const std::string text = ExportText(*s);
  // 246 bars from 5 to 250, plus the header line, give 247 line ends.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 247);  // the header and bars 5..250
  // Each field is padded with blanks around its comma, yet -45.5 follows the comma directly where
  // positive numbers get a blank. Series that were not set are written as 0.
  const std::string expected =
      "Date,Open,High,Low,Close,DominantCycle,Phase,LeadSine,Sine,Fast MA,Slow MA\r\n"
      " 971231 , .5 , 105.25 , 1234567 , 2.65359E-06 , 18 ,-45.5 , 0 , 0 , 0 , 0 \r\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(ExportSeries, ReplacesTheFileAndReportsAnUnwritableName) {
  TempFolder folder;
  auto s = std::make_unique<AnalysisStore>();
  s->FirstBar = 5;
  s->LastBar = 6;
  RecordingUi ui;
  // Pre-filled with 100000 bytes. Equality afterwards shows the whole file was replaced, not only
  // its start overwritten.
  const std::string name = folder.Write("out.csv", std::string(100000, 'x'));
  ExportSeries(*s, name, ui);
  EXPECT_EQ(ReadFileBytes(name), ExportText(*s));
  EXPECT_TRUE(ui.messages.empty());

  const std::string missing = folder.File("no/such/folder/out.csv");
  // The parent folders do not exist, so the write fails. It gives one warning naming the file and
  // the system's reason.
  ExportSeries(*s, missing, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Export File Warning");
  EXPECT_EQ(ui.messages[0].text, ExportFailureText(missing, "No such file or directory"));
}

TEST(ExportSeries, DialogueTextTitleAndDefault) {
  RecordingUi ui;
  // Only one answer is queued, so the second call below gets none and returns "", the Cancel case.
  ui.answers.push_back("/tmp/x.csv");
  EXPECT_EQ(ChooseExportFile(ui), "/tmp/x.csv");
  ASSERT_EQ(ui.prompts.size(), 1u);
  EXPECT_EQ(ui.prompts[0],
            "Enter full directory, path, and file name where the TIDE98 data will be saved. \n\r\r"
            "You must use a valid pathname.\n\r\rCANCEL cancels the save command. ");
  EXPECT_EQ(ChooseExportFile(ui), "");  // Cancel
}

}  // namespace
}  // namespace tide
