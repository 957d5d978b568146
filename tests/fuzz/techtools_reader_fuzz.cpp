// Any bytes as a Technical Tools file, read in memory: the reader keeps its contract.
#include "fuzz_support.h"
#include "import/techtools_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  SilentUi ui;
  RunFileReader(*app, ui, ReadTechToolsBytes, "SECURITY.TTD", Text(data, size), size % 2, 2);
  return 0;
}
