// The Trade Wizard's advice text and its pick rules.
#include "advice/trade_wizard.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

// One bar's inputs to the advice, in the order the case tables list them; a table entry that stops
// after the two averages gets phase 180 and cycle 20, which fall in neither hold-position phase
// window the cases below exercise.
struct BarValues {
  const char* mode;
  float sine, leadSine, fastMA, slowMA;
  float phase = 180;
  Integer cycle = 20;
};

// The bar asked about. The advice compares it with bar 9 before it, so each case sets exactly
// these two bars.
constexpr int kBar = 10;
// The break between paragraphs of the advice text: two CR-LF pairs, a blank line between them.
const std::string kNl = "\r\n\r\n";
// Every cycle-mode answer below starts with this text, since each case dates bar 10 as 990105 with
// a cycle of 20; the doubled spaces before the date and the cycle are part of the expected text.
const std::string kCycleHead =
    "For  990105:" + kNl + "Currently in a Cycle Mode.  The Dominant Cycle is  20." + kNl +
    "If the Dominant Cycle length is decreasing the predicted cyclic turning point will be late.  If the Dominant "
    "Cycle length is increasing the predicted cyclic turning point will be early." + kNl;
// The fixed middle paragraph of every trend-mode answer, between the trend's direction and the
// strategy sentence.
const std::string kTrendParagraph =
    "The Trend mode is usually characterized by erratic behavior of the Phase display and the Sinewave Indicator.  "
    "The prediction is not particularly useful in the trend mode.  The cycle contour plot shows the energy is not "
    "focused or the dominant cycle is changing.";

// Writes only these seven fields of one bar; everything else in the store stays as a fresh store
// holds it.
void SetBar(AnalysisStore& s, int bar, const BarValues& v) {
  SetMode(s.Mode[bar], v.mode);
  s.Sine[bar] = v.sine;
  s.LeadSine[bar] = v.leadSine;
  s.FastMA[bar] = v.fastMA;
  s.SlowMA[bar] = v.slowMA;
  s.Phase[bar] = v.phase;
  s.DominantCycle[bar] = v.cycle;
}

// A fresh store per call, so no case sees another's bars; bar 10 is both the last loaded bar and
// the only one with a date.
std::string Advice(const BarValues& before, const BarValues& bar) {
  auto s = std::make_unique<AnalysisStore>();
  s->LastBar = kBar;
  s->BarDate[kBar] = 990105;
  SetBar(*s, kBar - 1, before);
  SetBar(*s, kBar, bar);
  return TradeWizardText(*s, kBar);
}

TEST(TradeWizard, CycleModeAdvice) {
  const BarValues cycleLong{" Cycle", 0, 1, 0, 0};    // lead sine above the sine
  const BarValues cycleShort{" Cycle", 1, 0, 0, 0};   // lead sine below the sine
  // The rest of the long-hold warning after the phase number, shared by two cases.
  const std::string longReversal =
      " degrees.  Watch for an imminent trade reversal to a short position, signaled by the Sinewave Indicator.";
  struct Case {
    const char* name;
    BarValues before, bar;
    std::string tail;  // what follows the two fixed cycle-mode paragraphs
  };
  // The first three cases enter cycle mode from trend: lead sine above sine with fast above slow
  // average gives long (0<1, 2>1), both pointing down gives short, and disagreement (lead above,
  // fast 1 below slow 2) gives flat. The long warning appears at phase 60 and 89.9, printed
  // truncated as 89, but not at 45 or 90. The short warning appears at 260 but not at 60.
  const Case cases[] = {
      {"first cycle bar, long: go flat or hold long", {" Trend", 1, 0, 0, 0}, {" Cycle", 0, 1, 2, 1},
       "This is the first bar of a cycle mode.  Your best strategy is to go flat or hold your long position and wait "
       "for the next crossing of the Sinewave Indicator."},
      {"first cycle bar, short: go flat or hold short", {" Trend", 0, 1, 0, 0}, {" Cycle", 1, 0, 1, 2},
       "This is the first bar of a cycle mode.  Your best strategy is to go flat or hold your short position and "
       "wait for the next crossing of the Sinewave Indicator."},
      {"first cycle bar, sines and averages disagree: go flat and wait", {" Trend", 1, 0, 0, 0},
       {" Cycle", 0, 1, 1, 2},
       "This is the first bar of a cycle mode.  Your best strategy is to go flat and wait for the next crossing of "
       "the Sinewave Indicator."},
      {"lead sine just crossed above", cycleShort, cycleLong, "Buy Long immediately. "},
      {"lead sine just crossed below", cycleLong, cycleShort, "Sell short immediately. "},
      {"hold long, phase inside the window", cycleLong, {" Cycle", 0, 1, 0, 0, 60},
       "Hold your long position.  Phase is  60" + longReversal},
      {"hold long, phase truncated to whole degrees", cycleLong, {" Cycle", 0, 1, 0, 0, 89.9f},
       "Hold your long position.  Phase is  89" + longReversal},
      {"hold long, phase exactly 90", cycleLong, {" Cycle", 0, 1, 0, 0, 90}, "Hold your long position.  "},
      {"hold long, phase exactly at the window's start", cycleLong, {" Cycle", 0, 1, 0, 0, 45},
       "Hold your long position.  "},
      {"hold short, phase inside the window", cycleShort, {" Cycle", 1, 0, 0, 0, 260},
       "Hold your short position.  Phase is  260 degrees.  Watch for an imminent trade reversal to a long position, "
       "signaled by the Sinewave Indicator."},
      {"hold short, phase below the short window", cycleShort, {" Cycle", 1, 0, 0, 0, 60},
       "Hold your short position.  "},
      {"lead sine equal to the sine adds nothing", cycleLong, {" Cycle", 1, 1, 0, 0}, ""},
  };
  // Each expected answer is the shared cycle head plus the case's tail; the trace names the
  // failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Advice(c.before, c.bar), kCycleHead + c.tail);
  }
}

TEST(TradeWizard, ZeroCycleGivesNoPhaseSentence) {
  // Phase 60 warns a long hold when the cycle is 20, but with a cycle of 0 the phase sentence is
  // dropped, while the head still reports the cycle.
  const std::string text = Advice({" Cycle", 0, 1, 0, 0}, {" Cycle", 0, 1, 0, 0, 60, 0});
  EXPECT_NE(text.find("The Dominant Cycle is  0."), std::string::npos);
  // 26 is the length of "Hold your long position.  ", so the answer ends right after the hold
  // sentence.
  EXPECT_EQ(text.substr(text.size() - 26), "Hold your long position.  ");
}

// Direction follows the fast average against the slow one at the bar, with equal counting as up. A
// trend's first day is a bar whose bar before was in cycle mode or whose averages pointed the
// other way.
TEST(TradeWizard, TrendModeAdvice) {
  const std::string up = "For  990105:" + kNl + "Currently in a Trend Mode.  The Trend is up.  " + kNl + kTrendParagraph + kNl;
  const std::string down =
      "For  990105:" + kNl + "Currently in a Trend Mode.  The Trend is down.  " + kNl + kTrendParagraph + kNl;
  const std::string firstUp =
      "This is the first day of the up trend.  Your best strategy is to establish a long position and hold it until "
      "the end of the up trend.";
  const std::string holdUp = "Your best strategy is to hold your long position until the end of the up trend.";
  const std::string firstDown =
      "This is the first day of the down trend.  Your best strategy is to establish a short position and hold it "
      "until the end of the down trend.";
  const std::string holdDown = "Your best strategy is to hold your short position until the end of the down trend.";
  struct Case {
    const char* name;
    BarValues before, bar;
    std::string text;
  };
  const Case cases[] = {
      {"up, averages crossed", {" Trend", 0, 0, 1, 2}, {" Trend", 0, 0, 2, 1}, up + firstUp},
      {"up, held", {" Trend", 0, 0, 2, 1}, {" Trend", 0, 0, 2, 1}, up + holdUp},
      {"equal averages count as up; the bar before equal too: held", {" Trend", 0, 0, 1, 1},
       {" Trend", 0, 0, 1, 1}, up + holdUp},
      {"up after a cycle bar is its first day", {" Cycle", 0, 0, 2, 1}, {" Trend", 0, 0, 2, 1}, up + firstUp},
      {"down, averages crossed", {" Trend", 0, 0, 2, 1}, {" Trend", 0, 0, 1, 2}, down + firstDown},
      {"down, held", {" Trend", 0, 0, 1, 2}, {" Trend", 0, 0, 1, 2}, down + holdDown},
      {"down after a cycle bar is its first day", {" Cycle", 0, 0, 1, 2}, {" Trend", 0, 0, 1, 2},
       down + firstDown},
      {"a mode never written counts as trend", {"      ", 0, 0, 2, 1}, {"      ", 0, 0, 2, 1}, up + holdUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Advice(c.before, c.bar), c.text);
  }
}

TEST(TradeWizard, PickedBarOutsideTwoToLastBarIsIgnored) {
  // -3, 0 and 1 lie below bar 2; 11 and the larger values lie beyond LastBar 10.
  for (int bar : {-3, 0, 1, 11, 5001, 100000}) {
    SCOPED_TRACE(bar);
    AppState app;
    app.store.LastBar = 10;
    app.shell.WizardPickMode = 1;
    RecordingUi ui;
    RecordingWizardPrompt prompt;
    ShowTradeWizard(app, ui, prompt, bar);
    // A refused bar shows nothing, shows no prompt and leaves pick mode on, so the next pick is
    // still taken.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.shell.WizardPickMode, 1);
    EXPECT_FALSE(prompt.shown.has_value());
  }
}

TEST(TradeWizard, PickedBarShowsAdviceAndEndsPickMode) {
  // Bar 2 and bar 10 are the two ends of the range a pick may take.
  for (int bar : {2, 10}) {
    SCOPED_TRACE(bar);
    AppState app;
    app.store.LastBar = 10;
    app.store.BarDate[bar] = 990105;
    app.shell.WizardPickMode = 1;
    RecordingUi ui;
    RecordingWizardPrompt prompt;
    ShowTradeWizard(app, ui, prompt, bar);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "TIDE98 Trade Wizard");
    // 16 characters: the date line and its paragraph break.
    EXPECT_EQ(ui.messages[0].text.substr(0, 16), "For  990105:\r\n\r\n");
    // value() requires that the prompt was shown; the shown flag itself is false.
    EXPECT_FALSE(prompt.shown.value());
    EXPECT_EQ(app.shell.WizardPickMode, 0);
  }
}

}  // namespace
}  // namespace tide
