// Any bytes as "QMaster", read in memory: a list (and no message) exactly when
// the file lists something, every line selectable with its numbers beside it.
#include "fuzz_support.h"
#include "import/master_list.h"
#include "import/qmaster_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();  // one list for all inputs, as in the program
  SilentUi ui;
  NoFilePanel files;
  const std::vector<std::string> before = app->shell.MasterListItems;
  const bool listed = ReadQMasterBytes(*app, ui, files, Text(data, size));
  Check(listed == (ui.messages == 0));
  const std::vector<std::string>& lines = app->shell.MasterListItems;
  if (!listed) Check(lines == before);
  if (listed) Check(Within(static_cast<int>(lines.size()), 1, 256));
  for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
    Check(SelectMasterListEntry(app->shell, line) && app->shell.SecurityName.size() == 24);
    Check(Within(app->shell.DataFileNumber, 1, 256));
  }
  Check(!SelectMasterListEntry(app->shell, static_cast<int>(lines.size())));
  return 0;
}
