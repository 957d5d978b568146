// One security's line of the unattended summary.
#include "portfolio/summary_line.h"

#include <gtest/gtest.h>

#include <memory>

namespace tide {
namespace {

// A store whose last bar 100 is cycle 20, phase 45.7, with the given states.
std::unique_ptr<AnalysisStore> LastBarStore() {
  auto s = std::make_unique<AnalysisStore>();
  s->LastBar = s->LastDataBar = 100;
  s->BarDate[100] = 971231;
  s->BarOpen[100] = 0.5f;
  s->BarHigh[100] = 1234.5f;
  s->BarLow[100] = 5.25f;
  s->BarClose[100] = 12;
  s->DominantCycle[100] = 20;
  s->Phase[100] = 45.7f;
  // Both bar 99 and bar 100 are set because the marks compare the last bar with the one before it:
  // mode, average order and sine order.
  SetMode(s->Mode[99], kCycleMode);
  SetMode(s->Mode[100], kCycleMode);
  // Fast above slow on both bars prints UP without a cross mark.
  s->FastMA[100] = 2;
  s->SlowMA[100] = 1;
  s->FastMA[99] = 2;
  s->SlowMA[99] = 1;
  // LeadSine below Sine on both bars prints SHORT with no mark; raising LeadSine[99] above Sine
  // makes it a cross down.
  s->LeadSine[100] = 0.1f;
  s->Sine[100] = 0.5f;
  s->LeadSine[99] = 0.1f;
  s->Sine[99] = 0.5f;
  return s;
}

// Prices take eight places each, and a value below 1 loses its leading zero (".50"). The phase is
// rounded down: 45.7 prints as 45 and -0.5 as -1.
TEST(SummaryLine, ColumnsOfTheLine) {
  auto s = LastBarStore();
  const std::string line = SummaryLine(*s, "SP.TXT");
  const std::string columns[] = {"    ",      "SP.TXT            ", " 971231   ", "   .50  ", "1234.50 ",
                                 " 5.25   ",  "12.00   ",           " 20    ",    " 45    ",  " ",
                                 " Cycle  ",  " ",                  "UP     ",    " ",        "SHORT  "};
  std::string expected;
  for (const std::string& column : columns) expected += column;
  EXPECT_EQ(line, expected);
  // 4 + 18 + 10 + 4*8 + 7 + 7 + 1 + 8 + 1 + 7 + 1 + 7 = 103.
  EXPECT_EQ(line.size(), 103u);
}

// A "*" takes the place of the separator blank before a field whose state changed between bar 99
// and bar 100. Columns count from 1.
TEST(SummaryLine, MarksAndShiftedTexts) {
  const struct {
    const char* name;
    void (*change)(AnalysisStore&);
    std::size_t column;  // from 1
    const char* text;
  } cases[] = {
      {"cycle to trend marks the mode", [](AnalysisStore& s) { SetMode(s.Mode[100], kTrendMode); }, 79, "* Trend  "},
      {"equal averages before: a cross up", [](AnalysisStore& s) { s.FastMA[99] = s.SlowMA[99]; }, 88, "*UP     "},
      {"the sines crossed down", [](AnalysisStore& s) { s.LeadSine[99] = 0.6f; }, 96, "*SHORT  "},
      {"equal averages print no trend text", [](AnalysisStore& s) { s.FastMA[100] = s.SlowMA[100]; }, 88, "  SHORT  "},
      {"a phase of -0.5 prints as -1", [](AnalysisStore& s) { s.Phase[100] = -0.5f; }, 72, "-1     "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = LastBarStore();
    c.change(*s);
    const std::string line = SummaryLine(*s, "SP.TXT");
    EXPECT_EQ(line.substr(c.column - 1, std::string(c.text).size()), c.text);
  }
}

TEST(SummaryLine, NameIsPaddedOrCutToEighteen) {
  auto s = LastBarStore();
  // The name is cut to 18 characters; the next character is the date field's leading blank.
  EXPECT_EQ(SummaryLine(*s, "A_VERY_LONG_SECURITY_NAME.TXT").substr(4, 19), "A_VERY_LONG_SECURI ");
}

TEST(SummaryLine, ANeverWrittenModeIsSixBlanksAndBarZeroStaysInside) {
  auto s = std::make_unique<AnalysisStore>();
  // A fresh store with LastBar 0 still yields a line; its mode area carries no mark and no mode
  // name.
  const std::string line = SummaryLine(*s, "");
  EXPECT_EQ(line.substr(78, 9), "         ");  // no mark, six blanks, two blanks
}

}  // namespace
}  // namespace tide
