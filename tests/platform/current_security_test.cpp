// One current security in the window: a file that cannot be read leaves the
// chart, title and security shown before; after Print Summary the window
// names the security the store holds; "Add >>" adds the security clicked,
// from its own folder, whatever Quick Path was chosen since.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <cstring>
#include <filesystem>
#include <memory>

#include "shell/file_list.h"
#include "shell/quick_paths.h"
#include "io/file_bytes.h"
#include "platform/file_panel.h"
#include "platform/qt_test_support.h"
#include "state/window_title.h"
#include "support/recording_printer.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

TEST(CurrentSecurity, AFileThatCannotBeReadKeepsTheSecurityShown) {
  QtFixture f;
  FilePanel* panel = new FilePanel(*f.app, f.ui, f.recorded.status, &f.window);
  QListWidget& files = f.Widget<QListWidget>("FileList");
  f.home.Write("GOOD.TXT", AsciiFileText(CycleBars(120, 20, 5), "GOOD"));
  f.home.Write("EMPTY.TXT", "");
  f.app->shell.DataType = DataTypeField("ASCII       TXT");
  f.app->shell.DataPath = f.home.Path();
  ShowDataFiles(*f.app, f.ui, *panel);
  f.ShowPanel(*panel);

  DoubleClickRow(files, RowOf(files, "GOOD.TXT"));
  ASSERT_EQ(f.window.windowTitle().toStdString(), RunTitle("GOOD.TXT"));
  const auto shown = std::make_unique<AnalysisStore>(f.app->store);

  QString title, text;
  AnswerNextDialog([&](QWidget& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    title = box.windowTitle();
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  panel->Show(FilePart::Panel, true);
  DoubleClickRow(files, RowOf(files, "EMPTY.TXT"));

  EXPECT_EQ(title, "ASCII File Warning");
  EXPECT_TRUE(text.startsWith("There has been a problem reading your ASCII data file."));
  EXPECT_TRUE(text.endsWith("\n" + QString::fromStdString(f.home.File("EMPTY.TXT")) + " holds no bars")) << text.toStdString();
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("GOOD.TXT"));
  EXPECT_EQ(std::memcmp(shown.get(), &f.app->store, sizeof(AnalysisStore)), 0);
  ASSERT_TRUE(f.app->shell.Current.has_value());
  EXPECT_EQ(f.app->shell.Current->SecurityName, "GOOD.TXT");
}

// Two folders of ASCII files on a file panel: the first one listed.
struct TwoFolders : QtFixture {
  FilePanel* panel = new FilePanel(*app, ui, recorded.status, &window);
  QListWidget& files = Widget<QListWidget>("FileList");
  std::string first = home.File("first"), second = home.File("second");

  TwoFolders() {
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    home.Write("first/CYCLE.TXT", AsciiFileText(CycleBars(120, 20, 5), "CYCLE"));
    home.Write("first/TREND.TXT", AsciiFileText(TrendCycleBars(150, 24, 0.1), "TREND"));
    home.Write("second/OTHER.TXT", AsciiFileText(CycleBars(90, 18, 5), "OTHER"));
    ApplyQuickPath(*app, ui, *panel, "ASCII       TXT    " + first);
    ShowPanel(*panel);
  }
};

TEST(CurrentSecurity, AfterPrintSummaryTheWindowNamesTheSecurityItHolds) {
  TwoFolders f;
  ClickRow(f.files, RowOf(f.files, "CYCLE.TXT"));
  Button(*f.panel, "Add >>").click();
  DoubleClickRow(f.files, RowOf(f.files, "TREND.TXT"));
  ASSERT_EQ(f.window.windowTitle().toStdString(), RunTitle("TREND.TXT"));

  f.panel->SetPrinterFactory([] { return std::make_unique<RecordingPrinter>(); });
  f.panel->Show(FilePart::Panel, true);
  Button(*f.panel, "Print Summary").click();
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("CYCLE.TXT"));
  ASSERT_TRUE(f.app->shell.Current.has_value());
  EXPECT_EQ(f.app->shell.Current->SecurityName, "CYCLE.TXT");
  EXPECT_EQ(f.app->store.LastBar, 124);  // CYCLE.TXT's 120 bars after its four header lines
}

TEST(CurrentSecurity, AddAddsTheSecurityClickedFromItsOwnFolder) {
  TwoFolders f;
  ClickRow(f.files, RowOf(f.files, "TREND.TXT"));
  ApplyQuickPath(*f.app, f.ui, *f.panel, "ASCII       TXT    " + f.second);  // another Quick Path chosen since
  Button(*f.panel, "Add >>").click();
  EXPECT_EQ(ReadFileBytes(f.home.File("Portfolo.DAT")), "ASCII       TXT" + f.first + "***TREND.TXT\r\n");
}

}  // namespace
}  // namespace tide
