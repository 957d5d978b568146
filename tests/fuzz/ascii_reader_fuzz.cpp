// Any bytes as an ASCII price file, read in memory: the reader keeps its
// contract, and a failure (and only a failure) clears SecurityName.
#include "fuzz_support.h"
#include "import/ascii_reader.h"
#include "import/text_bars.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  SilentUi ui;
  RunFileReader(*app, ui, ReadAsciiBytes, "SECURITY.TXT", Text(data, size), size % 2, kFirstTextBar);
  Check(app->shell.SecurityName.empty() == (ui.messages > 0));
  return 0;
}
