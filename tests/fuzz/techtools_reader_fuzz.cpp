// Any bytes as a Technical Tools file: the reader, the engine and the simulation
// must survive them without a step outside the store.
#include "app/analysis_run.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  static SilentUi ui;
  WriteFuzzFile(FuzzFolder() + "/SECURITY.TTD", data, size);
  app->shell.DataType = DataTypeField("Technical Tools");
  app->shell.DataPath = FuzzFolder();
  app->shell.SecurityName = "SECURITY.TTD";
  app->settings.FastLoad = size % 2;
  RunFromFileList(*app, ui);
  return 0;
}
