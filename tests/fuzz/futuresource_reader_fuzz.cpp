// Any bytes as a FutureSource file, read in memory: the reader keeps its contract.
#include "fuzz_support.h"
#include "import/futuresource_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  RunReader(*store, ReadFutureSourceBytes, FileRequest("SECURITY.DCH", size % 2 == 1), Text(data, size), 16);
  return 0;
}
