// Any bytes as a Ensign file, read in memory: the reader keeps its contract.
#include "fuzz_support.h"
#include "import/ensign_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  RunReader(*store, ReadEnsignBytes, FileRequest("SECURITY.D", size % 2 == 1), Text(data, size), 1);
  return 0;
}
