// Any bytes as QwkPath.DAT, in memory: every entry kept whole, and what is
// written reads back as the same entries.
#include "fuzz_support.h"
#include "import/quick_path_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  const std::vector<std::string> entries = QuickPathFileEntries(Text(data, size));
  for (const std::string& entry : entries) {
    Check(entry.size() >= kQuickPathMinLength);
    Check(entry.find_first_of("\r\n") == std::string::npos);
    Check(QuickPathType(entry).size() == kQuickPathTypeLength);
    Check(QuickPathType(entry) + entry.substr(kQuickPathTypeLength, 4) + QuickPathFolder(entry) == entry);
  }
  Check(QuickPathFileEntries(QuickPathFileText(entries)) == entries);
  return 0;
}
