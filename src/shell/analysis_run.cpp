// The analysis run and the portfolio navigation.
#include "shell/analysis_run.h"

#include <algorithm>

#include "portfolio/portfolio_entry.h"
#include "import/reader_dispatch.h"
#include "engine/engine.h"
#include "portfolio/export_series.h"

namespace tide {
namespace {

enum class RunKind { FileList, MasterList, PortfolioList, PortfolioEntry };

ReaderTests TestsFor(RunKind kind) {
  switch (kind) {
    case RunKind::FileList: return ReaderTests::FileList;
    case RunKind::MasterList: return ReaderTests::MasterList;
    default: return ReaderTests::All;
  }
}

// The portfolio line a portfolio run analyses, or nothing when the index is
// outside the list.
const std::string* EntryFor(const ShellState& shell, RunKind kind) {
  const int index = kind == RunKind::PortfolioList ? shell.PortfolioListSelected : shell.PortfolioIndex;
  if (index < 0 || index >= static_cast<int>(shell.PortfolioRecords.size())) return nullptr;
  return &shell.PortfolioRecords[static_cast<std::size_t>(index)];
}

std::string TitleName(const ShellState& shell, RunKind kind) {
  if (kind != RunKind::MasterList) return shell.SecurityName;
  const int selected = shell.MasterListSelected;
  if (selected < 0 || selected >= static_cast<int>(shell.MasterListItems.size())) return "";
  return shell.MasterListItems[static_cast<std::size_t>(selected)];
}

void Run(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status, RunKind kind) {
  const bool portfolio = kind == RunKind::PortfolioList || kind == RunKind::PortfolioEntry;
  const bool mayExport = kind != RunKind::PortfolioEntry;

  // Data files are read whole and closed by the readers: none is left open here.
  files.Show(FilePart::Panel, false);
  ui.SetCursor(Cursor::Busy);
  if (mayExport) ui.YieldToEvents();

  std::string exportName;
  if (mayExport && app.settings.SaveToFile == 1) {
    exportName = ChooseExportFile(ui);
    if (exportName.empty()) {
      app.settings.SaveToFile = 0;
      files.SetChecked(FileBox::SaveToFile, false);
    }
  }

  const SecurityLocation before = LocationOf(app.shell);
  if (portfolio) {
    // An entry without its "***" marker names no directory or security: skip it.
    const std::string* entry = EntryFor(app.shell, kind);
    if (entry == nullptr || !UnpackPortfolioEntry(app.shell, *entry)) {
      app.shell.LastRunRead = false;
      app.shell.LastRunCause = "the portfolio entry names no security";
      ui.SetCursor(Cursor::Default);
      return;
    }
  }
  const ReadOutcome read = ReadSecurity(app, ui, status, TestsFor(kind), portfolio, before);
  app.shell.LastRunRead = read.read;
  app.shell.LastRunCause = read.cause;

  if (kind == RunKind::MasterList) {
    files.Show(FilePart::Panel, false);
    files.Show(FilePart::MasterList, false);
    files.Show(FilePart::FileList, true);
  }
  // The reader has said why; the charts, the title and the store still show
  // the security before it.
  if (!read.read) {
    ui.SetCursor(Cursor::Default);
    return;
  }
  if (kind == RunKind::PortfolioList) ui.YieldToEvents();
  AnalyzeBars(app.store);
  SimulateTrades(app.store);
  if (kind == RunKind::PortfolioList) ui.YieldToEvents();
  if (app.charts != nullptr) app.charts->RedrawCharts();
  ui.SetWindowTitle(RunTitle(TitleName(app.shell, kind)));

  if (mayExport && app.settings.SaveToFile == 1 && !exportName.empty()) ExportSeries(app.store, exportName, ui);
  ui.SetCursor(Cursor::Default);
}

enum class Step { First, Next, Previous };

void Navigate(AppState& app, Ui& ui, Views& views, Step step) {
  ShellState& shell = app.shell;
  const int count = static_cast<int>(shell.PortfolioRecords.size());
  if (count == 0) return;
  // A cursor left past the end by a deletion counts as the last entry.
  int cursor = std::min(shell.PortfolioRecordsSelected, count - 1);
  switch (step) {
    case Step::First: cursor = 0; break;
    case Step::Next: cursor = cursor + 1 > count - 1 ? 0 : cursor + 1; break;
    case Step::Previous: cursor = cursor - 1 < 0 ? count - 1 : cursor - 1; break;
  }
  shell.PortfolioRecordsSelected = cursor;
  shell.PortfolioIndex = static_cast<std::int16_t>(cursor);
  RunPortfolioEntry(app, ui, views.files, views.status);
}

}  // namespace

// Each entry point waits for a command already running (it may have yielded
// to the event loop that delivered this one).
void RunFromFileList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status) {
  app.shell.Commands.RunOrQueue([&app, &ui, &files, &status] { Run(app, ui, files, status, RunKind::FileList); });
}
void RunFromMasterList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status) {
  app.shell.Commands.RunOrQueue([&app, &ui, &files, &status] { Run(app, ui, files, status, RunKind::MasterList); });
}
void RunFromPortfolioList(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status) {
  app.shell.Commands.RunOrQueue([&app, &ui, &files, &status] { Run(app, ui, files, status, RunKind::PortfolioList); });
}
void RunPortfolioEntry(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status) {
  app.shell.Commands.RunOrQueue([&app, &ui, &files, &status] { Run(app, ui, files, status, RunKind::PortfolioEntry); });
}

void FirstFile(AppState& app, Ui& ui, Views& views) {
  app.shell.Commands.RunOrQueue([&app, &ui, &views] { Navigate(app, ui, views, Step::First); });
}
void NextFile(AppState& app, Ui& ui, Views& views) {
  app.shell.Commands.RunOrQueue([&app, &ui, &views] { Navigate(app, ui, views, Step::Next); });
}
void PreviousFile(AppState& app, Ui& ui, Views& views) {
  app.shell.Commands.RunOrQueue([&app, &ui, &views] { Navigate(app, ui, views, Step::Previous); });
}

}  // namespace tide
