// tide98 advise: the Trade Wizard's words for the bars asked for, the bar
// limits and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "advice/trade_wizard.h"
#include "cli/command_line.h"
#include "cli/command_outcome.h"
#include "cli/load_sources.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

// Sample data under the source tree, read by both the test and the command.
const std::string kSamples = std::string(TIDE_SOURCE_DIR) + "/data/samples";
const std::string kCycle20 = kSamples + "/ascii/CYCLE20.TXT";
const std::string kTrendCycle = kSamples + "/ascii/TRENDCYC.TXT";

// Sources loaded as the command loads them, to pick bars and know the answers.
std::unique_ptr<AppState> Loaded(const std::vector<std::string>& sources) {
  // Loads the sources through the same LoadSources the command uses, so TradeWizardText on the
  // returned store gives the text the command should print; a load that does not return 0 fails
  // the calling test.
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  std::ostringstream err;
  EXPECT_EQ(LoadSources(*app, ui, SourceOptions{false, "", sources}, err), 0) << err.str();
  return app;
}

// The message box's text as the console shows it: a line feed for each CR LF.
std::string Printed(const AnalysisStore& s, int bar) {
  std::string text = TradeWizardText(s, bar);
  // Each pass finds the first CR LF left and replaces it with a line feed, so A, CR LF, CR LF, B
  // becomes A, LF, LF, B; one line feed is then added after the whole text.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  return text + "\n";
}

std::vector<std::string> SampleSources() {
  std::vector<std::string> sources;
  for (const char* folder : {"/ascii", "/files"})
    for (const auto& entry : std::filesystem::directory_iterator(kSamples + folder)) sources.push_back(entry.path());
  // Directory order is unspecified, so the files are sorted to make the scan, and so the bar found
  // for each kind, the same on every run; the metastock and csi sources follow with suffixes :1 to
  // :5.
  std::sort(sources.begin(), sources.end());
  for (int k = 1; k <= 5; ++k) {
    sources.push_back(kSamples + "/metastock:" + std::to_string(k));
    sources.push_back(kSamples + "/csi:" + std::to_string(k));
  }
  return sources;
}

TEST(AdviseCommand, PrintsTheLastBarsAdviceWithLineFeeds) {
  // With no bar named the advice is for the last bar, each CR LF printed as a line feed and the
  // text's trailing blanks kept.
  const Outcome run = Command({"advise", kCycle20});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "For  960712:\n"
            "\n"
            "Currently in a Cycle Mode.  The Dominant Cycle is  20.\n"
            "\n"
            "If the Dominant Cycle length is decreasing the predicted cyclic turning point will be late.  If the "
            "Dominant Cycle length is increasing the predicted cyclic turning point will be early.\n"
            "\n"
            "Hold your long position.  \n");
}

// Every way the advice can end, each found at some bar of the bundled samples.
TEST(AdviseCommand, EveryKindOfAdviceForTheBarNamed) {
  // The trend tails begin after a paragraph ending "changing.", which tells them from the cycle
  // tails that follow "early." or "degrees.".
  const std::string trendParagraph = "changing.\n\n";
  const std::pair<const char*, std::string> kinds[] = {
      {"first cycle bar, hold long", "go flat or hold your long position and wait for the next crossing of the "
                                     "Sinewave Indicator.\n"},
      {"first cycle bar, hold short", "go flat or hold your short position and wait for the next crossing of the "
                                      "Sinewave Indicator.\n"},
      {"first cycle bar, go flat", "go flat and wait for the next crossing of the Sinewave Indicator.\n"},
      {"buy", "early.\n\nBuy Long immediately. \n"},
      {"sell", "early.\n\nSell short immediately. \n"},
      {"hold long near the reversal", "degrees.  Watch for an imminent trade reversal to a short position, "
                                      "signaled by the Sinewave Indicator.\n"},
      {"hold long", "early.\n\nHold your long position.  \n"},
      {"hold short near the reversal", "degrees.  Watch for an imminent trade reversal to a long position, "
                                       "signaled by the Sinewave Indicator.\n"},
      {"hold short", "early.\n\nHold your short position.  \n"},
      {"first day of the up trend", trendParagraph + "This is the first day of the up trend.  Your best strategy "
                                    "is to establish a long position and hold it until the end of the up trend.\n"},
      {"first day of the down trend", trendParagraph + "This is the first day of the down trend.  Your best "
                                      "strategy is to establish a short position and hold it until the end of the "
                                      "down trend.\n"},
      {"holding the up trend", trendParagraph + "Your best strategy is to hold your long position until the end "
                                               "of the up trend.\n"},
      {"holding the down trend", trendParagraph + "Your best strategy is to hold your short position until the "
                                                 "end of the down trend.\n"},
  };
  // The size test comes first so compare is never given an offset before the start of a text
  // shorter than the tail.
  auto endsWith = [](const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };

  // The first bar of each kind, scanning the samples in order.
  std::map<std::string, std::pair<std::string, int>> found;
  for (const std::string& source : SampleSources()) {
    // Stops reading sources once every kind has a bar; each source is loaded alone, and bars start
    // at 2 since the advice needs the bar before.
    if (found.size() == std::size(kinds)) break;
    const std::unique_ptr<AppState> app = Loaded({source});
    for (int bar = 2; bar <= app->store.LastBar; ++bar)
      for (const auto& [kind, tail] : kinds)
        if (!found.contains(kind) && endsWith(Printed(app->store, bar), tail)) found[kind] = {source, bar};
  }

  for (const auto& [kind, tail] : kinds) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(found.contains(kind)) << "no sample bar gives this advice";
    const auto& [source, bar] = found[kind];
    SCOPED_TRACE(source + " bar " + std::to_string(bar));
    // Each kind's bar is asked for by number; the output must equal the text from a fresh load of
    // that source alone, end with the kind's tail and hold no CR.
    const Outcome run = Command({"advise", "--bar", std::to_string(bar), source});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Printed(Loaded({source})->store, bar));
    EXPECT_TRUE(endsWith(run.out, tail));
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
  }
}

TEST(AdviseCommand, BarsInTheOrderGivenThenEveryBarFromTheStart) {
  // One store, in order: bars the second source does not reach keep the first's.
  const std::unique_ptr<AppState> app = Loaded({kCycle20, kTrendCycle});
  const AnalysisStore& s = app->store;
  const int last = s.LastBar;
  // Bars named with --bar print first in the order given, 30 then 2, then the --from range up to
  // LastBar; texts are parted by one blank line.
  const Outcome run =
      Command({"advise", "--from", std::to_string(last - 2), "--bar", "30", "--bar", "2", kCycle20, kTrendCycle});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Printed(s, 30) + "\n" + Printed(s, 2) + "\n" + Printed(s, last - 2) + "\n" +
                         Printed(s, last - 1) + "\n" + Printed(s, last));

  // Without a bar named: the last bar of the last source.
  EXPECT_EQ(Command({"advise", kCycle20, kTrendCycle}).out, Printed(s, last));
  // --from 2 prints every bar from 2 to LastBar, counted by the lines that begin "For "; the count
  // uses last from the two-source store, so TRENDCYC alone must end at the same bar.
  std::istringstream all(Command({"advise", "--from", "2", kTrendCycle}).out);
  int texts = 0;
  for (std::string line; std::getline(all, line);) texts += line.rfind("For ", 0) == 0;
  EXPECT_EQ(texts, last - 1);
}

TEST(AdviseCommand, ABarWithoutAdviceFailsBeforeAnyIsPrinted) {
  const int last = Loaded({kCycle20})->store.LastBar;
  const std::string after = std::to_string(last + 1);
  // Each case names some bar outside 2 to LastBar; the whole command then fails with status 2
  // before printing anything, even bar 5, which alone would be printed, and writes one error line
  // stating the range.
  const std::vector<std::vector<std::string>> refused = {
      {"--bar", "1"},  // no bar before it
      {"--bar", "0"},
      {"--bar", "-3"},
      {"--bar", after},
      {"--from", after},
      {"--from", "1"},
      {"--bar", "5", "--bar", after},  // nothing of the first bar either
      {"--bar", "5", "--from", "-2000000000"},
  };
  for (std::vector<std::string> args : refused) {
    SCOPED_TRACE(args.back());
    args.insert(args.begin(), "advise");
    args.push_back(kCycle20);
    const Outcome run = Command(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("2 to " + std::to_string(last)), std::string::npos) << run.err;
  }
  // Both ends of the range are accepted.
  EXPECT_EQ(Command({"advise", "--bar", "2", "--bar", std::to_string(last), kCycle20}).status, 0);

  // Usage faults also give status 2 and no output: no source, a bar that is not a number or has
  // eleven digits, an unknown option and an unknown type.
  for (std::vector<std::string> usage : std::vector<std::vector<std::string>>{
           {"advise"}, {"advise", "--bar", "5x", kCycle20}, {"advise", "--bar", "99999999999", kCycle20},
           {"advise", "--at", "5", kCycle20}, {"advise", "--type", "nonsense", kCycle20}}) {
    SCOPED_TRACE(usage.back());
    const Outcome run = Command(usage);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
  }
}

TEST(AdviseCommand, ASourceThatFailsIsReportedAndTheRestRuns) {
  TempFolder folder;
  // Two lines hold no bars; the good file holds 100 bars from CycleBars written as an ASCII file.
  const std::string bad = folder.Write("BAD.TXT", "only\r\ntwo lines\r\n");
  const std::string good = folder.Write("GOOD.TXT", AsciiFileText(CycleBars(100, 20, 5), "G"));

  // A source of which nothing was read leaves the store as it was.
  const Outcome unreadableFirst = Command({"advise", bad, good});
  // Status 1 marks a data fault, against 2 for usage; the bad source is warned about and the good
  // one's advice still prints.
  EXPECT_EQ(unreadableFirst.status, 1);
  const std::unique_ptr<AppState> goodAlone = Loaded({good});
  EXPECT_EQ(unreadableFirst.out, Printed(goodAlone->store, goodAlone->store.LastBar));
  EXPECT_EQ(unreadableFirst.err.rfind("ASCII File Warning: ", 0), 0u);

  // The last source not read: no advice on the bars of the one before it.
  const Outcome unreadableLast = Command({"advise", good, bad});
  EXPECT_EQ(unreadableLast.status, 1);
  EXPECT_EQ(unreadableLast.out, "");
  EXPECT_NE(unreadableLast.err.find("tide98: no advice: BAD.TXT was not read: the file holds no bars\n"),
            std::string::npos)
      << unreadableLast.err;

  // The advice of the store the good source left.
  const std::string nowhere = folder.File("nowhere:3");
  // A path that cannot be selected is reported by name, and the store the good source left still
  // gives its last bar's advice.
  const Outcome unselectable = Command({"advise", good, nowhere});
  EXPECT_EQ(unselectable.status, 1);
  const std::unique_ptr<AppState> goodOnly = Loaded({good});
  EXPECT_EQ(unselectable.out, Printed(goodOnly->store, goodOnly->store.LastBar));
  EXPECT_NE(unselectable.err.find("tide98: " + nowhere + ": "), std::string::npos) << unselectable.err;

  // Nothing loaded and no bar named: no advice, and the fault is the data's.
  const Outcome nothing = Command({"advise", nowhere});
  // With no source loaded there are fewer than two bars, so no advice; the status is 1, as for the
  // other data faults.
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.out, "");
  EXPECT_NE(nothing.err.find("tide98: no advice: fewer than two bars were loaded\n"), std::string::npos);

  // Data files are only read; the command writes no file of its own.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace tide
