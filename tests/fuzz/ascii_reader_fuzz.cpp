// Any bytes as an ASCII price file, read in memory: the reader keeps its
// contract.
#include "fuzz_support.h"
#include "import/ascii_reader.h"
#include "import/text_bars.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  RunReader(*store, ReadAsciiBytes, FileRequest("SECURITY.TXT", size % 2 == 1), Text(data, size), kFirstTextBar);
  return 0;
}
