// The analysis store: every bar-indexed series and bar bound the program shares.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tide {

using Single = float;
using Integer = std::int16_t;

constexpr int kMaxBar = 5000;           // highest bar index; slot 0 is never a bar
constexpr int kSlots = kMaxBar + 1;
constexpr int kMaxPeriod = 50;          // spectrum periods 0..50
constexpr int kWindowSlots = 95;        // AnalysisWindow 0..94
constexpr int kCoefSlots = 62;          // ArCoef and the work vectors 0..61

// A Mode slot: exactly six characters, the leading blank included.
using ModeText = std::array<char, 6>;
constexpr std::string_view kCycleMode = " Cycle";
constexpr std::string_view kTrendMode = " Trend";

inline std::string_view ModeView(const ModeText& mode) { return {mode.data(), mode.size()}; }
inline void SetMode(ModeText& mode, std::string_view text) {
  for (std::size_t k = 0; k < mode.size(); ++k) mode[k] = k < text.size() ? text[k] : ' ';
}

// One process-wide object, never cleared: a new load and analysis overwrite only
// the slots they write, and later analyses read slots that earlier ones left.
// It is large; keep it on the heap.
struct AnalysisStore {
  AnalysisStore();

  // Bar bounds and cursors.
  Integer FirstBar = 0;
  Integer LastBar = 0;
  Integer LastDataBar = 0;
  Integer ViewEndBar = 0;
  Integer CurrentBar = 0;
  Integer IndexScratch = 0;

  // Prices, as the reader loaded them.
  Single BarDate[kSlots] = {};
  Single BarOpen[kSlots] = {};
  Single BarHigh[kSlots] = {};
  Single BarLow[kSlots] = {};
  Single BarClose[kSlots] = {};

  // Date parts.
  Integer BarYear[kSlots] = {};
  Integer BarMonth[kSlots] = {};
  Integer BarDay[kSlots] = {};

  // Indicators.
  Single MedianPrice[kSlots] = {};
  Single Filter10[kSlots] = {};
  Single Filter20[kSlots] = {};
  Integer DominantCycle[kSlots] = {};
  Single Spectrum[kSlots][kMaxPeriod + 1] = {};
  Single Phase[kSlots] = {};
  Single Sine[kSlots] = {};
  Single LeadSine[kSlots] = {};
  Single FastMA[kSlots] = {};
  Single SlowMA[kSlots] = {};
  ModeText Mode[kSlots];
  Single SmoothPrice[kSlots] = {};
  Single DeltaPhase[kSlots] = {};

  // Engine work areas.
  Integer WindowLength = 0;
  Integer ModelOrder = 0;
  Single AnalysisWindow[kWindowSlots] = {};
  Single ArCoef[kCoefSlots] = {};
  Single WorkR[kCoefSlots] = {};
  Single WorkC[kCoefSlots] = {};
  Single WorkD[kCoefSlots] = {};
  Single SineSum = 0;
  Single CosineSum = 0;

  // Trade simulation.
  Single TradePosition[kSlots] = {};
  Single StopLine[kSlots] = {};
  Single EntryPrice = 0;
  Single HighestHigh = 0;
  Single LowestLow = 0;
  double RangeAverage[kSlots] = {};
  double LongStop[kSlots] = {};
  double ShortStop[kSlots] = {};
};

// Brings the bar bounds back inside the store after a load. A failed load may
// leave bounds that describe bars it never reached (a text file of more lines
// than the store holds sets LastBar to its line count); everything that walks
// the bars trusts these bounds, so they are clamped once, right after the readers.
void ClampBarBounds(AnalysisStore& s);

}  // namespace tide
