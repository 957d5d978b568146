// Finding data files whatever the case of their names on disk.
#include "io/case_insensitive_path.h"

#include <gtest/gtest.h>

#include "import/master_test_support.h"

namespace tide {
namespace {

// Both lookups return the spelling found on disk. When nothing matches, they return the asked name
// unchanged, and a prefix such as "F41.DA" does not count as a match.
TEST(MasterCaseInsensitivePath, FindsTheNameOnDisk) {
  TempFolder dir;
  dir.Write("f41.dat", "x");
  dir.Write("MASTER", "x");
  dir.Write("QMaster", "x");
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"F41.DAT", "f41.dat"}, {"f41.dat", "f41.dat"}, {"Master", "MASTER"},
      {"QMASTER", "QMaster"}, {"F4.DAT", "F4.DAT"},  // missing: the exact name
      {"F41.DA", "F41.DA"},                             // a prefix is not a match
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(FindFileIgnoringCase(dir.Path(), c.asked), dir.File(c.found));
    EXPECT_EQ(FindPathIgnoringCase(dir.File(c.asked)), dir.File(c.found));
  }
  // A trailing slash on the folder is not doubled in the result.
  EXPECT_EQ(FindFileIgnoringCase(dir.Path() + "/", "master"), dir.Path() + "/MASTER");
}

// An exact spelling wins. Otherwise byte order decides: 'F' (0x46) sorts before 'f' (0x66), so
// "F1.DAT" finds "F1.dat".
TEST(MasterCaseInsensitivePath, ExactNameWinsThenByteOrder) {
  TempFolder dir;
  dir.Write("f1.dat", "x");
  dir.Write("F1.dat", "x");
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "f1.dat"), dir.File("f1.dat"));
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "F1.DAT"), dir.File("F1.dat"));
}

// An unreadable folder still gives the folder, a slash and the asked name.
TEST(MasterCaseInsensitivePath, MissingDirectoryGivesTheExactName) {
  EXPECT_EQ(FindFileIgnoringCase("/nonexistent-tide-dir", "Master"), "/nonexistent-tide-dir/Master");
}

}  // namespace
}  // namespace tide
