// Loading a file of each binary format whose last bar is 4999, from the file on
// disk to the bars in the store, and of the Dated CSV format beside the ASCII
// format of the same bars. Each benchmark reports ns_per_bar, the time of one
// load divided by the bars it loads.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "state/app_state.h"
#include "import/reader_dispatch.h"
#include "cli/console_ui.h"
#include "import/ascii_reader.h"
#include "import/computrac_reader.h"
#include "import/csi_reader.h"
#include "import/dated_csv_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"
#include "writers/ascii_writer.h"
#include "writers/csi_writer.h"
#include "writers/dated_csv_writer.h"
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

using Format = const DataFormat&;
using Nanoseconds = std::chrono::duration<double, std::nano>;

std::string BenchFolder() { return "/tmp/tide98-bench-" + std::to_string(::getpid()); }

// Writes the file into the per-process folder.
void WriteBenchFile(const std::string& name, const std::string& bytes) {
  ::mkdir(BenchFolder().c_str(), 0700);
  if (std::FILE* out = std::fopen((BenchFolder() + "/" + name).c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

void RemoveBenchFile(const std::string& name) {
  std::remove((BenchFolder() + "/" + name).c_str());
  std::remove(BenchFolder().c_str());
}

// One load of the file, timed.
Nanoseconds TimeLoad(Format format, const std::string& name, AppState& app, Ui& ui) {
  const auto start = std::chrono::steady_clock::now();
  app.shell.DataPath = BenchFolder();
  app.shell.SecurityName = name;
  ReadDataFile(app, ui, format);
  benchmark::DoNotOptimize(app.store.BarClose[app.store.LastBar]);
  return std::chrono::steady_clock::now() - start;
}

// The bars a load gave, or none when it did not load in full.
double LoadedBars(benchmark::State& state, const AnalysisStore& s) {
  if (s.LastBar != kLastBar) state.SkipWithError("the file did not load in full");
  return s.LastBar - s.FirstBar + 1;
}

// Writes the file and loads it once per iteration.
void LoadFile(benchmark::State& state, Format format, const std::string& name, const std::string& bytes,
              AppState& app) {
  WriteBenchFile(name, bytes);
  ConsoleUi ui(std::cerr);
  Nanoseconds loading{0};
  for (auto _ : state) loading += TimeLoad(format, name, app, ui);
  const double bars = LoadedBars(state, app.store);
  state.counters["ns_per_bar"] = loading.count() / (static_cast<double>(state.iterations()) * bars);
  state.SetLabel(std::to_string(static_cast<int>(bars)) + " bars");
  RemoveBenchFile(name);
}

void BM_LoadComputracFile(benchmark::State& state) {
  AppState app;
  app.shell.DataFileNumber = 1;
  app.shell.RecordLength = 28;
  LoadFile(state, *FormatNamed("computrac"), "F1.DAT", ComputracFileBytes(BenchBars(2), 28), app);
}

void BM_LoadCsiFile(benchmark::State& state) {
  AppState app;
  app.shell.DataFileNumber = 1;
  app.shell.CsiPriceCode = 2;
  LoadFile(state, *FormatNamed("csi"), "F001.DTA", CsiFileBytes(BenchBars(2), 2), app);
}

void BM_LoadEnsignFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, *FormatNamed("ensign"), "BENCH.D", EnsignFileBytes(BenchBars(1)), app);
}

void BM_LoadFutureSourceFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, *FormatNamed("futuresource"), "BENCH.DCH", FutureSourceFileBytes(BenchBars(16)), app);
}

void BM_LoadTechToolsFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, *FormatNamed("techtools"), "BENCH.TTD", TechToolsFileBytes(BenchBars(2)), app);
}

void BM_LoadWordenFile(benchmark::State& state) {
  AppState app;
  LoadFile(state, *FormatNamed("worden"), "BENCH.NDX", WordenFileBytes(BenchBars(1), "BENCH"), app);
}

// The same bars as a Dated CSV file and as an ASCII file, loaded in turn in
// each iteration so that both see the same machine: ns_per_bar is the Dated
// CSV load, ascii_ns_per_bar the ASCII load, csv_to_ascii their ratio.
void BM_LoadDatedCsvFileBesideAscii(benchmark::State& state) {
  const SampleBars bars = BenchBars(5);
  WriteBenchFile("BENCH.csv", DatedCsvFileText(bars));
  WriteBenchFile("BENCH.TXT", AsciiFileText(bars, "bench"));
  AppState csvApp, asciiApp;
  ConsoleUi ui(std::cerr);
  Nanoseconds csv{0}, ascii{0};
  for (auto _ : state) {
    csv += TimeLoad(*FormatNamed("csv"), "BENCH.csv", csvApp, ui);
    ascii += TimeLoad(*FormatNamed("ascii"), "BENCH.TXT", asciiApp, ui);
  }
  const double loaded = LoadedBars(state, csvApp.store) * static_cast<double>(state.iterations());
  LoadedBars(state, asciiApp.store);
  state.counters["ns_per_bar"] = csv.count() / loaded;
  state.counters["ascii_ns_per_bar"] = ascii.count() / loaded;
  state.counters["csv_to_ascii"] = csv.count() / ascii.count();
  state.SetLabel(std::to_string(bars.size()) + " bars");
  RemoveBenchFile("BENCH.csv");
  RemoveBenchFile("BENCH.TXT");
}

BENCHMARK(BM_LoadComputracFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCsiFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEnsignFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFutureSourceFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTechToolsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWordenFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDatedCsvFileBesideAscii)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
