// Shared by the tests of the Ensign, FutureSource, Technical Tools and Worden
// TC2000 readers: a load through a scratch file as the file list makes it, and
// a run of the tide98 program on such a file.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "import/reader_dispatch.h"
#include "state/app_state.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide::file_reader_test {


// One scratch directory, one store, one recording Ui and status line.
struct ReaderRun {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  RecordingStatusLine status;

  // Writes the bytes as `name` and calls the reader as a click on that file
  // in the file list would.
  ReadOutcome Load(const DataFormat& format, const std::string& name, std::string_view bytes, int fastLoad = 0) {
    dir.Write(name, bytes);
    app.shell.DataPath = dir.Path();
    app.shell.SecurityName = name;
    app.settings.FastLoad = static_cast<std::int16_t>(fastLoad);
    return ReadDataFile(app, ui, format);
  }

  // Marks every price and date slot, so a test sees which ones a load left.
  void MarkStore(float mark) {
    AnalysisStore& s = app.store;
    for (int i = 0; i <= kMaxBar; ++i) s.BarDate[i] = s.BarOpen[i] = s.BarHigh[i] = s.BarLow[i] = s.BarClose[i] = mark;
    s.FirstBar = s.LastBar = s.LastDataBar = s.ViewEndBar = 77;
  }

  // The title of the only message shown, or "" when there was none.
  std::string MessageTitle() const { return ui.messages.size() == 1 ? ui.messages[0].title : ""; }
  bool ArrowAfterMessage() const { return !ui.cursors.empty() && ui.cursors.back() == Cursor::Arrow; }
};

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the tide98 program with the arguments (quoted by the caller).
inline CommandResult RunTide98(const std::string& arguments) {
  CommandResult result;
  const std::string command = std::string("'") + TIDE_BINARY + "' " + arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer;
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace tide::file_reader_test
