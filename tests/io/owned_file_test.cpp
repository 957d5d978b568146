// The program's own files: read whole or refused with the cause, and changed
// only when they could be read.
#include "io/owned_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "io/file_bytes.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

// A missing file is not an error: exists is false, readable is true and the failure text is empty.
// A folder, a file over 16 MB and a dangling link all exist but cannot be read, and each has its
// own failure text.
TEST(ReadOwnedFile, ReadsOrSaysWhy) {
  TempFolder folder;
  folder.Write("Portfolo.DAT", "x***A\r\n");
  std::filesystem::create_directory(folder.File("Setup.DAT"));
  const std::string big = folder.Write("Big.DAT", "x");
  // This makes the file 16 MiB plus one byte, which is just over the size limit.
  ASSERT_EQ(::truncate(big.c_str(), (16 << 20) + 1), 0);
  // The link itself exists, so exists is true, but following it to its missing target fails with
  // "no such file".
  std::filesystem::create_symlink(folder.File("gone"), folder.File("Dangling.DAT"));
  const struct {
    const char* name;
    bool exists, readable;
    const char* failure;
  } cases[] = {
      {"Portfolo.DAT", true, true, ""},
      {"QwkPath.DAT", false, true, ""},
      {"Setup.DAT", true, false, "is a folder"},
      {"Big.DAT", true, false, "larger than 16 MB"},
      {"Dangling.DAT", true, false, "no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnedFileRead read = ReadOwnedFile(folder.File(c.name));
    EXPECT_EQ(read.exists, c.exists);
    EXPECT_EQ(read.readable, c.readable);
    EXPECT_EQ(read.failure, c.failure);
  }
  EXPECT_EQ(ReadOwnedFile(folder.File("Portfolo.DAT")).bytes, "x***A\r\n");
}

// When the read fails, the callback is never called and nothing is written. Both update.ok and
// update.read are false, and the update carries the read's failure text.
TEST(UpdateOwnedFile, NeverChangesAFileItCannotRead) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("Setup.DAT"));
  bool changed = false;
  const OwnedFileUpdate update = UpdateOwnedFile(folder.File("Setup.DAT"), [&](const OwnedFileRead&) {
    changed = true;
    return std::optional<std::string>("new");
  });
  EXPECT_FALSE(update.ok);
  EXPECT_FALSE(update.read);
  EXPECT_EQ(update.failure, "is a folder");
  EXPECT_FALSE(changed);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Setup.DAT")));
}

TEST(UpdateOwnedFile, AFileThisUserMayNotReadIsLeftWhole) {
  // This test needs a user other than the file's owner, and it is skipped when there is none.
  if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
  TempFolder folder;
  ::chmod(folder.Path().c_str(), 0777);
  const std::string path = folder.Write("Portfolo.DAT", "x***A\r\nx***B\r\nx***C\r\n");
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(AsUnprivilegedUser([&] {
              const OwnedFileUpdate update =
                  UpdateOwnedFile(path, [](const OwnedFileRead&) { return std::optional<std::string>(""); });
              // Had it run, the callback would empty the file. The child passes only when the
              // update fails with the system's permission text.
              return !update.ok && update.failure == "Permission denied";
            }),
            0);
  EXPECT_EQ(ReadFileBytes(path), "x***A\r\nx***B\r\nx***C\r\n");
}

// The callback receives the current read and returns the new bytes, or nullopt to leave the file
// alone; content is what the file holds afterwards. On the first call there is no file, so the
// result is "" plus "first". The second call gives "first" plus "more". The nullopt call still
// reports ok and leaves "firstmore" in place.
TEST(UpdateOwnedFile, ChangesWhatTheFileHoldsUnderTheLock) {
  TempFolder folder;
  const std::string path = folder.File("QwkPath.DAT");
  const auto append = [](const OwnedFileRead& current) {
    return std::optional<std::string>(current.bytes + (current.exists ? "more" : "first"));
  };
  EXPECT_EQ(UpdateOwnedFile(path, append).content, "first");
  EXPECT_EQ(UpdateOwnedFile(path, append).content, "firstmore");
  const OwnedFileUpdate unchanged = UpdateOwnedFile(path, [](const OwnedFileRead&) { return std::nullopt; });
  EXPECT_TRUE(unchanged.ok);
  EXPECT_EQ(unchanged.content, "firstmore");
  EXPECT_EQ(ReadFileBytes(path), "firstmore");
}

}  // namespace
}  // namespace tide
