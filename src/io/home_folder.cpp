// Choosing and creating the home folder.
#include "io/home_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "io/case_insensitive_path.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

// X is needed as well as W so that files can be created inside the folder. An empty folder, such
// as an unknown executable folder, is never chosen.
bool IsWritableFolder(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Creates folder (and its parents) when missing; no exception leaves here.
void CreateFolder(const std::string& folder) {
  // Any error is dropped. The caller returns the same path either way, and a failure shows only
  // when its files are later opened.
  std::error_code error;
  fs::create_directories(folder, error);
}

std::string PerUserFolder(const HomeFolderSources& sources) {
  // XDG asks to ignore a relative $XDG_DATA_HOME.
  if (!sources.xdgDataHome.empty() && sources.xdgDataHome[0] == '/') return sources.xdgDataHome + "/tide98";
  if (!sources.userHome.empty()) return sources.userHome + "/.local/share/tide98";
  return "";
}

std::string_view WithoutTrailingSlashes(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return folder;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

bool IsInstalledProgramFolder(std::string_view executableFolder) {
  return fs::path(WithoutTrailingSlashes(executableFolder)).filename() == "bin";
}

std::string InstalledDataFolder(std::string_view executableFolder) {
  const fs::path folder(WithoutTrailingSlashes(executableFolder));
  // For example, "/usr/bin" gives "/usr/share/tide98".
  return (folder.parent_path() / "share" / "tide98").string();
}

std::string ChooseHomeFolder(const HomeFolderSources& sources, HomeUse use) {
  const bool create = use == HomeUse::ReadWrite;
  if (!sources.overrideFolder.empty()) {
    if (create) CreateFolder(sources.overrideFolder);
    return sources.overrideFolder;
  }
  // The order of choice is the override, then a writable folder of a program that is not
  // installed, then the per-user folder.
  if (!IsInstalledProgramFolder(sources.executableFolder) && IsWritableFolder(sources.executableFolder))
    return sources.executableFolder;
  const std::string perUser = PerUserFolder(sources);
  // The per-user folder is empty when $XDG_DATA_HOME is not absolute and $HOME is empty. That
  // empty string is returned without any attempt to create a folder.
  if (!perUser.empty() && create) CreateFolder(perUser);
  return perUser;
}

HomeFolderSources CurrentHomeFolderSources(std::string_view overrideFolder) {
  HomeFolderSources sources;
  sources.overrideFolder = std::string(overrideFolder);
  std::error_code error;
  // If the link cannot be read, executableFolder stays empty, and IsWritableFolder then passes it
  // over.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) sources.executableFolder = executable.parent_path().string();
  sources.xdgDataHome = EnvironmentValue("XDG_DATA_HOME");
  sources.userHome = EnvironmentValue("HOME");
  return sources;
}

std::string HomeFolder(std::string_view overrideFolder, HomeUse use) {
  return ChooseHomeFolder(CurrentHomeFolderSources(overrideFolder), use);
}

std::string HomeFilePath(const std::string& home, const std::string& fileName) {
  return FindFileIgnoringCase(home, fileName);
}

}  // namespace tide
