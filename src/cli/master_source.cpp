// DIR:K sources.
#include "cli/master_source.h"

#include <filesystem>
#include <system_error>

#include "cli/console_ui.h"
#include "io/case_insensitive_path.h"
#include "import/master_file.h"
#include "import/master_list.h"
#include "import/qmaster_file.h"

namespace tide {
namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

// The last colon splits, so DIR may hold colons: "d:/x:12" gives DIR "d:/x" and K 12. "d:" fails
// on its empty digits, while "d:0" passes with K 0 and is refused later by the range check.
bool SplitMasterSource(const std::string& source, std::string& dir, long& k) {
  const std::size_t colon = source.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string digits = source.substr(colon + 1);
  // Nine digits at most: a larger K is no line of any list and must not overflow.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  dir = source.substr(0, colon);
  // Nine digits at most stay below 1,000,000,000, which fits in a long, so stol cannot throw here.
  k = std::stol(digits);
  return true;
}

const char* GuessMasterSourceType(const std::string& source) {
  std::string dir;
  long k = 0;
  // A path that exists as it stands is a plain file even when it ends in ":digits".
  if (!SplitMasterSource(source, dir, k) || Exists(source)) return nullptr;
  const bool master = Exists(FindFileIgnoringCase(dir, kMasterFileName));
  const bool qmaster = Exists(FindFileIgnoringCase(dir, kQMasterFileName));
  // Trace: Master only, or both files, gives "metastock"; QMaster only gives "csi"; neither gives
  // "metastock".
  return !master && qmaster ? "csi" : "metastock";
}

bool SelectMasterSource(AppState& app, Ui& ui, const DataFormat& format, const std::string& source, std::string& error) {
  std::string dir;
  long k = 0;
  if (!SplitMasterSource(source, dir, k)) {
    error = "a master-list source is DIR:K, K the number of the security in the list (from 1)";
    return false;
  }
  // DataType and DataPath are set before the list is read, because ReadMasterListOf reads the
  // shell's current directory.
  app.shell.DataType = DataTypeOf(format);
  app.shell.DataPath = dir;
  NoFilePanel files;
  if (!ReadMasterListOf(app, ui, files, format.master)) {
    error = "no master list to select from";
    return false;
  }
  const long count = static_cast<long>(app.shell.MasterListItems.size());
  // K is compared while still a long, before narrowing to int; line K is index K - 1, so "D:3"
  // selects index 2.
  if (k < 1 || k > count) {
    error = "the master list has " + std::to_string(count) + " entries, numbered from 1";
    return false;
  }
  SelectMasterListEntry(app.shell, static_cast<int>(k - 1));
  return true;
}

}  // namespace tide
