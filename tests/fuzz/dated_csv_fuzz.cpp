// Any bytes as a Dated CSV file, read in memory: the header test and the date
// parser survive them, the reader keeps its contract, and a failure (and only
// a failure) clears SecurityName.
#include "fuzz_support.h"
#include "import/calendar_date.h"
#include "import/dated_csv_reader.h"
#include "import/dated_csv_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  const std::string_view bytes = Text(data, size);
  NamesDateAndClose(bytes);
  CalendarDateNumber(bytes.substr(0, bytes.find_first_of("\r\n,;\t")));
  SilentUi ui;
  RunFileReader(*app, ui, ReadDatedCsvBytes, "SECURITY.csv", bytes, size % 2, kFirstTextBar);
  Check(app->shell.SecurityName.empty() == (ui.messages > 0));
  return 0;
}
