// FilePanel: clicks in its lists and its buttons reach the shell, and what
// they change is on screen and in Portfolo.DAT.
#include "platform/file_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QInputDialog>
#include <QRadioButton>

#include "shell/customize_panel.h"
#include "shell/file_list.h"
#include "shell/analysis_run.h"
#include "io/file_bytes.h"
#include "platform/qt_test_support.h"
#include "state/window_title.h"
#include "support/recording_printer.h"

namespace tide {
namespace {

// Drives the file panel through its lists and buttons as a user would, then checks the shell's
// fields, the window title, the panel's visibility and the bytes of Portfolo.DAT in the fixture's
// home directory. Each test builds its own fixture, which lists the ASCII samples from the source
// tree. Two tests click inside a command given to RunOrQueue and check that the click takes effect
// only after that command has returned.
constexpr const char* kAsciiSamples = TIDE_SOURCE_DIR "/data/samples/ascii";

// FilePanel on screen, listing the ASCII samples.
struct FilePanelFixture : QtFixture {
  FilePanel* panel = new FilePanel(*app, ui, recorded.status, &window);
  QListWidget& files = Widget<QListWidget>("FileList");
  QListWidget& portfolio = Widget<QListWidget>("PortfolioList");

  FilePanelFixture() {
    SetControls(*app, recorded.customize, *panel);
    app->shell.DataType = DataTypeField("ASCII       TXT");
    app->shell.DataPath = kAsciiSamples;
    ShowDataFiles(*app, ui, *panel);
    ShowPanel(*panel);
  }
  int File(const char* name) const { return RowOf(files, name); }
  // When the file cannot be read, the result is the text "missing", which no expected entry
  // equals.
  std::string Portfolio() const { return ReadFileBytes(home.File("Portfolo.DAT")).value_or("missing"); }
};

// One Portfolo.DAT record: the data-type field, the sample directory, "***", the file name and
// CRLF; for CYCLE20.TXT it ends in "***CYCLE20.TXT\r\n".
std::string AsciiEntry(const std::string& name) { return "ASCII       TXT" + std::string(kAsciiSamples) + "***" + name + "\r\n"; }

TEST(FilePanel, ClickThenDoubleClickOnAFileRunsTheAnalysis) {
  FilePanelFixture f;
  const int row = f.File("CYCLE20.TXT");
  ASSERT_GE(row, 0);
  // A single click already sets SecurityName; the checks after the double-click are what show a
  // run happened.
  ClickRow(f.files, row);
  EXPECT_EQ(f.app->shell.SecurityName, "CYCLE20.TXT");
  DoubleClickRow(f.files, row);
  EXPECT_GT(f.app->store.LastBar, 0);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("CYCLE20.TXT"));
  EXPECT_TRUE(f.panel->isHidden());
  // The run must leave no override cursor behind.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FilePanel, AClickDuringARunningCommandWaitsForIt) {
  FilePanelFixture f;
  f.app->shell.SecurityName = "CYCLE20.TXT";
  // The click happens while this command runs, so it waits: inside the command the old name still
  // holds, and the new name appears only once RunOrQueue has returned.
  f.app->shell.Commands.RunOrQueue([&f] {
    ClickRow(f.files, f.File("RANDWALK.TXT"));
    EXPECT_EQ(f.app->shell.SecurityName, "CYCLE20.TXT");
  });
  EXPECT_EQ(f.app->shell.SecurityName, "RANDWALK.TXT");
}

TEST(FilePanel, AddDeleteAndSortThroughTheButtonsWritePortfoloDat) {
  FilePanelFixture f;
  for (const char* name : {"TRENDCYC.TXT", "CYCLE20.TXT", "RANDWALK.TXT"}) {
    ClickRow(f.files, f.File(name));
    Button(*f.panel, "Add >>").click();
  }
  // Entries are written in the order they were added, not sorted.
  EXPECT_EQ(f.Portfolio(), AsciiEntry("TRENDCYC.TXT") + AsciiEntry("CYCLE20.TXT") + AsciiEntry("RANDWALK.TXT"));

  Button(*f.panel, "Sort List").click();
  // Sort List rewrites the file in name order and reorders the on-screen list to match.
  EXPECT_EQ(f.Portfolio(), AsciiEntry("CYCLE20.TXT") + AsciiEntry("RANDWALK.TXT") + AsciiEntry("TRENDCYC.TXT"));
  ASSERT_EQ(f.portfolio.count(), 3);
  EXPECT_EQ(f.portfolio.item(0)->text(), "CYCLE20.TXT");

  ClickRow(f.portfolio, 1);
  Button(*f.panel, "Delete File").click();
  EXPECT_EQ(f.Portfolio(), AsciiEntry("CYCLE20.TXT") + AsciiEntry("TRENDCYC.TXT"));
  EXPECT_EQ(f.portfolio.count(), 2);
  // A deletion leaves no row selected, which the second Delete below relies on.
  EXPECT_EQ(f.portfolio.currentRow(), -1);

  // Nothing selected any more: the deletion error, and the file as it was.
  QString title;
  AnswerNextDialog([&title](QWidget& box) {
    title = box.windowTitle();
    box.close();
  });
  Button(*f.panel, "Delete File").click();
  EXPECT_EQ(title, "Portfolio File Deletion Error");
  EXPECT_EQ(f.Portfolio(), AsciiEntry("CYCLE20.TXT") + AsciiEntry("TRENDCYC.TXT"));
}

TEST(FilePanel, DoubleClickInThePortfolioRunsThatEntry) {
  FilePanelFixture f;
  for (const char* name : {"CYCLE20.TXT", "RANDWALK.TXT"}) {
    ClickRow(f.files, f.File(name));
    Button(*f.panel, "Add >>").click();
  }
  DoubleClickRow(f.portfolio, 1);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("RANDWALK.TXT"));
  EXPECT_GT(f.app->store.LastBar, 0);
}

TEST(FilePanel, ExportQuestionAnsweredOrCancelledUntickingSaveToFile) {
  FilePanelFixture f;
  // Ticking the box sets SaveToFile, which makes the run ask for an export file name.
  auto& saveToFile = f.Widget<QCheckBox>("SaveToFileBox");
  saveToFile.click();
  ASSERT_EQ(f.app->settings.SaveToFile, 1);
  f.app->shell.SecurityName = "CYCLE20.TXT";

  const std::string exportFile = f.home.File("cycle20.csv");
  AnswerNextDialog([&exportFile](QWidget& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    input.setTextValue(QString::fromStdString(exportFile));
    input.accept();
  });
  // Accepting the name writes a CSV file whose first line begins with the price header, and the
  // box stays ticked.
  RunFromFileList(*f.app, f.ui, *f.panel, f.recorded.status);
  EXPECT_EQ(ReadFileBytes(exportFile).value_or("").rfind("Date,Open,High,Low,Close,", 0), 0u);
  EXPECT_TRUE(saveToFile.isChecked());
  EXPECT_EQ(f.app->settings.SaveToFile, 1);

  // Cancelling the question unticks the box and clears the setting, yet the analysis still runs
  // and sets the title.
  AnswerNextDialog([](QWidget& dialog) { dynamic_cast<QInputDialog&>(dialog).reject(); });
  RunFromFileList(*f.app, f.ui, *f.panel, f.recorded.status);
  EXPECT_FALSE(saveToFile.isChecked());
  EXPECT_EQ(f.app->settings.SaveToFile, 0);
  EXPECT_GT(f.app->store.LastBar, 0);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("CYCLE20.TXT"));
}

TEST(FilePanel, LoadOptionsSetFastLoadAtOnce) {
  FilePanelFixture f;
  f.Widget<QRadioButton>("FastLoadOption").click();
  EXPECT_EQ(f.app->settings.FastLoad, 1);
  // The two load options are exclusive: choosing one unchecks the other.
  EXPECT_FALSE(f.Widget<QRadioButton>("FullFileLoadOption").isChecked());
  f.Widget<QRadioButton>("FullFileLoadOption").click();
  EXPECT_EQ(f.app->settings.FastLoad, 0);
}

TEST(FilePanel, PrintSummaryPrintsOnTheFactorysPrinterAlsoWhenItWaits) {
  FilePanelFixture f;
  ClickRow(f.files, f.File("CYCLE20.TXT"));
  Button(*f.panel, "Add >>").click();
  // With no security run yet, the summary button is disabled.
  EXPECT_FALSE(Button(*f.panel, "Print Summary").isEnabled());
  // Shared with the printer, so its lines outlive the printer and can be read after it is
  // destroyed.
  auto lines = std::make_shared<std::vector<std::string>>();
  // A printer that hands its lines on as it is destroyed.
  struct HandingPrinter : RecordingPrinter {
    std::shared_ptr<std::vector<std::string>> out;
    ~HandingPrinter() override { *out = lines; }
  };
  f.panel->SetPrinterFactory([lines] {
    auto printer = std::make_unique<HandingPrinter>();
    printer->out = lines;
    return printer;
  });
  // Clicked while a command runs: the summary waits, and its printer with it.
  f.app->shell.Commands.RunOrQueue([&f] { Button(*f.panel, "Print Summary").click(); });
  // Lines appear only when the printer is destroyed, so a non-empty vector shows that the queued
  // summary ran and let its printer go.
  ASSERT_FALSE(lines->empty());
  // The second-last printed line names the security that was added to the portfolio.
  EXPECT_NE(lines->at(lines->size() - 2).find("CYCLE20.TXT"), std::string::npos);
}

}  // namespace
}  // namespace tide
