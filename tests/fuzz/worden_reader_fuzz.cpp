// Any bytes as a Worden TC2000 file, read in memory: the reader keeps its
// contract, and the name it takes from the header is a line of text.
#include "fuzz_support.h"
#include "import/worden_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  const ReadOutcome outcome =
      RunReader(*store, ReadWordenBytes, FileRequest("SECURITY.NDX", size % 2 == 1), Text(data, size), 1);
  const std::string& name = outcome.securityName;
  Check(name.size() <= 22);
  for (const char c : name) Check(static_cast<unsigned char>(c) >= 32);
  return 0;
}
