// One security's line of the unattended portfolio summary.
#include "portfolio/summary_line.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/rounding.h"

namespace tide {
namespace {

// "*" when the comparison of a with b changed sides on the last bar.
const char* CrossMark(Single a, Single b, Single aBefore, Single bBefore) {
  const bool crossedUp = a > b && aBefore <= bBefore;
  const bool crossedDown = a < b && aBefore >= bBefore;
  return crossedUp || crossedDown ? "*" : " ";
}

const char* SideText(Single a, Single b, const char* above, const char* below) {
  if (a > b) return above;
  if (a < b) return below;
  return "";
}

}  // namespace

std::string SummaryLine(const AnalysisStore& s, const std::string& securityName) {
  const int dataBar = std::clamp<int>(s.LastDataBar, 0, kMaxBar);
  const int last = std::clamp<int>(s.LastBar, 0, kMaxBar);
  // With a single loaded bar (or none) the bar before is slot 0 or whatever an
  // earlier analysis left: the marks then compare with that, never outside the store.
  const int before = std::max(last - 1, 0);

  std::string line = "    ";
  line += PadCut(securityName, 18);
  line += PadCut(StandardText(s.BarDate[dataBar]), 10);
  line += PadCut(FormatPrice(s.BarOpen[dataBar]), 8);
  line += PadCut(FormatPrice(s.BarHigh[dataBar]), 8);
  line += PadCut(FormatPrice(s.BarLow[dataBar]), 8);
  line += PadCut(FormatPrice(s.BarClose[dataBar]), 8);
  line += PadCut(StandardText(int{s.DominantCycle[last]}), 7);
  line += PadCut(StandardText(Int(s.Phase[last])), 7);

  const std::string_view mode = ModeView(s.Mode[last]);
  const std::string_view modeBefore = ModeView(s.Mode[before]);
  const bool modeChanged = (mode == kTrendMode && modeBefore == kCycleMode) ||
                           (mode == kCycleMode && modeBefore == kTrendMode);
  line += modeChanged ? "*" : " ";
  line += std::string(mode) + "  ";

  line += CrossMark(s.FastMA[last], s.SlowMA[last], s.FastMA[before], s.SlowMA[before]);
  line += SideText(s.FastMA[last], s.SlowMA[last], "UP     ", "DOWN   ");
  line += CrossMark(s.LeadSine[last], s.Sine[last], s.LeadSine[before], s.Sine[before]);
  line += SideText(s.LeadSine[last], s.Sine[last], "LONG   ", "SHORT  ");
  return line;
}

std::string NotReadLine(const std::string& securityName, const std::string& cause) {
  return "    " + PadCut(securityName, 18) + "not read: " + cause;
}

}  // namespace tide
