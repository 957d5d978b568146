// Any bytes as an ASCII price file: the reader and the engine must survive them.
#include "app/analysis_run.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  static SilentUi ui;
  WriteFuzzFile(FuzzFolder() + "/SECURITY.TXT", data, size);
  app->shell.DataType = DataTypeField("ASCII       TXT");
  app->shell.DataPath = FuzzFolder();
  app->shell.SecurityName = "SECURITY.TXT";
  app->settings.FastLoad = size % 2;
  RunFromFileList(*app, ui);
  return 0;
}
