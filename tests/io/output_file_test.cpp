// Whole-file writes: through links, into FIFOs and devices, and every failure
// reported with the system's reason and the file left as it was.
#include "io/output_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "io/file_bytes.h"
#include "io/unique_fd.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A FIFO's bytes, read until its writer closes it.
std::string ReadFileBytesOfFifo(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY));
  std::string bytes;
  char block[256];
  for (ssize_t got; (got = ::read(fd.get(), block, sizeof block)) > 0;) bytes.append(block, static_cast<std::size_t>(got));
  return bytes;
}

// Runs work in a child process; its exit status (0 for true).
int InChild(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WriteOutputFile, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder.Write("out.csv", "old");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteOutputFile(path, "new content").ok);
  EXPECT_EQ(ReadFileBytes(path), "new content");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.csv"});
  struct stat info{};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);  // the mode of the file it replaced
}

// A link is written through: its target gets the content, the link stays.
TEST(WriteOutputFile, WritesThroughASymbolicLink) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("real"));
  const std::string target = folder.Write("real/out.csv", "old");
  std::filesystem::create_symlink("real/out.csv", folder.File("link.csv"));
  std::filesystem::create_symlink(folder.File("real/new.csv"), folder.File("dangling.csv"));
  ASSERT_TRUE(WriteOutputFile(folder.File("link.csv"), "through").ok);
  ASSERT_TRUE(WriteOutputFile(folder.File("dangling.csv"), "made").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.csv")));
  EXPECT_EQ(ReadFileBytes(target), "through");
  EXPECT_EQ(ReadFileBytes(folder.File("real/new.csv")), "made");
  EXPECT_EQ(Names(folder.File("real")), (std::vector<std::string>{"new.csv", "out.csv"}));
}

TEST(WriteOutputFile, WritesAFifoDirectly) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadFileBytesOfFifo(fifo); });
  EXPECT_TRUE(WriteOutputFile(fifo, "through the pipe").ok);
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"pipe"});
}

TEST(WriteOutputFile, ReportsTheSystemsReason) {
  TempFolder folder;
  const std::string kept = folder.Write("out.csv", "kept");
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a full device", "/dev/full", "No space left on device"},
      {"a missing folder", folder.File("missing/out.csv"), "No such file or directory"},
      {"a folder", folder.Path(), "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WriteOutcome outcome = WriteOutputFile(c.path, std::string(100000, 'x'));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reason, c.reason);
  }
  EXPECT_EQ(ReadFileBytes(kept), "kept");
}

// A write cut short (here by a file size limit, as a full disk would) leaves
// the file of that name as it was and no temporary beside it.
TEST(WriteOutputFile, AShortWriteLeavesTheFileAsItWas) {
  TempFolder folder;
  const std::string path = folder.Write("summary.pdf", "a good report");
  const int status = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const WriteOutcome outcome = WriteOutputFile(path, std::string(5000, 'x'));
    return !outcome.ok && outcome.reason == "File too large";
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(path), "a good report");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"summary.pdf"});
}

// A temporary that a killed writer left is removed by the next write of the
// same file; one that a live writer holds stays.
TEST(WriteOutputFile, RemovesTemporariesOfKilledWriters) {
  TempFolder folder;
  const std::string abandoned = folder.Write(".out.csv.tmp-AbC123", "half");
  const std::string live = folder.Write(".out.csv.tmp-XyZ789", "being written");
  const std::string other = folder.Write(".other.tmp-AbC123", "not ours");
  const UniqueFd writer(::open(live.c_str(), O_RDONLY));
  ASSERT_EQ(::flock(writer.get(), LOCK_EX), 0);
  ASSERT_TRUE(WriteOutputFile(folder.File("out.csv"), "whole").ok);
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace tide
