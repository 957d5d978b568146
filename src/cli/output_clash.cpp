// Refusing an output that is one of the command's inputs.
#include "cli/output_clash.h"

#include <filesystem>
#include <system_error>

#include "cli/master_source.h"
#include "io/case_insensitive_path.h"
#include "io/home_folder.h"
#include "io/same_file.h"

namespace tide {
namespace {

// An empty text is not a number.
bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Master, QMaster, F<n>.DAT and F<nnn>.DTA in any case: the files a DIR:K
// source reads.
bool IsMasterDirectoryFile(const std::string& name) {
  std::string upper;
  // Only ASCII lower-case letters are raised, by subtracting 32 ('a' to 'A').
  for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (upper == "MASTER" || upper == "QMASTER") return true;
  // Six characters is the least: 'F', one digit and a four-character extension. "f12.dta" becomes
  // "F12.DTA" and passes, "F.DAT" fails on length.
  if (upper.size() < 6 || upper[0] != 'F') return false;
  const std::string_view extension = std::string_view(upper).substr(upper.size() - 4);
  // substr(1, size - 5) is the part between the 'F' and the extension, which must be all digits.
  return (extension == ".DAT" || extension == ".DTA") && IsDigits(std::string_view(upper).substr(1, upper.size() - 5));
}

// The files a SOURCE reads: the file itself, or those of a master directory.
std::vector<std::string> FilesRead(const std::string& source) {
  std::string dir;
  long k = 0;
  std::error_code error;
  // A path that exists as given, or that is not DIR:K, is checked only as itself.
  if (std::filesystem::exists(source, error) || !SplitMasterSource(source, dir, k)) return {source};
  std::vector<std::string> files;
  // An empty DIR, as in ":3", means the current folder. A listing error stops the loop and keeps
  // the names gathered so far.
  for (std::filesystem::directory_iterator entries(dir.empty() ? "." : dir, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (IsMasterDirectoryFile(name)) files.push_back(entries->path().string());
  }
  return files;
}

}  // namespace

std::optional<std::string> OutputClash(const std::string& output, const std::vector<std::string>& sources,
                                       const std::string& homeFolder) {
  // An empty output and "-" are never compared with any file.
  if (output.empty() || output == "-") return std::nullopt;
  for (const std::string& source : sources)
    for (const std::string& file : FilesRead(source))
      if (IsSameFile(output, file)) return output + " is the same file as " + file + ", which is read";
  // Without a home folder the program's own files are not checked.
  if (homeFolder.empty()) return std::nullopt;
  for (const char* own : {kSetupFileName, kQuickPathFileName, kPortfolioFileName}) {
    const std::string file = HomeFilePath(homeFolder, own);
    if (IsSameFile(output, file)) return output + " is the same file as " + file + ", which is the program's own";
  }
  return std::nullopt;
}

}  // namespace tide
