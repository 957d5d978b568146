// Any bytes as a FutureSource file, read in memory: the reader keeps its contract.
#include "fuzz_support.h"
#include "import/futuresource_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  SilentUi ui;
  RunFileReader(*app, ui, ReadFutureSourceBytes, "SECURITY.DCH", Text(data, size), size % 2, 16);
  return 0;
}
