// Case-insensitive lookup of a file name within one directory.
#include "io/case_insensitive_path.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace tide {
namespace {

// Lengths must match first, then each byte is compared after std::tolower. The cast to unsigned
// char keeps bytes above 127 from reaching tolower as negative values.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// An empty directory gives the bare name. A directory already ending in '/', as
// FindPathIgnoringCase passes it ("data/"), gets no second slash.
std::string Join(const std::string& directory, const std::string& fileName) {
  if (directory.empty()) return fileName;
  if (directory.back() == '/') return directory + fileName;
  return directory + "/" + fileName;
}

}  // namespace

std::string FindFileIgnoringCase(const std::string& directory, const std::string& fileName) {
  namespace fs = std::filesystem;
  const std::string exact = Join(directory, fileName);
  std::error_code error;
  // An empty fileName returns at once, without listing the directory. If exists itself fails, it
  // sets error and returns false, so the listing is tried.
  if (fileName.empty() || fs::exists(exact, error)) return exact;
  // Directory listing errors (missing or unreadable directory) leave the exact
  // name; no exception leaves here.
  fs::directory_iterator entries(directory.empty() ? "." : directory, error);
  std::string best;
  // The loop stops at the first listing or increment error and keeps any match found so far.
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    // Keeping the smallest match makes the result independent of the order in which the directory
    // lists its entries.
    if (EqualIgnoringCase(name, fileName) && (best.empty() || name < best)) best = name;
  }
  return best.empty() ? exact : Join(directory, best);
}

std::string FindPathIgnoringCase(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return FindFileIgnoringCase("", path);
  // For example, "data/F41.DAT" splits into "data/" and "F41.DAT". With only f41.dat on disk, this
  // gives "data/f41.dat".
  return FindFileIgnoringCase(path.substr(0, slash + 1), path.substr(slash + 1));
}

}  // namespace tide
