// The engine alone on bars no reader would refuse: any floats (NaN, the
// infinities, zeros, subnormals, huge and negative prices, constant runs),
// any bounds a reader can leave, Fast Load on and off, several securities in
// one store in a row. Then the analysis, the trade simulation, the export
// text and the summary line: every dominant cycle in its range, every mode
// one of its three texts, every export line read back as numbers.
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "portfolio/export_series.h"
#include "portfolio/summary_line.h"

namespace {

using namespace tide;

// 15 on a warm-up bar; otherwise 6..50, and never above the bar's own index,
// except that the next bar's floor raises a cycle below 6 (bars 2 to 5) to 6.
TIDE_FUZZ_CHECK bool CycleInRange(int cycle, int bar) {
  if (cycle == 15 || cycle == 6) return true;
  return cycle <= 50 && cycle <= bar && (cycle > 6 || cycle == bar);
}

// Compared a character at a time: memcmp would be reported to the fuzzer.
TIDE_FUZZ_CHECK bool IsModeText(const ModeText& mode) {
  for (const std::string_view text : {kCycleMode, kTrendMode, std::string_view("      ")}) {
    bool same = text.size() == mode.size();
    for (std::size_t k = 0; same && k < mode.size(); ++k) same = mode[k] == text[k];
    if (same) return true;
  }
  return false;
}

// A field of the export: the standard text of a number and one blank.
TIDE_FUZZ_CHECK bool ReadsAsNumber(std::string_view field) {
  if (field.size() < 2 || field.back() != ' ') return false;
  const std::string text(field.substr(0, field.size() - 1));
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

TIDE_FUZZ_CHECK void CheckExport(const AnalysisStore& s) {
  const std::string text = ExportText(s);
  std::size_t start = text.find("\r\n") + 2;  // after the header
  int bar = s.FirstBar;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    Check(end != std::string::npos);
    const std::string_view line = std::string_view(text).substr(start, end - start);
    int fields = 0;
    for (std::size_t from = 0; from <= line.size(); ++fields) {
      const std::size_t comma = std::min(line.find(',', from), line.size());
      Check(ReadsAsNumber(line.substr(from, comma - from)));
      if (fields == 5) Check(std::atoi(std::string(line.substr(from, comma - from)).c_str()) == s.DominantCycle[bar]);
      from = comma + 1;
    }
    Check(fields == 11);
    ++bar;
    start = end + 2;
  }
  Check(bar == std::max<int>(s.LastBar + 1, s.FirstBar));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AnalysisStore* store = new AnalysisStore();
  AnalysisStore& s = *store;
  ResetStore(s);
  FuzzedDataProvider in(data, size);
  const int securities = in.ConsumeIntegralInRange(1, 2);
  for (int security = 0; security < securities && in.remaining_bytes() > 0; ++security) {
    FillFuzzedBars(in, s);
    if (in.ConsumeBool()) s.FirstBar = static_cast<Integer>(std::max(s.LastBar - 150, static_cast<int>(s.FirstBar)));
    ClampBarBounds(s);  // as the run does right after the readers
    AnalyzeBars(s);
    SimulateTrades(s);
    for (int bar = s.FirstBar + 1; bar <= s.LastBar; ++bar) Check(CycleInRange(s.DominantCycle[bar], bar));
    for (const ModeText& mode : s.Mode) Check(IsModeText(mode));
    CheckExport(s);
    Check(SummaryLine(s, "SECURITY").size() <= 103);
  }
  return 0;
}
