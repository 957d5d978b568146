// The engine and the ASCII road on the bundled 4995-bar sample (bars 5 to 4999).
// The time each benchmark reports is per bar, in nanoseconds (a manual time of
// one pass divided by its bars; the iteration count is fixed because each
// reported time is so small); five repetitions give the median.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/console_ui.h"
#include "import/reader_dispatch.h"
#include "engine/engine.h"
#include "engine/trade_list.h"
#include "import/ascii_reader.h"
#include "portfolio/export_series.h"

namespace tide {
namespace {

const char* const kSampleFolder = TIDE_SOURCE_DIR "/data/samples/ascii";

std::unique_ptr<AppState> LoadLongSample(Ui& ui) {
  auto app = std::make_unique<AppState>();
  app->shell.DataPath = kSampleFolder;
  app->shell.SecurityName = "LONG4999.TXT";
  ReadDataFile(*app, ui, *FormatNamed("ascii"));
  return app;
}

// Runs pass once per iteration and reports its time divided by bars.
template <typename Pass>
void TimePerBar(benchmark::State& state, int bars, Pass pass) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / bars);
  }
  state.SetLabel("per bar, " + std::to_string(bars) + " bars");
}

void BM_AnalyzeAndSimulate(benchmark::State& state) {
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  TimePerBar(state, app->store.LastBar - app->store.FirstBar, [&] {
    AnalyzeBars(app->store);
    SimulateTrades(app->store);
    benchmark::DoNotOptimize(app->store.StopLine[app->store.LastBar]);
  });
}
BENCHMARK(BM_AnalyzeAndSimulate)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(40)->Repetitions(5);

void BM_ReadAndExport(benchmark::State& state) {
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  const std::string out = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/tide98-bench.csv";
  TimePerBar(state, app->store.LastBar - app->store.FirstBar + 1, [&] {
    ReadDataFile(*app, ui, *FormatNamed("ascii"));
    ExportSeries(app->store, out, ui);
  });
  std::remove(out.c_str());
}
BENCHMARK(BM_ReadAndExport)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(40)->Repetitions(5);

// The trade list and its figures of the analysed long sample, in
// microseconds per security (goal: under 100).
void BM_TradeListAndFigures(benchmark::State& state) {
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  AnalyzeBars(app->store);
  SimulateTrades(app->store);
  for (auto _ : state) {
    const std::vector<Trade> trades = TradeList(app->store);
    benchmark::DoNotOptimize(FiguresOf(trades).netProfit);
  }
  state.SetLabel("per security, " + std::to_string(app->store.LastBar - app->store.FirstBar + 1) +
                 " bars; goal under 100 us");
}
BENCHMARK(BM_TradeListAndFigures)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tide
