// Any bytes as a CSI data file, read in memory: the reader keeps its contract.
// The first byte picks the price code (-8 to 7) and Fast Load; the rest is
// F001.DTA.
#include "fuzz_support.h"
#include "import/csi_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  if (size == 0) return 0;
  LoadRequest request = FileRequest("F1", false);
  request.dataFileNumber = 1;
  request.csiPriceCode = (data[0] & 15) - 8;
  request.fastLoad = (data[0] >> 4) & 1;
  RunReader(*store, ReadCsiBytes, request, Text(data + 1, size - 1), 2);
  return 0;
}
