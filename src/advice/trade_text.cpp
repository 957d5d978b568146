// The simulation's trades as text.
#include "advice/trade_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/number_text.h"

namespace tide {
namespace {

// The export's number text has a sign place: a blank for a number not negative.
std::string Bare(std::string text) {
  // Only the first character is dropped, and only if it is a blank: " 12.5" becomes "12.5",
  // "-12.5" stays as it is, and an empty text comes back empty.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The price text without the blanks that align it in a field of its own.
std::string Price(double value) {
  std::string text = FormatPrice(static_cast<float>(value));
  // For an empty or all-blank text find_first_not_of gives npos, and std::min clamps it to size(),
  // so substr returns an empty string instead of throwing.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string RightAligned(const std::string& text, std::size_t width) {
  // A text as wide as the column or wider is returned whole, never cut, so a long value pushes the
  // later columns of its line to the right.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The bar's date in the export's number text, without its sign blank.
std::string Date(const AnalysisStore& s, int bar) { return Bare(StandardText(s.BarDate[bar])); }

}  // namespace

std::string SideText(TradeSide side) { return side == TradeSide::Long ? "Long" : "Short"; }

std::array<std::string, 5> TradeGridRow(const AnalysisStore& s, const Trade& trade) {
  // The grid row has no exit date; the open trade still shows its exit price, followed by "
  // open".
  return {Date(s, trade.entryBar) + "  " + SideText(trade.side), Price(trade.entry),
          Price(trade.exit) + (trade.Open() ? "  open" : ""), Price(trade.profit), Price(trade.cumulativeProfit)};
}

std::string NoTradesText(const AnalysisStore& s) {
  // std::max keeps the count from going negative: FirstBar 5 and LastBar 2 give 2 - 5 + 1 = -2,
  // printed as 0.
  return "None: the simulation starts on the 31st bar analysed, and " +
         std::to_string(std::max(0, s.LastBar - s.FirstBar + 1)) + " were analysed.";
}

std::vector<FigureLine> FigureLines(const TradeFigures& f) {
  char percent[32];
  // One decimal and a literal percent sign: 37.5 prints "37.5%".
  std::snprintf(percent, sizeof percent, "%.1f%%", f.winnerPercent);
  return {
      {"Net profit of the closed trades", Price(f.netProfit)},
      {"Closed trades", std::to_string(f.closedTrades)},
      {"Winners", std::to_string(f.winners) + " (" + percent + ")"},
      {"Losers", std::to_string(f.losers)},
      {"Average win", Price(f.averageWin)},
      {"Average loss", Price(f.averageLoss)},
      {"Largest win", Price(f.largestWin)},
      {"Largest loss", Price(f.largestLoss)},
      {"Profit factor", f.profitFactor ? Price(*f.profitFactor) : "none (no losing trade)"},
      {"Largest drawdown", Price(f.largestDrawdown)},
      {"Open trade's profit", f.openProfit ? Price(*f.openProfit) : "no trade"},
  };
}

std::string TradeTable(const AnalysisStore& s, const std::vector<Trade>& trades) {
  constexpr std::size_t kDate = 10, kSide = 7, kPrice = 12;
  // The heading follows the rows' widths: Entry Date in 10, two blanks, Side padded to 7, then 12
  // for each price and 12 (10 plus two blanks) for the exit date.
  std::string text = RightAligned("Entry Date", kDate) + "  " + std::string("Side") + std::string(kSide - 4, ' ') +
                     RightAligned("Entry", kPrice) + RightAligned("Exit Date", kDate + 2) +
                     RightAligned("Exit", kPrice) + RightAligned("Profit", kPrice) +
                     RightAligned("Cum Profit", kPrice) + "\n";
  for (const Trade& t : trades) {
    const std::string side = SideText(t.side);
    // The side is padded to kSide characters ("Short" gets 2 blanks, "Long" 3), and the open trade
    // has "open" in the exit date column.
    text += RightAligned(Date(s, t.entryBar), kDate) + "  " + side + std::string(kSide - side.size(), ' ') +
            RightAligned(Price(t.entry), kPrice) + RightAligned(t.Open() ? "open" : Date(s, t.exitBar), kDate + 2) +
            RightAligned(Price(t.exit), kPrice) + RightAligned(Price(t.profit), kPrice) +
            RightAligned(Price(t.cumulativeProfit), kPrice) + "\n";
  }
  return text;
}

std::string FiguresText(const TradeFigures& figures) {
  std::string text;
  for (const FigureLine& line : FigureLines(figures))
    text += line.label + std::string(34 - line.label.size(), ' ') + RightAligned(line.value, 12) + "\n";
  return text;
}

std::string TradeCsv(const AnalysisStore& s, const std::vector<Trade>& trades) {
  // The header ends in CR LF like every trade line.
  std::string text = "Entry Date,Side,Entry,Exit Date,Exit,Profit,Cum Profit\r\n";
  for (const Trade& t : trades) {
    // The numbers use StandardText, not FormatPrice as the grid and the table do; the open trade's
    // exit date field is empty but its exit price is still written.
    text += Date(s, t.entryBar) + ',' + SideText(t.side) + ',' + Bare(StandardText(t.entry)) + ',' +
            (t.Open() ? "" : Date(s, t.exitBar)) + ',' + Bare(StandardText(t.exit)) + ',' +
            Bare(StandardText(t.profit)) + ',' + Bare(StandardText(t.cumulativeProfit)) + "\r\n";
  }
  return text;
}

}  // namespace tide
