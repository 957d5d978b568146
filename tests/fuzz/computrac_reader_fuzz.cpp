// Any bytes as a CompuTrac/MetaStock data file, read in memory: the reader
// keeps its contract. The first byte picks the record length (a readable one
// mostly) and Fast Load; the rest is F1.DAT.
#include "fuzz_support.h"
#include "import/computrac_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  if (size == 0) return 0;
  LoadRequest request = FileRequest("F1", false);
  request.dataFileNumber = 1;
  const std::int16_t lengths[] = {20, 24, 28, 32};
  request.recordLength = lengths[data[0] & 3];
  request.fastLoad = (data[0] >> 2) & 1;
  RunReader(*store, ReadComputracBytes, request, Text(data + 1, size - 1), 2);
  return 0;
}
