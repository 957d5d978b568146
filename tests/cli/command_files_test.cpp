// What the commands do to files: the outputs they write whole or not at all,
// the inputs they never overwrite, and the traces they never leave.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "io/file_bytes.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

struct ShellRun {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs a shell line that calls the program as $TIDE98.
ShellRun Shell(const std::string& line) {
  const std::string command = "TIDE98='" + std::string(TIDE_BINARY) + "'; " + line + " 2>&1";
  ShellRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

struct Files {
  TempFolder folder;
  std::string a = folder.Write("A.TXT", AsciiFileText(CycleBars(200, 20, 5), "A"));
  std::string home = folder.File("home");
  Files() {
    std::filesystem::create_directory(home);
    folder.Write("home/Portfolo.DAT", "ASCII       TXT" + folder.Path() + "/***A.TXT\r\n");
  }
};

// An output that is a file the command reads, by any path, is refused before
// anything is read or written.
TEST(CommandFiles, AnOutputThatIsAnInputIsRefused) {
  Files f;
  std::filesystem::create_symlink(f.a, f.folder.File("link.csv"));
  const std::string before = ReadFileBytes(f.a).value_or("");
  const std::string home = " --home " + Quoted(f.home) + " ";
  const std::string cases[] = {
      "\"$TIDE98\" analyze --csv " + Quoted(f.a) + " " + Quoted(f.a),
      "\"$TIDE98\" analyze --csv " + Quoted(f.folder.File("link.csv")) + " " + Quoted(f.a),
      "\"$TIDE98\" analyze --csv " + Quoted(f.folder.Path() + "/./A.TXT") + " " + Quoted(f.a),
      "\"$TIDE98\" render" + home + "--ops " + Quoted(f.home + "/Portfolo.DAT") + " " + Quoted(f.a),
      "\"$TIDE98\" summary" + home + "--pdf " + Quoted(f.a),
      "\"$TIDE98\" summary" + home + "--pdf " + Quoted(f.home + "/Portfolo.DAT"),
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line);
    const ShellRun run = Shell(line);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("is the same file as"), std::string::npos) << run.out;
  }
  EXPECT_EQ(ReadFileBytes(f.a), before);
  EXPECT_EQ(ReadFileBytes(f.home + "/Portfolo.DAT"), "ASCII       TXT" + f.folder.Path() + "/***A.TXT\r\n");
}

// A write that fails part way (here at a file size limit, as on a full disk)
// exits 1 with the system's reason and leaves the earlier file as it was.
TEST(CommandFiles, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
  Files f;
  const std::string out = f.folder.Write("out", "an earlier good file");
  const std::string limited = "trap '' XFSZ; ulimit -f 1; ";
  const std::string home = " --home " + Quoted(f.home) + " ";
  const struct {
    std::string line;
    const char* reason;
  } cases[] = {
      {limited + "\"$TIDE98\" analyze --csv " + Quoted(out) + " " + Quoted(f.a), "File too large"},
      {limited + "\"$TIDE98\" render --ops " + Quoted(out) + " " + Quoted(f.a), "File too large"},
      {limited + "\"$TIDE98\" summary" + home + "--pdf " + Quoted(out), "File too large"},
      {"\"$TIDE98\" analyze --csv /dev/full " + Quoted(f.a), "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A build without the Qt module makes no PDF at all.
    if (!TIDE_QT_MODULE && c.line.find("--pdf") != std::string::npos) continue;
    const ShellRun run = Shell(c.line);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
    EXPECT_EQ(ReadFileBytes(out), "an earlier good file");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder.Path()), std::filesystem::directory_iterator()),
            3);  // A.TXT, home, out: no temporary left
}

// "-" and /dev/stdout are standard output; a link is written through.
TEST(CommandFiles, StandardOutputAndLinks) {
  Files f;
  const std::string csv = f.folder.File("out.csv");
  ASSERT_EQ(Shell("\"$TIDE98\" analyze --csv " + Quoted(csv) + " " + Quoted(f.a)).status, 0);
  const std::string exported = ReadFileBytes(csv).value_or("");
  ASSERT_FALSE(exported.empty());
  for (const char* out : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(out);
    const ShellRun run = Shell("\"$TIDE98\" analyze --csv " + std::string(out) + " " + Quoted(f.a) + " >" +
                          Quoted(f.folder.File("stdout")));
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string printed = ReadFileBytes(f.folder.File("stdout")).value_or("");
    // The summary line, then the export, in the order they were written.
    EXPECT_EQ(printed.find("    A.TXT"), 0u);
    EXPECT_NE(printed.find(exported), std::string::npos);
  }
  std::filesystem::create_directory(f.folder.File("real"));
  std::filesystem::create_symlink(f.folder.File("real/target.csv"), f.folder.File("link.csv"));
  ASSERT_EQ(Shell("\"$TIDE98\" analyze --csv " + Quoted(f.folder.File("link.csv")) + " " + Quoted(f.a)).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(f.folder.File("link.csv")));
  EXPECT_EQ(ReadFileBytes(f.folder.File("real/target.csv")), exported);
}

// Commands that only read leave no folder and no file in the home folder of
// an installed program ($XDG_DATA_HOME/tide98), nor anywhere in $HOME.
TEST(CommandFiles, CommandsThatOnlyReadLeaveNoTrace) {
  Files f;
  const std::string bin = f.folder.File("prefix/bin");
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file(TIDE_BINARY, bin + "/tide98");
  std::filesystem::create_directory(f.folder.File("user"));
  const std::string environment = "HOME=" + Quoted(f.folder.File("user")) + " XDG_DATA_HOME=" +
                                  Quoted(f.folder.File("user/data")) + " " + Quoted(bin + "/tide98");
  const std::string a = Quoted(f.a);
  const std::string commands[] = {"list " + Quoted(f.folder.Path()), "summary", "analyze " + a, "advise " + a,
                                  "render --ops " + Quoted(f.folder.File("ops")) + " " + a, "portfolio list"};
  for (const std::string& arguments : commands) {
    SCOPED_TRACE(arguments);
    Shell(environment + " " + arguments);
    EXPECT_TRUE(std::filesystem::is_empty(f.folder.File("user")));
  }
}

// Only the commands that draw need the Qt module: the others run from a
// program without it, and the program from the build folder never opens it
// for them; the drawing ones say what is missing, exit 1 and write nothing.
TEST(CommandFiles, OnlyDrawingNeedsTheQtModule) {
  Files f;
  const std::string alone = f.folder.File("alone/tide98");
  std::filesystem::create_directories(f.folder.File("alone"));
  std::filesystem::copy_file(TIDE_BINARY, alone);
  const std::string a = Quoted(f.a), home = " --home " + Quoted(f.home);
  const std::string drawNothing[] = {"analyze " + a, "advise " + a, "trades " + a,
                                     "render --ops " + Quoted(f.folder.File("ops")) + " " + a, "summary" + home,
                                     "portfolio list" + home};
  for (const std::string& arguments : drawNothing) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Shell(Quoted(alone) + " " + arguments + " >/dev/null").status, 0);
    const ShellRun traced = Shell("LD_DEBUG=files \"$TIDE98\" " + arguments + " >/dev/null");
    EXPECT_EQ(traced.out.find("libtide98_qt"), std::string::npos);
    EXPECT_EQ(traced.out.find("libQt"), std::string::npos);
  }
  const std::string draw[] = {"render --png " + Quoted(f.folder.File("out.png")) + " " + a,
                              "summary --pdf " + Quoted(f.folder.File("out.pdf")) + home};
  for (const std::string& arguments : draw) {
    SCOPED_TRACE(arguments);
    const ShellRun run = Shell(Quoted(alone) + " " + arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("the desktop and the pictures need libtide98_qt.so beside tide98"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(f.folder.File("out.png")));
  EXPECT_FALSE(std::filesystem::exists(f.folder.File("out.pdf")));
}

// A Portfolo.DAT this user may not read is never replaced: not by an
// addition, not by a sort.
TEST(CommandFiles, AnUnreadablePortfolioIsLeftWhole) {
  if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
  Files f;
  ::chmod(f.folder.Path().c_str(), 0755);
  ::chmod(f.home.c_str(), 0777);
  ::chmod(f.a.c_str(), 0644);
  const std::string portfolio = f.home + "/Portfolo.DAT";
  const std::string three = "x/d/***A\r\nx/d/***B\r\nx/d/***C\r\n";
  f.folder.Write("home/Portfolo.DAT", three);
  ::chmod(portfolio.c_str(), 0600);
  const std::string commands[] = {"portfolio add --home " + Quoted(f.home) + " " + Quoted(f.a),
                                  "portfolio sort --home " + Quoted(f.home)};
  for (const std::string& arguments : commands) {
    SCOPED_TRACE(arguments);
    const int status = AsUnprivilegedUser([&] {
      const ShellRun run = Shell("\"$TIDE98\" " + arguments);
      return run.status == 1 && run.out.find(portfolio + ": Permission denied") != std::string::npos;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFileBytes(portfolio), three);
  }
}

}  // namespace
}  // namespace tide
