// The full redraw of the five chart panes, in the order the steps stack on screen.
#include "charts/redraw_charts.h"

#include <string>

#include "charts/chart_view.h"
#include "charts/cycle_grid.h"
#include "charts/draw_prediction.h"
#include "charts/heat_map.h"
#include "charts/pane_pen.h"
#include "charts/price_axis.h"
#include "charts/trade_marks.h"
#include "engine/number_text.h"

namespace tide {
namespace {

constexpr int kGrey = 8;
constexpr int kBlack = 0;
constexpr int kCycleLineColour = 10;
constexpr Pen kGridPen{kGrey, PenStyle::Dotted, 1};
constexpr Pen kAxisPen{kBlack, PenStyle::Solid, 1};

const char* const kShortMonthNames[] = {" Feb", " Mar", " Apr", " May", " Jun", " Jul",
                                        " Aug", " Sep", " Oct", " Nov", " Dec"};
const char* const kLongMonthNames[] = {" February", " March",   " April",    " May",      " June",    " July",
                                       " August",   " September", " October", " November", " December"};

// January shows the year; the other months their name, short at a spacing of
// 4 or less. A month number outside 1..12 (a garbage date) has no label.
std::string MonthLabel(const AnalysisStore& s, int bar, int spacing) {
  const int month = s.BarMonth[bar];
  if (month == 1) return " " + StandardText(s.BarYear[bar] + 1900);
  if (month < 2 || month > 12) return "";
  return (spacing <= 4 ? kShortMonthNames : kLongMonthNames)[month - 2];
}

struct FixedLabel {
  Pane pane;
  float top;
  const char* text;
};
constexpr FixedLabel kFixedLabels[] = {
    {Pane::Sine, 428, " 0"},     {Pane::Sine, 250, "      Sine"},        {Pane::Phase, 178, " 270"},
    {Pane::Phase, 428, " 180"},  {Pane::Phase, 678, "  90"},             {Pane::Phase, 310, "        Phase"},
    {Pane::Cycle, 128, " 40"},   {Pane::Cycle, 328, " 30"},              {Pane::Cycle, 528, " 20"},
    {Pane::Cycle, 728, " 10"},   {Pane::Cycle, 428, "        Cycle"},
};

int PriceBarWidth(const Settings& settings) {
  if (settings.BarSpacing >= 32) return 4;
  if (settings.BarSpacing <= 4) return 2;
  return settings.PriceStyle == 1 ? settings.PriceLineWidth : 3;
}

class Redraw {
 public:
  Redraw(const ChartInputs& chart, Ui& ui, const ChartPanes& panes)
      : chart_(chart), s_(chart.store), settings_(chart.settings), ui_(ui), panes_(panes),
        date_(panes[Pane::Date], kGridPen), price_(panes[Pane::Price], kGridPen),
        sine_(panes[Pane::Sine], kGridPen), phase_(panes[Pane::Phase], kGridPen),
        cycle_(panes[Pane::Cycle], {kBlack, PenStyle::Solid, 1}) {}

  void Run() {
    DrawDateScale();
    DrawFixedGrid();
    const PriceScale scale = ComputePriceScale(chart_);
    DrawAxis(scale.axisRange);
    ui_.YieldToEvents();
    DrawFixedLabels();
    ui_.YieldToEvents();
    DrawPriceBarsAndPhase();
    DrawCycleGrid(chart_, panes_[Pane::Cycle]);
    DrawFastLines(scale.sineScale);
    DrawSlowLines(scale.sineScale);
    if (settings_.ShowTrades == 1) DrawTradeMarks(chart_, panes_[Pane::Price]);
    for (Pane pane : {Pane::Date, Pane::Price, Pane::Sine, Pane::Phase, Pane::Cycle}) panes_[pane].Show();
    ui_.YieldToEvents();

    chart_.view.PredictionBar = s_.ViewEndBar;
    DrawPrediction(chart_, ui_, panes_[Pane::Price]);
    ui_.SetCursor(Cursor::Default);
    ui_.YieldToEvents();

    if (settings_.SpectrumOn == 1) {
      ui_.SetCursor(Cursor::Busy);
      DrawSpectrum(chart_, panes_[Pane::Cycle]);
      ui_.SetCursor(Cursor::Arrow);
    }
  }

 private:
  float NowX() const { return static_cast<float>(BarX(chart_, s_.ViewEndBar)); }

  // Month lines through every pane (the cycle pane's in black) and the month
  // labels, in grey, along the date pane.
  void DrawDateScale() {
    if (settings_.DateScaleOn != 1) return;
    ForEachMonthLine(chart_, [&](int bar, int x) {
      for (Pane pane : {Pane::Date, Pane::Price, Pane::Sine, Pane::Phase, Pane::Cycle})
        panes_[pane].Line(x, 0, x, kPaneExtent);
      const std::string label = MonthLabel(s_, bar, settings_.BarSpacing);
      if (!label.empty()) panes_[Pane::Date].Text(x, 0, label);
    });
  }

  // The sinewave's zero line and the phase lines at 270, 180 and 90 degrees.
  void DrawFixedGrid() {
    const float right = NowX();
    panes_[Pane::Sine].Line(0, 500, right, 500);
    for (float y : {250.0f, 500.0f, 750.0f}) panes_[Pane::Phase].Line(0, y, right, y);
  }

  // The price axis with the black pen, which the price bars then restyle.
  void DrawAxis(int range) {
    price_.Set(kAxisPen);
    DrawPriceAxis(s_, range, panes_[Pane::Price]);
  }

  // The "now" line at the ViewEndBar stroke and the scale labels beside it.
  void DrawFixedLabels() {
    const float x = NowX();
    sine_.Set(kAxisPen);
    phase_.Set(kAxisPen);
    cycle_.Set(kAxisPen);
    for (Pane pane : {Pane::Sine, Pane::Phase, Pane::Cycle}) panes_[pane].Line(x, 0, x, kPaneExtent);
    for (const FixedLabel& label : kFixedLabels) panes_[label.pane].Text(x, label.top, label.text);
    for (Pane pane : {Pane::Sine, Pane::Phase, Pane::Cycle}) panes_[pane].Show();
  }

  // Bars or the close line in the colour of each bar's mode; a bar of neither
  // mode keeps the colour in force, that of the bar to its right (the axis
  // colour for the right-most bar). The phase beside them. Bars from FirstBar
  // on; the close line and the phase from the bar after it.
  void DrawPriceBarsAndPhase() {
    Surface& price = panes_[Pane::Price];
    Surface& phase = panes_[Pane::Phase];
    price_.SetStyle(PenStyle::Solid, PriceBarWidth(settings_));
    phase_.Set({settings_.PhaseColor, PenStyle::Solid, settings_.PhaseWidth});
    const int spacing = settings_.BarSpacing;
    ForEachShownBar(chart_, [&](int bar, int x) {
      const std::string_view mode = ModeView(s_.Mode[bar]);
      if (mode == kCycleMode) price_.SetColour(settings_.CycleModeColor);
      if (mode == kTrendMode) price_.SetColour(settings_.TrendModeColor);
      const bool joined = JoinsBarBefore(s_, bar);
      if (settings_.PriceStyle == 1) {
        if (joined) price.Line(x - spacing, PriceY(s_, s_.BarClose[bar - 1]), x, PriceY(s_, s_.BarClose[bar]));
      } else {
        price.Line(x, PriceY(s_, s_.BarHigh[bar]), x, PriceY(s_, s_.BarLow[bar]));
        // The open tick starts half a spacing (not rounded) less two units
        // left of the stroke; the close tick reaches a whole half spacing right.
        const float openY = PriceY(s_, s_.BarOpen[bar]);
        price.Line(static_cast<float>(x - spacing / 2.0 + 2), openY, x, openY);
        const float closeY = PriceY(s_, s_.BarClose[bar]);
        price.Line(x, closeY, x + spacing / 2, closeY);
      }
      if (joined) phase.Line(x - spacing, PhaseY(s_.Phase[bar - 1]), x, PhaseY(s_.Phase[bar]));
    });
  }

  void DrawFastLines(double sineScale) {
    price_.Set({settings_.FastMAColor, PenStyle::Solid, settings_.FastMAWidth});
    sine_.Set({settings_.LeadSineColor, PenStyle::Solid, settings_.LeadSineWidth});
    cycle_.Set({kCycleLineColour, PenStyle::Solid, 2});
    const int spacing = settings_.BarSpacing;
    ForEachShownSegment(chart_, [&](int bar, int x) {
      const int left = x - spacing;
      panes_[Pane::Price].Line(left, PriceY(s_, s_.FastMA[bar - 1]), x, PriceY(s_, s_.FastMA[bar]));
      panes_[Pane::Sine].Line(left, SineY(s_.LeadSine[bar - 1], sineScale), x, SineY(s_.LeadSine[bar], sineScale));
      panes_[Pane::Cycle].Line(left, CycleY(s_.DominantCycle[bar - 1]), x, CycleY(s_.DominantCycle[bar]));
    });
  }

  void DrawSlowLines(double sineScale) {
    price_.Set({settings_.SlowMAColor, PenStyle::Solid, settings_.SlowMAWidth});
    sine_.Set({settings_.SineColor, PenStyle::Solid, settings_.SineWidth});
    const int spacing = settings_.BarSpacing;
    ForEachShownSegment(chart_, [&](int bar, int x) {
      const int left = x - spacing;
      panes_[Pane::Price].Line(left, PriceY(s_, s_.SlowMA[bar - 1]), x, PriceY(s_, s_.SlowMA[bar]));
      panes_[Pane::Sine].Line(left, SineY(s_.Sine[bar - 1], sineScale), x, SineY(s_.Sine[bar], sineScale));
    });
  }

  const ChartInputs& chart_;
  AnalysisStore& s_;
  const Settings& settings_;
  Ui& ui_;
  const ChartPanes& panes_;
  PanePen date_, price_, sine_, phase_, cycle_;
};

}  // namespace

void RedrawCharts(const ChartInputs& chart, Ui& ui, const ChartPanes& panes) {
  ComputeVisibleBars(chart);
  for (Pane pane : {Pane::Date, Pane::Price, Pane::Sine, Pane::Phase, Pane::Cycle}) panes[pane].Clear();
  Redraw(chart, ui, panes).Run();
}

}  // namespace tide
