// Any bytes as a Technical Tools file, read in memory: the reader keeps its contract.
#include "fuzz_support.h"
#include "import/techtools_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  RunReader(*store, ReadTechToolsBytes, FileRequest("SECURITY.TTD", size % 2 == 1), Text(data, size), 2);
  return 0;
}
