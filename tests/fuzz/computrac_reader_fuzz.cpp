// Any bytes as a CompuTrac/MetaStock data file: the reader, the engine and the
// simulation must survive them without a step outside the store. The first
// byte picks the record length (a valid one mostly) and Fast Load.
#include "app/analysis_run.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  static SilentUi ui;
  if (size == 0) return 0;
  const std::int16_t lengths[] = {20, 24, 28, 32};
  WriteFuzzFile(FuzzFolder() + "/F1.DAT", data + 1, size - 1);
  app->shell.DataType = DataTypeField("MetaStock");
  app->shell.DataPath = FuzzFolder();
  app->shell.DataFileNumber = 1;
  app->shell.RecordLength = lengths[data[0] & 3];
  app->settings.FastLoad = (data[0] >> 2) & 1;
  RunFromMasterList(*app, ui);
  return 0;
}
