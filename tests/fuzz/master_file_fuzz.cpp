// Any bytes as "Master": the list must survive them, and every line it shows
// must be selectable with its numbers beside it.
#include <cstdlib>

#include "fuzz_support.h"
#include "import/master_file.h"
#include "import/master_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one list for all inputs, as in the program
  static SilentUi ui;
  WriteFuzzFile(FuzzFolder() + "/Master", data, size);
  app->shell.DataPath = FuzzFolder();
  const bool listed = ReadMasterFile(*app, ui);
  const int lines = static_cast<int>(app->shell.MasterListItems.size());
  if (listed && (lines == 0 || lines > 255)) std::abort();
  for (int line = 0; line < lines; ++line) {
    if (!SelectMasterListEntry(app->shell, line) || app->shell.SecurityName.size() != 24) std::abort();
  }
  if (SelectMasterListEntry(app->shell, lines)) std::abort();
  return 0;
}
