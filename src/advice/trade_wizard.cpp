// The Trade Wizard's sentences.
#include "advice/trade_wizard.h"

#include <cmath>

#include "engine/number_text.h"

namespace tide {
namespace {

// An empty line between paragraphs, in CR LF line ends.
constexpr const char* kParagraph = "\r\n\r\n";

constexpr const char* kTrendParagraph =
    "The Trend mode is usually characterized by erratic behavior of the Phase display and the Sinewave "
    "Indicator.  The prediction is not particularly useful in the trend mode.  The cycle contour plot "
    "shows the energy is not focused or the dominant cycle is changing.";

// Str(Int(Phase)): the whole degrees below the phase, as a Single prints.
std::string WholeDegrees(Single phase) { return StandardText(static_cast<Single>(std::floor(phase))); }

// The reversal window is the last 900 / DominantCycle degrees before limit,
// in Single. A bar without a measured cycle (0, as in the warm-up of an
// unanalysed slot) has no window: no phase sentence, never a division by 0.
bool NearReversal(const AnalysisStore& s, int bar, Single limit) {
  const Integer cycle = s.DominantCycle[bar];
  if (cycle == 0) return false;
  const Single window = 900.0f / static_cast<Single>(cycle);
  const Single phase = s.Phase[bar];
  // Both bounds are strict: DominantCycle 20 gives a 45 degree window, so at limit 90 a phase of
  // 60 is near a reversal, and phases of 45 and 90 are not.
  return limit - window < phase && phase < limit;
}

std::string CycleModeAdvice(const AnalysisStore& s, int b) {
  std::string t = "Currently in a Cycle Mode.  The Dominant Cycle is " + StandardText(int{s.DominantCycle[b]}) + "." +
                  kParagraph;
  t += "If the Dominant Cycle length is decreasing the predicted cyclic turning point will be late.  If the "
       "Dominant Cycle length is increasing the predicted cyclic turning point will be early.";
  t += kParagraph;
  const Single leadSine = s.LeadSine[b], sine = s.Sine[b];
  // A bar before in trend mode makes this the first bar of a cycle mode; the advice ends there,
  // without the buy, sell or hold sentences below.
  if (ModeView(s.Mode[b - 1]) == kTrendMode) {
    t += "This is the first bar of a cycle mode.  Your best strategy is to go flat ";
    bool held = false;
    // A position is offered to be held only when the lead sine and the moving averages agree in
    // direction; held picks the ending so that "and" is written exactly once.
    if (leadSine > sine && s.FastMA[b] > s.SlowMA[b]) {
      t += "or hold your long position and ";
      held = true;
    }
    if (leadSine < sine && s.FastMA[b] < s.SlowMA[b]) {
      t += "or hold your short position and ";
      held = true;
    }
    t += held ? "wait for the next crossing of the Sinewave Indicator."
              : "and wait for the next crossing of the Sinewave Indicator.";
    return t;
  }
  // A lead sine above the sine means the long side: a crossing since the bar before is an
  // immediate buy, otherwise the long is held. Equal values add neither block.
  if (leadSine > sine) {
    if (s.LeadSine[b - 1] < s.Sine[b - 1]) {
      t += "Buy Long immediately. ";
    } else {
      t += "Hold your long position.  ";
      if (NearReversal(s, b, 90.0f)) {
        t += "Phase is " + WholeDegrees(s.Phase[b]) +
             " degrees.  Watch for an imminent trade reversal to a short position, signaled by the Sinewave "
             "Indicator.";
      }
    }
  }
  // The short side mirrors the long one, with the reversal window ending at 270 degrees instead of
  // 90.
  if (leadSine < sine) {
    if (s.LeadSine[b - 1] > s.Sine[b - 1]) {
      t += "Sell short immediately. ";
    } else {
      t += "Hold your short position.  ";
      if (NearReversal(s, b, 270.0f)) {
        t += "Phase is " + WholeDegrees(s.Phase[b]) +
             " degrees.  Watch for an imminent trade reversal to a long position, signaled by the Sinewave "
             "Indicator.";
      }
    }
  }
  return t;
}

std::string TrendModeAdvice(const AnalysisStore& s, int b) {
  std::string t = "Currently in a Trend Mode.  ";
  const bool cycleBefore = ModeView(s.Mode[b - 1]) == kCycleMode;
  // Written as a negation so that equal moving averages count as an up trend.
  if (!(s.FastMA[b] < s.SlowMA[b])) {
    t += std::string("The Trend is up.  ") + kParagraph + kTrendParagraph + kParagraph;
    // The first day is either a crossing of the averages since the bar before or a change from
    // cycle mode.
    if (s.FastMA[b - 1] < s.SlowMA[b - 1] || cycleBefore) {
      t += "This is the first day of the up trend.  Your best strategy is to establish a long position and hold "
           "it until the end of the up trend.";
    } else {
      t += "Your best strategy is to hold your long position until the end of the up trend.";
    }
  } else {
    t += std::string("The Trend is down.  ") + kParagraph + kTrendParagraph + kParagraph;
    if (s.FastMA[b - 1] > s.SlowMA[b - 1] || cycleBefore) {
      t += "This is the first day of the down trend.  Your best strategy is to establish a short position and "
           "hold it until the end of the down trend.";
    } else {
      t += "Your best strategy is to hold your short position until the end of the down trend.";
    }
  }
  return t;
}

}  // namespace

std::string TradeWizardText(const AnalysisStore& s, int bar) {
  std::string t = "For " + StandardText(s.BarDate[bar]) + ":" + kParagraph;
  // Every mode other than kCycleMode gets the trend mode advice.
  t += ModeView(s.Mode[bar]) == kCycleMode ? CycleModeAdvice(s, bar) : TrendModeAdvice(s, bar);
  return t;
}

bool CanAdviseOnBar(const AnalysisStore& s, int bar) {
  // bar >= 2 and bar - 1 >= FirstBar keep both bars that are read in the loaded security, and
  // kMaxBar keeps bar within the store.
  return bar >= 2 && bar - 1 >= s.FirstBar && bar <= s.LastBar && bar <= kMaxBar;
}

void ShowTradeWizard(AppState& app, Ui& ui, WizardPromptView& prompt, int bar) {
  if (!CanAdviseOnBar(app.store, bar)) return;
  // The prompt is hidden before the message is shown, and the pick mode is reset only after it.
  prompt.Show(false);
  ui.ShowMessage(TradeWizardText(app.store, bar), kTradeWizardTitle);
  app.shell.WizardPickMode = 0;
}

}  // namespace tide
