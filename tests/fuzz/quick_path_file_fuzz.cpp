// Any bytes as QwkPath.DAT, in memory: every entry kept whole, and what is
// written reads back as the same entries.
#include "fuzz_support.h"
#include "import/quick_path_file.h"

namespace {

using namespace tide;

// Every entry kept whole; written and read back, the same entries.
TIDE_FUZZ_CHECK void CheckEntries(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    Check(entry.size() >= kQuickPathMinLength);
    Check(entry.find_first_of("\r\n") == std::string::npos);
    Check(QuickPathType(entry).size() == kQuickPathTypeLength);
    Check(QuickPathType(entry) + entry.substr(kQuickPathTypeLength, 4) + QuickPathFolder(entry) == entry);
  }
  Check(QuickPathFileEntries(QuickPathFileText(entries)) == entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckEntries(QuickPathFileEntries(Text(data, size)));
  return 0;
}
