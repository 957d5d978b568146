// Loading a file of each binary format whose last bar is 4999, from the file on
// disk to the bars in the store. Each benchmark reports ns_per_bar, the time of
// one load divided by the bars it loads.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "state/app_state.h"
#include "app/console_ui.h"
#include "import/computrac_reader.h"
#include "import/csi_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"
#include "writers/csi_writer.h"
#include "writers/ensign_writer.h"
#include "writers/futuresource_writer.h"
#include "writers/metastock_writer.h"
#include "writers/sample_series.h"
#include "writers/techtools_writer.h"
#include "writers/worden_writer.h"

namespace tide {
namespace {

constexpr int kLastBar = 4999;

// Bars whose last one lands on bar 4999 after `firstBar - 1` header records.
SampleBars BenchBars(int firstBar) { return RandomWalkBars(kLastBar - firstBar + 1, 7, 250, 2.5); }

// Writes the file into a per-process folder and loads it once per iteration.
void LoadFile(benchmark::State& state, void (*reader)(AppState&, Ui&), const std::string& name,
              const std::string& bytes, AppState& app) {
  const std::string folder = "/tmp/tide98-bench-" + std::to_string(::getpid());
  ::mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/" + name;
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  ConsoleUi ui(std::cerr);
  std::chrono::duration<double, std::nano> loading{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.shell.DataPath = folder;
    app.shell.SecurityName = name;
    reader(app, ui);
    benchmark::DoNotOptimize(app.store.BarClose[app.store.LastBar]);
    loading += std::chrono::steady_clock::now() - start;
  }
  const AnalysisStore& s = app.store;
  if (s.LastBar != kLastBar) state.SkipWithError("the file did not load in full");
  const double bars = s.LastBar - s.FirstBar + 1;
  state.counters["ns_per_bar"] = loading.count() / (static_cast<double>(state.iterations()) * bars);
  state.SetLabel(std::to_string(static_cast<int>(bars)) + " bars");
  std::remove(path.c_str());
  std::remove(folder.c_str());
}

void BM_LoadComputracFile(benchmark::State& state) {
  AppState app;
  app.shell.DataFileNumber = 1;
  app.shell.RecordLength = 28;
  LoadFile(state, ReadComputracFile, "F1.DAT", ComputracFileBytes(BenchBars(2), 28), app);
}

void BM_LoadCsiFile(benchmark::State& state) {
  AppState app;
  app.shell.DataFileNumber = 1;
  app.shell.CsiPriceCode = 2;
  LoadFile(state, ReadCsiFile, "F001.DTA", CsiFileBytes(BenchBars(2), 2), app);
}

void BM_LoadEnsignFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, ReadEnsignFile, "BENCH.D", EnsignFileBytes(BenchBars(1)), app);
}

void BM_LoadFutureSourceFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, ReadFutureSourceFile, "BENCH.DCH", FutureSourceFileBytes(BenchBars(16)), app);
}

void BM_LoadTechToolsFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, ReadTechToolsFile, "BENCH.TTD", TechToolsFileBytes(BenchBars(2)), app);
}

void BM_LoadWordenFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, ReadWordenFile, "BENCH.NDX", WordenFileBytes(BenchBars(1), "BENCH"), app);
}

BENCHMARK(BM_LoadComputracFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCsiFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEnsignFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFutureSourceFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTechToolsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWordenFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
