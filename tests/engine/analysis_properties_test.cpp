// Properties every analysis keeps, over the bundled samples of every format and
// the real price files beside the project (skipped where they are absent).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "shell/analysis_run.h"
#include "cli/data_source.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

const std::string kSamples = std::string(TIDE_SOURCE_DIR) + "/data/samples";
const std::string kRealData = std::string(TIDE_SOURCE_DIR) + "/../shared/data/real";

// Loads and analyses a command-line SOURCE in the given state, as tide98 analyze does.
void Analyse(AppState& app, RecordingUi& ui, const std::string& source) {
  const DataFormat& type = GuessSourceFormat(source);
  std::string error;
  ASSERT_TRUE(SelectSource(app, ui, type, source, error)) << error;
  RecordingViews screen;
  if (type.master != MasterFile::None) {
    RunFromMasterList(app, ui, screen.files, screen.status);
  } else {
    RunFromFileList(app, ui, screen.files, screen.status);
  }
}

void ExpectSoundIndicators(const AnalysisStore& s) {
  for (int bar = s.FirstBar + 1; bar <= s.LastBar; ++bar) {
    SCOPED_TRACE(bar);
    const int cycle = s.DominantCycle[bar];
    // A bar below 6 takes its own index as its cycle, and the next bar raises
    // that to the floor of 6.
    EXPECT_LE(cycle, std::max(bar, 6));
    EXPECT_GE(cycle, std::min(bar, 6));
    EXPECT_LE(cycle, 50);
    EXPECT_GE(s.Phase[bar], 0);
    EXPECT_LE(s.Phase[bar], 360);
    for (int p = 0; p <= kMaxPeriod; ++p) {
      ASSERT_GE(s.Spectrum[bar][p], 0) << p;
      ASSERT_LE(s.Spectrum[bar][p], 20) << p;
    }
    const std::string_view mode = ModeView(s.Mode[bar]);
    EXPECT_TRUE(mode == kCycleMode || mode == kTrendMode);
  }
}

std::vector<std::string> SampleSources() {
  std::vector<std::string> sources;
  for (const char* folder : {"/ascii", "/files"})
    for (const auto& entry : std::filesystem::directory_iterator(kSamples + folder)) sources.push_back(entry.path());
  for (int k = 1; k <= 5; ++k) {
    sources.push_back(kSamples + "/metastock:" + std::to_string(k));
    sources.push_back(kSamples + "/csi:" + std::to_string(k));
  }
  return sources;
}

TEST(AnalysisProperties, EverySampleInAFreshStore) {
  for (const std::string& source : SampleSources()) {
    SCOPED_TRACE(source);
    auto app = std::make_unique<AppState>();
    RecordingUi ui;
    Analyse(*app, ui, source);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    ASSERT_GT(app->store.LastBar, app->store.FirstBar + 100);
    ExpectSoundIndicators(app->store);
  }
}

TEST(AnalysisProperties, AllSamplesOneAfterAnotherWithFastLoad) {
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  for (int fastLoad : {0, 1}) {
    app->settings.FastLoad = static_cast<std::int16_t>(fastLoad);
    for (const std::string& source : SampleSources()) {
      SCOPED_TRACE(source);
      Analyse(*app, ui, source);
      // Warm-up bars (a cycle of 15 above the bar's index) keep an earlier
      // security's mode, which may be six blanks: check the cycle and the phase.
      const AnalysisStore& s = app->store;
      if (fastLoad == 1) {
        EXPECT_EQ(s.LastBar - s.FirstBar, 150);
      }
      for (int bar = s.FirstBar + 1; bar <= s.LastBar; ++bar) {
        EXPECT_TRUE(s.DominantCycle[bar] <= std::max(bar, 6) || (bar < 15 && s.DominantCycle[bar] == 15)) << bar;
        EXPECT_GE(s.Phase[bar], 0);
        EXPECT_LE(s.Phase[bar], 360);
      }
    }
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST(AnalysisProperties, RealAsciiFiles) {
  if (!std::filesystem::exists(kRealData)) GTEST_SKIP() << "no real data beside the project";
  const struct {
    const char* file;
    int lastBar;
    float date, open, high, low, close;  // of the last bar, after any rescale
  } cases[] = {
      {"es-futures-daily/ES.TXT", 2525, 1200831, 3508.5f, 3524.5f, 3490.0f, 3499.0f},
      {"goog-daily/GOOG.TXT", 3383, 1180119, 1131.829956f, 1137.859985f, 1128.300049f, 1137.510010f},
      {"eurofx-6e-futures-daily/6E.TXT", 2526, 1200831, 119.14f, 119.695f, 118.875f, 119.395f},
      {"nvda-daily/NVDA.TXT", 4016, 1141231, 20.4f, 20.51f, 19.99f, 20.049999f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto app = std::make_unique<AppState>();
    RecordingUi ui;
    Analyse(*app, ui, kRealData + "/" + c.file);
    ASSERT_TRUE(ui.messages.empty());
    const AnalysisStore& s = app->store;
    ASSERT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.BarDate[c.lastBar], c.date);
    EXPECT_FLOAT_EQ(s.BarOpen[c.lastBar], c.open);
    EXPECT_FLOAT_EQ(s.BarHigh[c.lastBar], c.high);
    EXPECT_FLOAT_EQ(s.BarLow[c.lastBar], c.low);
    EXPECT_FLOAT_EQ(s.BarClose[c.lastBar], c.close);
    EXPECT_EQ(s.BarYear[c.lastBar], static_cast<int>(c.date) / 10000);
    ExpectSoundIndicators(s);
  }
}

// Refused whole: none of its bars is shown as if the file ended at bar 5000.
TEST(AnalysisProperties, RealFileLongerThanTheStoreIsRefused) {
  if (!std::filesystem::exists(kRealData)) GTEST_SKIP() << "no real data beside the project";
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  Analyse(*app, ui, kRealData + "/orcl-daily/ORCL.TXT");  // 5036 bars after four header lines
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "ASCII File Warning");
  EXPECT_NE(ui.messages[0].text.find("ORCL.TXT has 5040 lines; at most 5000 can be read."), std::string::npos);
  EXPECT_EQ(app->store.LastBar, 0);
  EXPECT_EQ(app->store.BarDate[5], 0);
}

}  // namespace
}  // namespace tide
