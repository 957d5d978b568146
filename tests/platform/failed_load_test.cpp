// A file that cannot be read, met in the window: a message box with the
// warning and its cause, and the chart, title and security shown before stay.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <cstring>
#include <memory>

#include "app/file_list.h"
#include "platform/file_panel.h"
#include "platform/qt_test_support.h"
#include "state/window_title.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

// Loads a good ASCII file by double-click, copies the analysis store, then double-clicks an empty
// file while a queued handler reads and closes the message box it opens. The box must carry the
// warning title, the fixed opening sentence and a last line naming the file's full path and its
// cause. The window title, the store's bytes and the current security must all still be those of
// the good file.
TEST(FailedLoad, ShowsTheCauseAndKeepsTheSecurityShown) {
  QtFixture f;
  FilePanel* panel = new FilePanel(*f.app, f.ui, f.registry, &f.window);
  QListWidget& files = f.Widget<QListWidget>(Control::FileList);
  f.home.Write("GOOD.TXT", AsciiFileText(CycleBars(120, 20, 5), "GOOD"));
  // Zero bytes, so reading it yields the "holds no bars" cause checked below.
  f.home.Write("EMPTY.TXT", "");
  f.app->shell.DataType = DataTypeField("ASCII       TXT");
  f.app->shell.DataPath = f.home.Path();
  ShowDataFiles(*f.app, f.ui);
  f.ShowPanel(*panel, Control::FilePanel);

  DoubleClickRow(files, RowOf(files, "GOOD.TXT"));
  ASSERT_EQ(f.window.windowTitle().toStdString(), RunTitle("GOOD.TXT"));
  const auto shown = std::make_unique<AnalysisStore>(f.app->store);

  QString title, text;
  // Queued before the double-click, because the message box opens during that click and is
  // answered there.
  AnswerNextDialog([&](QWidget& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    title = box.windowTitle();
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  // The good load hid the file panel, so it is shown again before the second row is
  // double-clicked.
  f.ui.SetVisible(Control::FilePanel, true);
  DoubleClickRow(files, RowOf(files, "EMPTY.TXT"));

  EXPECT_EQ(title, "ASCII File Warning");
  EXPECT_TRUE(text.startsWith("There has been a problem reading your ASCII data file."));
  EXPECT_TRUE(text.endsWith("\n" + QString::fromStdString(f.home.File("EMPTY.TXT")) + " holds no bars")) << text.toStdString();
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("GOOD.TXT"));
  // Comparing raw bytes with the copy made before the failure shows that no field of the store was
  // written.
  EXPECT_EQ(std::memcmp(shown.get(), &f.app->store, sizeof(AnalysisStore)), 0);
  ASSERT_TRUE(f.app->shell.Current.has_value());
  EXPECT_EQ(f.app->shell.Current->SecurityName, "GOOD.TXT");
}

}  // namespace
}  // namespace tide
