// Any bytes as a CSI data file: the reader, the engine and the simulation must
// survive them without a step outside the store. The first byte picks the
// price code (-8 to 7) and Fast Load.
#include "app/analysis_run.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  static SilentUi ui;
  if (size == 0) return 0;
  WriteFuzzFile(FuzzFolder() + "/F001.DTA", data + 1, size - 1);
  app->shell.DataType = DataTypeField("CSI");
  app->shell.DataPath = FuzzFolder();
  app->shell.DataFileNumber = 1;
  app->shell.CsiPriceCode = (data[0] & 15) - 8;
  app->settings.FastLoad = (data[0] >> 4) & 1;
  RunFromMasterList(*app, ui);
  return 0;
}
