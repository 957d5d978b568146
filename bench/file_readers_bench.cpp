// Loading an Ensign, FutureSource, Technical Tools and Worden TC2000 file whose
// last bar is 4999, from the file on disk to the bars in the store. Each
// benchmark reports ns_per_bar, the time of one load divided by its bars
// (4999, or fewer after the header records of FutureSource and Technical Tools).
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"

namespace tide {
namespace {

constexpr int kLastBar = 4999;

class QuietUi final : public Ui {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
  }
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return ""; }
  void SetCursor(Cursor) override {}
  void YieldToEvents() override {}
  void SetWindowTitle(std::string_view) override {}
  void SetVisible(Control, bool) override {}
  void SetChecked(Control, bool) override {}
  void SetMasterList(const std::vector<std::string>&) override {}
  void Beep() override {}
};

// Bar k's prices: a slow wave around 100.
double Price(int k, double offset) { return 100 + 20 * std::sin(k / 15.0) + offset; }

void AppendShort(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

void AppendLong(std::string& bytes, std::uint32_t value) {
  AppendShort(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
  AppendShort(bytes, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// IEEE to MBF for the normal positive and zero values written here: the
// exponent moves up by 2 and to the top byte, the sign to bit 23.
std::uint32_t Mbf(double value) {
  const std::uint32_t bits = Bits(static_cast<float>(value));
  if (bits == 0) return 0;
  return (((bits >> 23) & 0xFF) + 2) << 24 | (bits >> 31) << 23 | (bits & 0x7FFFFF);
}

std::string EnsignBytes() {
  std::string bytes;
  for (int k = 0; k < kLastBar; ++k) {
    AppendLong(bytes, static_cast<std::uint32_t>(900101 + k));
    for (double offset : {0.0, 1.0, -1.0, 0.5, 0.0}) AppendLong(bytes, Bits(static_cast<float>(Price(k, offset))));
    AppendLong(bytes, 0);
  }
  return bytes;
}

std::string FutureSourceBytes() {
  std::string bytes(150, '\0');
  for (int k = 0; k < kLastBar - 15; ++k) {
    AppendShort(bytes, static_cast<std::uint16_t>(10000 + k));
    for (double offset : {0.0, 1.0, -1.0, 0.5}) AppendShort(bytes, static_cast<std::uint16_t>(Price(k, offset) * 100));
  }
  return bytes;
}

std::string TechToolsBytes() {
  std::string bytes;
  AppendShort(bytes, static_cast<std::uint16_t>(-3));  // 32nds: the slowest price code
  bytes.resize(16, '\0');
  for (int k = 0; k < kLastBar - 1; ++k) {
    AppendShort(bytes, static_cast<std::uint16_t>(30000 + k));
    for (double offset : {0.0, 1.0, -1.0, 0.5}) AppendShort(bytes, static_cast<std::uint16_t>(Price(k, offset) * 10));
    bytes.resize(bytes.size() + 6, '\0');
  }
  return bytes;
}

std::string WordenBytes() {
  std::string bytes = "BENCHMARK SECURITY    ";
  bytes.resize(48, '\0');
  bytes[26] = 'M';  // 6 fields
  for (int k = 0; k < kLastBar; ++k) {
    AppendLong(bytes, Mbf(900101 + k));
    for (double offset : {1.0, -1.0, 0.5}) AppendLong(bytes, Mbf(Price(k, offset)));
    AppendLong(bytes, Mbf(1e5));
    AppendLong(bytes, Mbf(Price(k, 0)));
  }
  return bytes;
}

// Writes the file into a per-process folder and loads it once per iteration.
void LoadFile(benchmark::State& state, void (*reader)(AppState&, Ui&), const std::string& name,
              const std::string& bytes) {
  const std::string folder = "/tmp/tide98-bench-" + std::to_string(::getpid());
  ::mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/" + name;
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  AppState app;
  QuietUi ui;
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

void BM_LoadEnsignFile(benchmark::State& state) { LoadFile(state, ReadEnsignFile, "BENCH.D", EnsignBytes()); }
void BM_LoadFutureSourceFile(benchmark::State& state) {
  LoadFile(state, ReadFutureSourceFile, "BENCH.DCH", FutureSourceBytes());
}
void BM_LoadTechToolsFile(benchmark::State& state) {
  LoadFile(state, ReadTechToolsFile, "BENCH.TTD", TechToolsBytes());
}
void BM_LoadWordenFile(benchmark::State& state) { LoadFile(state, ReadWordenFile, "BENCH.NDX", WordenBytes()); }

BENCHMARK(BM_LoadEnsignFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFutureSourceFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTechToolsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWordenFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
