// Writes the bundled sample securities into a folder (data/samples by default).
// The output is the same on every run: the series are fixed and seeded.
#include <cstdio>
#include <filesystem>
#include <string>

#include "io/file_bytes.h"
#include "writers/ascii_writer.h"
#include "writers/csi_writer.h"
#include "writers/ensign_writer.h"
#include "writers/futuresource_writer.h"
#include "writers/metastock_writer.h"
#include "writers/sample_series.h"
#include "writers/techtools_writer.h"
#include "writers/worden_writer.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  if (tide::WriteFileAtomically(path.string(), bytes)) return true;
  std::fprintf(stderr, "make_samples: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "data/samples";
  for (const char* folder : {"ascii", "metastock", "csi", "files"}) std::filesystem::create_directories(out / folder);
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

  // The same securities in every binary format: a master directory each for
  // the listed types, one file each for the others.
  const SampleBars& cycle = samples[0].bars;
  const SampleBars& trend = samples[1].bars;
  const SampleBars& walk = samples[2].bars;
  const SampleBars& small = samples[3].bars;
  const SampleBars& large = samples[4].bars;
  ok = WriteMetaStockDirectory((out / "metastock").string(), {{"CYCLE20", cycle, 28},
                                                               {"TREND CYCLE", trend, 24},
                                                               {"RANDOM WALK", walk, 20},
                                                               {"SMALL PRICES", small, 28},
                                                               {"LARGE PRICES", large, 28}}) && ok;
  // CSI raw prices hold 18 bits: two decimals below 2621.44, whole numbers above.
  ok = WriteCsiDirectory((out / "csi").string(), {{"CYCLE20", cycle, 2},
                                                   {"TREND CYCLE", trend, 2},
                                                   {"RANDOM WALK", walk, 2},
                                                   {"SMALL PRICES", small, 2},
                                                   {"LARGE PRICES", large, 0}}) && ok;
  ok = Write(out / "files" / "CYCLE20.D", EnsignFileBytes(cycle)) && ok;
  ok = Write(out / "files" / "TRENDCYC.DCH", FutureSourceFileBytes(trend)) && ok;
  ok = Write(out / "files" / "RANDWALK.TTD", TechToolsFileBytes(walk)) && ok;
  ok = Write(out / "files" / "LARGEPRC.NDX", WordenFileBytes(large, "LARGE PRICES")) && ok;
  return ok ? 0 : 1;
}
