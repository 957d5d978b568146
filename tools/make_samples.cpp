// Writes the bundled sample securities into a folder (data/samples by default).
// The output is the same on every run: the series are fixed and seeded.
#include <cstdio>
#include <filesystem>
#include <string>

#include "io/file_bytes.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  if (tide::WriteFileAtomically(path.string(), bytes)) return true;
  std::fprintf(stderr, "make_samples: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "data/samples";
  std::filesystem::create_directories(out / "ascii");
  using namespace tide;
  const struct {
    const char* file;
    const char* title;
    SampleBars bars;
  } samples[] = {
      {"CYCLE20.TXT", "Clean 20-bar cycle", CycleBars(400, 20, 5)},
      {"TRENDCYC.TXT", "Rising trend with a 24-bar cycle", TrendCycleBars(600, 24, 0.05)},
      {"RANDWALK.TXT", "Seeded random walk", RandomWalkBars(1500, 19980105, 250, 2.5)},
      {"SMALLPRC.TXT", "Prices below 10", ScaledBars(CycleBars(300, 16, 3), 0.05)},
      {"LARGEPRC.TXT", "Prices above 1000", ScaledBars(TrendCycleBars(800, 30, 0.1), 40)},
      // Bars 5 to 4999: the store holds bars up to 5000 and ASCII data starts on line 5.
      {"LONG4999.TXT", "Seeded random walk, 4995 bars", RandomWalkBars(4995, 42, 1200, 12)},
  };
  bool ok = true;
  for (const auto& sample : samples) ok = Write(out / "ascii" / sample.file, AsciiFileText(sample.bars, sample.title)) && ok;
  return ok ? 0 : 1;
}
