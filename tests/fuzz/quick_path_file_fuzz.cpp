// Any bytes as QwkPath.DAT: every entry kept whole, nothing lost on a rewrite.
#include <cstdlib>

#include "app/quick_paths.h"
#include "fuzz_support.h"
#include "import/quick_path_file.h"
#include "io/file_bytes.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = QuickPathFileEntries(text);
  for (const std::string& entry : entries) {
    Check(entry.size() >= kQuickPathMinLength);
    Check(entry.find_first_of("\r\n") == std::string::npos);
    Check(QuickPathType(entry).size() == kQuickPathTypeLength);
    Check(QuickPathType(entry) + entry.substr(kQuickPathTypeLength, 4) + QuickPathFolder(entry) == entry);
  }
  Check(QuickPathFileEntries(QuickPathFileText(entries)) == entries);

  // The file path costs synced writes: every eighth input takes it.
  if (size == 0 || data[0] % 8 != 0) return 0;
  static AppState* app = new AppState();
  static SilentUi ui;
  app->shell.HomeFolder = FuzzFolder();
  WriteFuzzFile(FuzzFolder() + "/QwkPath.DAT", data, size);
  ReadQuickPaths(*app, ui);
  const WizardState& wizard = app->panels.wizard;
  Check(wizard.QuickPaths == entries);
  if (!entries.empty()) {
    Check(app->shell.DataType == QuickPathType(entries.front()));
    Check(app->shell.DataPath == QuickPathFolder(entries.front()));
    // Deleting the last row rewrites every other entry.
    ClickQuickPathRow(*app, ui, static_cast<int>(entries.size()) - 1);
    DeleteQuickPath(*app, ui);
    const std::vector<std::string> rest(entries.begin(), entries.end() - 1);
    Check(ReadFileBytes(FuzzFolder() + "/QwkPath.DAT") == QuickPathFileText(rest));
  }
  return 0;
}
