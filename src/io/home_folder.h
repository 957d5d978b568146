// The home folder: where the files the program owns (Setup.DAT, QwkPath.DAT,
// Portfolo.DAT) live.
#pragma once

#include <string>
#include <string_view>

namespace tide {

constexpr const char* kSetupFileName = "Setup.DAT";
constexpr const char* kQuickPathFileName = "QwkPath.DAT";
constexpr const char* kPortfolioFileName = "Portfolo.DAT";

// What the choice of the home folder depends on, gathered once so that the
// choice itself is a pure function.
struct HomeFolderSources {
  std::string overrideFolder;    // --home DIR; empty when not given
  std::string executableFolder;  // the running program's folder; empty when unknown
  std::string xdgDataHome;       // $XDG_DATA_HOME
  std::string userHome;          // $HOME
};

// An installed program is one whose executable lies in a folder named "bin"
// (<prefix>/bin/tide98, as `cmake --install` and every package place it). It
// never keeps its files there: /usr/bin is not the user's, and ~/.local/bin
// would mix them with other programs. A program run from its build folder, or
// copied into a folder of its own, is not installed.
bool IsInstalledProgramFolder(std::string_view executableFolder);

// The folder of an installed program's read-only data (the help):
// <prefix>/share/tide98 for an executable in <prefix>/bin.
std::string InstalledDataFolder(std::string_view executableFolder);

// Whether a command may create the home folder: one that only reads leaves
// no trace, and finds a missing folder's files missing.
enum class HomeUse { ReadOnly, ReadWrite };

// --home DIR when given; else, for a program that is not installed, the
// executable's folder when it is writable (the files sit beside the program,
// as they always have); else the per-user data folder, $XDG_DATA_HOME/tide98
// or ~/.local/share/tide98. For ReadWrite the chosen folder is created when
// missing. Empty only when no folder can be named at all.
std::string ChooseHomeFolder(const HomeFolderSources& sources, HomeUse use = HomeUse::ReadWrite);

// The sources of this process: the folder of /proc/self/exe and the environment.
HomeFolderSources CurrentHomeFolderSources(std::string_view overrideFolder);

// ChooseHomeFolder over CurrentHomeFolderSources.
std::string HomeFolder(std::string_view overrideFolder, HomeUse use);

// The path of one of the program's files in home. A file of the same name in
// another case (SETUP.DAT copied from an old installation) is used and
// rewritten in place; otherwise the name as given.
std::string HomeFilePath(const std::string& home, const std::string& fileName);

}  // namespace tide
