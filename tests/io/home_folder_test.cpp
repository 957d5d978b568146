// Where the program's own files live.
#include "io/home_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/shell_test_support.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

// The cases run in order against one scratch folder, and the folders an earlier case creates stay
// for later ones. The expected results give the order of choice: the override folder, then the
// executable's folder when it exists and is not a bin folder, then the XDG data folder plus tide98
// when that path is absolute, then home plus .local/share/tide98. When none of these is given the
// result is empty.
TEST(HomeFolder, ChoosesOverrideThenExecutableFolderThenPerUserFolder) {
  TempFolder dir;
  const std::string exe = dir.File("build");
  // This path ends in a folder named bin, so it counts as an installed program's folder, and no
  // case may choose it as home.
  const std::string installed = dir.File("prefix/bin");
  fs::create_directories(exe);
  fs::create_directories(installed);
  // This folder is never created, so the executable-folder rule must fall through to the data
  // folders.
  const std::string missing = dir.File("no-such-build");
  struct Case {
    const char* name;
    HomeFolderSources sources;
    std::string expected;
  };
  const Case cases[] = {
      {"--home wins over a writable executable folder and is created",
       {dir.File("chosen/deep"), exe, dir.File("xdg"), dir.File("home")}, dir.File("chosen/deep")},
      {"writable executable folder", {"", exe, dir.File("xdg"), dir.File("home")}, exe},
      {"installed program: never beside the executable in bin",
       {"", installed, dir.File("xdg"), dir.File("home")}, dir.File("xdg") + "/tide98"},
      {"installed program without XDG_DATA_HOME", {"", installed + "/", "", dir.File("home")},
       dir.File("home") + "/.local/share/tide98"},
      {"--home wins over the installed rule", {dir.File("mine"), installed, dir.File("xdg"), ""}, dir.File("mine")},
      {"executable folder unusable: XDG data folder, created",
       {"", missing, dir.File("xdg"), dir.File("home")}, dir.File("xdg") + "/tide98"},
      {"relative XDG_DATA_HOME is ignored", {"", missing, "relative/xdg", dir.File("home")},
       dir.File("home") + "/.local/share/tide98"},
      {"no executable folder known", {"", "", "", dir.File("home2")}, dir.File("home2") + "/.local/share/tide98"},
      {"nothing to go by", {"", "", "", ""}, ""},
  };
  // Each result that is not empty must exist as a folder after the call. For example, chosen/deep
  // is created two levels deep.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = ChooseHomeFolder(c.sources);
    EXPECT_EQ(home, c.expected);
    if (!home.empty()) {
      EXPECT_TRUE(fs::is_directory(home));
    }
  }
  // These checks run after every case. Choosing a home must not create a missing executable
  // folder, nor write the setup file into the installed bin folder.
  EXPECT_FALSE(fs::exists(missing));  // an unusable executable folder is not created
  EXPECT_FALSE(fs::exists(installed + "/" + kSetupFileName));
}

// Going by the cases, only a last path component spelled exactly bin counts as installed, and a
// trailing slash is allowed. InstalledDataFolder swaps that bin for share/tide98, so /usr/bin
// gives /usr/share/tide98 and /bin gives /share/tide98.
TEST(HomeFolder, InstalledMeansAnExecutableInAFolderNamedBin) {
  struct Case {
    const char* folder;
    bool installed;
    const char* dataFolder;  // where an installed program's help lies
  };
  const Case cases[] = {
      {"/usr/bin", true, "/usr/share/tide98"},
      {"/home/ann/.local/bin/", true, "/home/ann/.local/share/tide98"},
      {"/bin", true, "/share/tide98"},
      {"/home/ann/tide98/build", false, nullptr},
      {"/opt/bin/tide98", false, nullptr},  // a folder of its own below a bin
      {"/opt/cabin", false, nullptr},
      {"/opt/Bin", false, nullptr},
      {"", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(IsInstalledProgramFolder(c.folder), c.installed);
    if (c.dataFolder != nullptr) {
      EXPECT_EQ(InstalledDataFolder(c.folder), c.dataFolder);
    }
  }
}

// Before the file exists, the path uses the setup file's own spelling. Once SETUP.DAT is written,
// the lookup ignores case and returns the spelling found on disk.
TEST(HomeFolder, FindsOwnFilesInAnyCase) {
  TempFolder dir;
  EXPECT_EQ(HomeFilePath(dir.Path(), kSetupFileName), dir.File("Setup.DAT"));
  dir.Write("SETUP.DAT", " 1 \r\n");
  EXPECT_EQ(HomeFilePath(dir.Path(), kSetupFileName), dir.File("SETUP.DAT"));
}

// Only the override is passed in. The executable folder comes from the running test binary, so the
// file tide_tests must lie in it.
TEST(HomeFolder, CurrentSourcesNameTheRunningProgramsFolder) {
  const HomeFolderSources sources = CurrentHomeFolderSources("x");
  EXPECT_EQ(sources.overrideFolder, "x");
  EXPECT_TRUE(fs::exists(sources.executableFolder + "/tide_tests")) << sources.executableFolder;
}

}  // namespace
}  // namespace tide
