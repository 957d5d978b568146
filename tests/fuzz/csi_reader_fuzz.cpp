// Any bytes as a CSI data file, read in memory: the reader keeps its contract.
// The first byte picks the price code (-8 to 7) and Fast Load; the rest is
// F001.DTA.
#include "fuzz_support.h"
#include "import/csi_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  if (size == 0) return 0;
  ClearBars(app->store);
  app->shell.DataPath = "/data";
  app->shell.DataFileNumber = 1;
  app->shell.CsiPriceCode = (data[0] & 15) - 8;
  app->settings.FastLoad = (data[0] >> 4) & 1;
  SilentUi ui;
  const StoreFence fence(app->store);
  const ReadOutcome outcome = ReadCsiBytes(*app, ui, Text(data + 1, size - 1));
  CheckReaderContract(app->store, fence, ui, 2, outcome);
  return 0;
}
