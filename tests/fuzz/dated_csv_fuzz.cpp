// Any bytes as a Dated CSV file: the header test, the date parser, the reader
// and the engine must survive them.
#include "app/analysis_run.h"
#include "fuzz_support.h"
#include "import/calendar_date.h"
#include "import/dated_csv_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one store for all inputs, as in the program
  static SilentUi ui;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NamesDateAndClose(bytes);
  CalendarDateNumber(bytes.substr(0, bytes.find_first_of("\r\n,;\t")));
  WriteFuzzFile(FuzzFolder() + "/SECURITY.csv", data, size);
  app->shell.DataType = DataTypeField("Dated CSV");
  app->shell.DataPath = FuzzFolder();
  app->shell.SecurityName = "SECURITY.csv";
  app->settings.FastLoad = size % 2;
  RunFromFileList(*app, ui);
  return 0;
}
