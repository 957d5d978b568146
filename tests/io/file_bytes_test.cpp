// Bounded reads of data files: ReadFileHead, and every reader on a file far
// larger than the memory it may use.
#include "io/file_bytes.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>
#include <memory>

#include "cli/data_source.h"
#include "import/ascii_reader.h"
#include "import/computrac_reader.h"
#include "import/dated_csv_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/reader_contract.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

constexpr long long kFiveGigabytes = 5LL << 30;

// The bytes, then a hole up to size: the file claims no disk space.
std::string WriteSparseFile(const TempFolder& folder, const std::string& name, const std::string& bytes,
                            long long size) {
  const std::string path = folder.Write(name, bytes);
  if (::truncate(path.c_str(), size) != 0) return "";
  return path;
}

TEST(ReadFileHead, ReadsAtMostWhatTheReaderCanUse) {
  TempFolder folder;
  const std::string path = folder.Write("data", "0123456789");
  const struct {
    const char* name;
    std::size_t maxBytes;
    UsableEnd usableEnd;
    const char* bytes;
    bool cut;
  } cases[] = {
      {"a file within the limit is read whole", 10, {}, "0123456789", false},
      {"a longer file is cut at the limit", 4, {}, "0123", true},
      {"the usable part ends before the limit",
       100,
       [](std::string_view block) -> std::optional<std::size_t> { return block.find('5'); },
       "01234",
       false},
      {"an end the reader does not find reads on", 100,
       [](std::string_view) -> std::optional<std::size_t> { return std::nullopt; }, "0123456789", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FileHead> head = ReadFileHead(path, c.maxBytes, c.usableEnd);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->bytes, c.bytes);
    EXPECT_EQ(head->cut, c.cut);
  }
  EXPECT_FALSE(ReadFileHead(folder.File("missing"), 100).has_value());
  EXPECT_FALSE(ReadFileHead(folder.Path(), 100).has_value());  // a folder is no data file
}

TEST(ReadFileHead, SparseFileOfFiveGigabytesIsReadOnlyToTheLimit) {
  TempFolder folder;
  const std::string path = WriteSparseFile(folder, "big", "start", kFiveGigabytes);
  ASSERT_FALSE(path.empty());
  const std::optional<FileHead> head = ReadFileHead(path, 1 << 20);
  ASSERT_TRUE(head.has_value());
  EXPECT_EQ(head->bytes.size(), std::size_t{1} << 20);
  EXPECT_EQ(head->bytes.substr(0, 5), "start");
  EXPECT_TRUE(head->cut);
}

struct SparseCase {
  const char* name;
  const DataFormat& format;
  std::string fileName;
  std::string bytes;  // the file's start; a hole of zeros follows to 5 GB
  const char* title;  // the message's title, or "" for none
  int lastBar;        // after the run's clamp
};

// Runs the work in a child process and returns the child's peak resident
// memory in megabytes, or -1 when it did not finish normally or the work's
// outcome was not the expected one.
long PeakMegabytesOf(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work() ? 0 : 1);
  int status = 0;
  struct rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024;
}

// The reader on the 5 GB file, checked for the expected message and bounds.
long PeakMegabytesOfRead(const SparseCase& c, const std::string& folder) {
  return PeakMegabytesOf([&] {
    auto app = std::make_unique<AppState>();
    RecordingUi ui;
    app->shell.DataPath = folder;
    app->shell.SecurityName = c.fileName;
    app->shell.DataFileNumber = 1;
    app->shell.RecordLength = 28;
    ReadDataFile(*app, ui, c.format);
    ClampBarBounds(app->store);
    const std::string title = ui.messages.empty() ? "" : ui.messages.back().title;
    return title == c.title && app->store.LastBar == c.lastBar;
  });
}

std::string AsciiLines(int count) {
  std::string text = "h1\r\nh2\r\nh3\r\nh4\r\n";
  for (int k = 0; k < count; ++k) text += "971231,100,110,90,105\r\n";
  return text;
}

// A file of 5 GB is read in bounded memory by every reader, with the result
// a file of the same start gives: the ASCII data ends at its empty line, the
// binary files hold more bars than the store (zeros), the Dated CSV file is
// refused unread.
TEST(BoundedRead, EveryReaderReadsAFiveGigabyteFileInBoundedMemory) {
  TempFolder folder;
  const SparseCase cases[] = {
      {"ascii", *FormatNamed("ascii"), "BIG.TXT", AsciiLines(100) + "\r\n", "", 104},
      {"ascii without an end of its lines", *FormatNamed("ascii"), "ZEROS.TXT", "", kAsciiWarningTitle, 0},
      {"dated csv", *FormatNamed("csv"), "BIG.csv", "Date,Open,High,Low,Close\r\n", kDatedCsvWarningTitle, 0},
      {"ensign", *FormatNamed("ensign"), "BIG.D", "", "Ensign File Warning", kMaxBar},
      {"futuresource", *FormatNamed("futuresource"), "BIG.DCH", "", "FutureSource File Warning", kMaxBar},
      {"technical tools", *FormatNamed("techtools"), "BIG.TTD", "", "Technical Tools File Warning", kMaxBar},
      {"worden", *FormatNamed("worden"), "BIG.NDX", std::string(26, 'x') + "M", "Worden TC2000 File Warning", kMaxBar},
      // The header's last record (0x1000 = 4096) decides, not the file's size.
      {"computrac", *FormatNamed("computrac"), "F1.DAT", std::string("\0\0\0\x10", 4), "", 4096},
  };
  for (const SparseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(WriteSparseFile(folder, c.fileName, c.bytes, kFiveGigabytes).empty());
    const long megabytes = PeakMegabytesOfRead(c, folder.Path());
    EXPECT_GE(megabytes, 0) << "the read failed or gave another result";
    EXPECT_LT(megabytes, 1024);
    std::remove(folder.File(c.fileName).c_str());
  }
}

// A command-line source named .csv is told from an ASCII file by its first
// line alone (the second after a "sep=X" line), however large the file.
TEST(BoundedRead, ACsvFileOfFiveGigabytesIsToldByItsFirstLine) {
  TempFolder folder;
  for (const auto& [name, firstLine, type] : {std::tuple{"DATED.csv", "Date,Open,High,Low,Close\n", "csv"},
                                              std::tuple{"SHEET.csv", "sep=;\r\nDate;Open;High;Low;Close\r\n", "csv"},
                                              std::tuple{"PLAIN.csv", "971231,100,110,90,105\n", "ascii"}}) {
    SCOPED_TRACE(name);
    const std::string path = WriteSparseFile(folder, name, firstLine, kFiveGigabytes);
    ASSERT_FALSE(path.empty());
    const long megabytes = PeakMegabytesOf([&] { return GuessSourceFormat(path).cliName == type; });
    EXPECT_GE(megabytes, 0) << "the guess failed or gave another type";
    EXPECT_LT(megabytes, 256);
  }
}

// What a reader reads of a file beyond the last bar that can change a load
// makes no difference: the bounded read of the file and the reader on all its
// bytes leave the same message, bounds (after the run's clamp) and bars, just
// below, at and beyond that bar, with and without Fast Load.
TEST(BoundedRead, ReadingToTheLastUsableBarChangesNothing) {
  const struct {
    const char* name;
    const DataFormat& format;
    const char* fileName;
    std::string (*file)(int bars);
  } readers[] = {
      {"ascii", *FormatNamed("ascii"), "A.TXT", [](int bars) { return AsciiLines(bars); }},
      {"ensign", *FormatNamed("ensign"), "A.D", [](int bars) { return std::string(28 * bars, '\x01'); }},
      {"futuresource", *FormatNamed("futuresource"), "A.DCH",
       [](int bars) { return std::string(150 + 10 * bars, '\x01'); }},
      {"technical tools", *FormatNamed("techtools"), "A.TTD",
       [](int bars) { return std::string(2, '\0') + std::string(14 + 16 * bars, '\x01'); }},
      // 255 - 71 fields a record: the longest stride, so that 5151 records
      // run past the bytes read when the stride is that of 6 fields.
      {"worden", *FormatNamed("worden"), "A.NDX",
       [](int bars) { return std::string(26, 'x') + "\xff" + std::string(21 + 736 * bars, '\x01'); }},
  };
  for (const auto& r : readers) {
    for (const int bars : {kMaxBar, kMaxBar + 1, kMaxBar + 140, kLastReadBar - 4, kLastReadBar - 3, kLastReadBar + 400}) {
      for (const int fastLoad : {0, 1}) {
        SCOPED_TRACE(std::string(r.name) + ", " + std::to_string(bars) + " bars, Fast Load " + std::to_string(fastLoad));
        TempFolder folder;
        const std::string bytes = r.file(bars);
        folder.Write(r.fileName, bytes);
        auto bounded = std::make_unique<AppState>();
        RecordingUi ui;
        bounded->shell.DataPath = folder.Path();
        bounded->shell.SecurityName = r.fileName;
        bounded->settings.FastLoad = static_cast<std::int16_t>(fastLoad);
        const ReadOutcome boundedOutcome = ReadDataFile(*bounded, ui, r.format);
        auto whole = std::make_unique<AnalysisStore>();
        LoadRequest request;
        request.path = folder.File(r.fileName);
        request.fastLoad = fastLoad == 1;
        const ReadOutcome wholeOutcome = r.format.reader(InMemory(bytes), request, *whole);
        AnalysisStore& a = bounded->store;
        AnalysisStore& b = *whole;
        ClampBarBounds(a);
        ClampBarBounds(b);
        EXPECT_EQ(boundedOutcome.message, wholeOutcome.message);
        EXPECT_EQ(a.FirstBar, b.FirstBar);
        EXPECT_EQ(a.LastBar, b.LastBar);
        EXPECT_EQ(a.LastDataBar, b.LastDataBar);
        EXPECT_EQ(a.ViewEndBar, b.ViewEndBar);
        for (const auto series : {&AnalysisStore::BarDate, &AnalysisStore::BarOpen, &AnalysisStore::BarHigh,
                                  &AnalysisStore::BarLow, &AnalysisStore::BarClose})
          EXPECT_EQ(std::memcmp(a.*series, b.*series, sizeof(a.*series)), 0);
      }
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// As a new user would try it: the program under a 3 GB address-space limit
// analyses a 5 GB file instead of aborting (the sanitizers' shadow memory does
// not fit under such a limit, so their build skips this).
TEST(BoundedRead, ProgramAnalysesAFiveGigabyteFileUnderAMemoryLimit) {
  TempFolder folder;
  const std::string path = WriteSparseFile(folder, "BIG.TXT", AsciiLines(200) + "\r\n", kFiveGigabytes);
  ASSERT_FALSE(path.empty());
  const std::string command = "ulimit -v 3000000; '" + std::string(TIDE_BINARY) + "' analyze '" + path + "' >/dev/null 2>&1";
  const int status = std::system(("bash -c \"" + command + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

}  // namespace
}  // namespace tide
