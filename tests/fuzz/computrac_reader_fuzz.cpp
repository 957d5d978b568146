// Any bytes as a CompuTrac/MetaStock data file, read in memory: the reader
// keeps its contract. The first byte picks the record length (a readable one
// mostly) and Fast Load; the rest is F1.DAT.
#include "fuzz_support.h"
#include "import/computrac_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  if (size == 0) return 0;
  const std::int16_t lengths[] = {20, 24, 28, 32};
  ClearBars(app->store);
  app->shell.DataPath = "/data";
  app->shell.DataFileNumber = 1;
  app->shell.RecordLength = lengths[data[0] & 3];
  app->settings.FastLoad = (data[0] >> 2) & 1;
  SilentUi ui;
  const StoreFence fence(app->store);
  const ReadOutcome outcome = ReadComputracBytes(*app, ui, Text(data + 1, size - 1));
  CheckReaderContract(app->store, fence, ui, 2, outcome);
  return 0;
}
