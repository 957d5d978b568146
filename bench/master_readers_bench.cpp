// Loading a CompuTrac/MetaStock F<n>.DAT and a CSI F<nnn>.DTA whose last bar is
// 4999, from the file on disk to the bars in the store (bars 2 to 4999). Each
// benchmark reports ns_per_bar, the time of one load divided by its bars.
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
#include "import/computrac_reader.h"
#include "import/csi_reader.h"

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

// IEEE to MBF for the normal positive and zero values written here: the
// exponent moves up by 2 and to the top byte, the sign to bit 23.
std::uint32_t Mbf(double value) {
  const float single = static_cast<float>(value);
  std::uint32_t bits;
  std::memcpy(&bits, &single, sizeof bits);
  if (bits == 0) return 0;
  return (((bits >> 23) & 0xFF) + 2) << 24 | (bits >> 31) << 23 | (bits & 0x7FFFFF);
}

// 28-byte records: date, open, high, low, close, volume, open interest.
std::string ComputracBytes() {
  std::string bytes;
  AppendShort(bytes, kLastBar);
  AppendShort(bytes, kLastBar);
  bytes.resize(28, '\0');
  for (int k = 2; k <= kLastBar; ++k) {
    AppendLong(bytes, Mbf(900101 + k));
    for (double offset : {0.0, 1.0, -1.0, 0.5}) AppendLong(bytes, Mbf(Price(k, offset)));
    AppendLong(bytes, Mbf(1e5));
    AppendLong(bytes, 0);
  }
  return bytes;
}

// 32-byte records with prices in 32nds (the slowest price code), a high bit
// on every close.
std::string CsiBytes() {
  std::string bytes(4, '\0');
  AppendLong(bytes, Mbf(kLastBar));
  bytes.resize(32, '\0');
  for (int k = 2; k <= kLastBar; ++k) {
    AppendLong(bytes, Mbf(900101 + k));
    AppendShort(bytes, 0);
    for (double offset : {0.0, 1.0, -1.0, 0.5}) {
      const double price = Price(k, offset);
      AppendShort(bytes, static_cast<std::uint16_t>(std::floor(price) * 100 + std::floor((price - std::floor(price)) * 32)));
    }
    bytes.resize(bytes.size() + 16, '\0');
    bytes += '\x01';
    bytes += '\0';
  }
  return bytes;
}

// Writes the file into a per-process folder and loads it once per iteration.
void LoadFile(benchmark::State& state, void (*reader)(AppState&, Ui&), const std::string& name,
              const std::string& bytes, AppState& app) {
  const std::string folder = "/tmp/tide98-bench-master-" + std::to_string(::getpid());
  ::mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/" + name;
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  QuietUi ui;
  std::chrono::duration<double, std::nano> loading{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.shell.DataPath = folder;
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
  LoadFile(state, ReadComputracFile, "F1.DAT", ComputracBytes(), app);
}

void BM_LoadCsiFile(benchmark::State& state) {
  AppState app;
  app.shell.DataFileNumber = 1;
  app.shell.CsiPriceCode = -3;
  LoadFile(state, ReadCsiFile, "F001.DTA", CsiBytes(), app);
}

BENCHMARK(BM_LoadComputracFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCsiFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
