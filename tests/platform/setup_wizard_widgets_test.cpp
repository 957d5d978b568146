// The setup wizard's four steps driven by their buttons and lists, to the
// Quick Path that Finish stores; step 1's columns, Select and Delete.
#include "platform/setup_wizard_widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

#include "shell/quick_paths.h"
#include "shell/setup_wizard.h"
#include "io/file_bytes.h"
#include "platform/file_panel.h"
#include "platform/qt_test_support.h"

namespace tide {
namespace {

// Builds the file panel and the setup wizard on top of QtFixture's app, ui and recorded views.
// Members are initialised in the order they are declared, so each one here may use only the
// members above it.
struct WizardFixture : QtFixture {
  // Created with new and given the window as its Qt parent, so the window deletes it. It must be
  // declared before wizardWidgets, which takes *filePanel; placed below it, the dereference would
  // run on a pointer not yet set.
  FilePanel* filePanel = new FilePanel(*app, ui, recorded.status, &window);
  SetupWizardWidgets wizardWidgets{*app, ui, *filePanel, recorded.window, &window};
  // Step(1) to Step(4) are read once wizardWidgets exists. The tests then watch these panels
  // appear and hide as Next and Finish are pressed.
  WizardStepPanel* step1 = &wizardWidgets.Step(1);
  WizardStepPanel* step2 = &wizardWidgets.Step(2);
  WizardStepPanel* step3 = &wizardWidgets.Step(3);
  WizardStepPanel* step4 = &wizardWidgets.Step(4);
  // The views that OpenSetupWizard receives. It holds references to the file panel and the wizard,
  // so it must come after both; the other panels come from the recorded views.
  Views panelViews{.window = recorded.window,
                   .status = recorded.status,
                   .files = *filePanel,
                   .customize = recorded.customize,
                   .wizard = wizardWidgets,
                   .monitor = recorded.monitor,
                   .prompt = recorded.prompt,
                   .trades = recorded.trades};

  WizardFixture() {
    // Each step panel and the file panel get the same fixed size and place before the window is
    // shown, so rows and buttons have on-screen positions for the simulated clicks.
    for (QWidget* panel : std::initializer_list<QWidget*>{step1, step2, step3, step4, filePanel})
      panel->setGeometry(50, 50, 900, 600);
    window.show();
    // Loads the Quick Paths stored in the home folder into the wizard before any test step. The
    // third test calls it again after appending an entry.
    ReadQuickPaths(*app, ui, wizardWidgets);
  }
  // Returns "missing" when the file cannot be read. That keeps a file that does not exist apart
  // from an empty one, which the Delete check expects as "".
  std::string QuickPathFile() const { return ReadFileBytes(home.File("QwkPath.DAT")).value_or("missing"); }
};

// Opens each folder from the root down to folder by a double-click on its row.
void OpenFolder(WizardFixture& f, const std::filesystem::path& folder) {
  // Walks the folder's parts under the root. For "/a/b" it double-clicks "/a" and then "/a/b",
  // each in the list the previous double-click produced.
  auto& list = f.Widget<QListWidget>("DirectoryList");
  std::filesystem::path walked = "/";
  for (const auto& part : folder.relative_path()) {
    walked /= part;
    // Read again on each pass, because each double-click fills the list anew. The list row clicked
    // is the index of the matching DirectoryRow, so the list is taken to be in the same order as
    // DirectoryRows.
    const auto& rows = f.app->panels.wizard.DirectoryRows;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const DirectoryRow& r) { return r.path == walked; });
    // A fatal assertion in a helper returns only from the helper, so the test goes on and fails on
    // its later checks.
    ASSERT_NE(row, rows.end()) << walked;
    DoubleClickRow(list, static_cast<int>(row - rows.begin()));
  }
}

TEST(SetupWizard, FourStepsToFinishStoreTheQuickPath) {
  WizardFixture f;
  // Normalised so that the expected stored line has the same form as the path the folder walk and
  // Finish produce.
  const std::string samples = std::filesystem::path(TIDE_SOURCE_DIR "/data/samples/ascii").lexically_normal().string();
  OpenSetupWizard(*f.app, f.ui, f.panelViews);
  EXPECT_TRUE(f.step1->isVisible());
  Button(*f.step1, "Next").click();
  EXPECT_TRUE(f.step1->isHidden());
  ASSERT_TRUE(f.step2->isVisible());

  // The TXT option on step 2 is committed by Next as the 15-character type field "ASCII", seven
  // blanks, "TXT".
  f.Widget<QRadioButton>("ExtensionTxtOption").click();
  Button(*f.step2, "Next").click();
  EXPECT_EQ(f.app->shell.DataType, "ASCII       TXT");
  ASSERT_TRUE(f.step3->isVisible());

  auto& drives = f.Widget<QListWidget>("DriveList");
  // The first drive row is the root "/", which OpenFolder starts its walk from.
  ASSERT_EQ(drives.item(0)->text(), "/");
  ClickRow(drives, 0);
  Button(*f.step3, "Next").click();
  ASSERT_TRUE(f.step4->isVisible());

  OpenFolder(f, samples);
  Button(*f.step4, "Finish").click();
  // The stored line is the 15-character type field, four blanks, the folder and a CR LF.
  EXPECT_EQ(f.QuickPathFile(), "ASCII       TXT    " + samples + "\r\n");
  EXPECT_TRUE(f.step4->isHidden());
  EXPECT_TRUE(f.filePanel->isVisible());
  // Finish shows the file panel on the chosen folder; CYCLE20.TXT is one of the ascii samples.
  EXPECT_GE(RowOf(f.Widget<QListWidget>("FileList"), "CYCLE20.TXT"), 0);

  // Step 1 lists it: a click in one column selects the row in both, Delete removes it.
  auto& types = f.Widget<QListWidget>("QuickPathTypes");
  // Step 1 shows each Quick Path in two lists, QuickPathTypes and QuickPathPaths, one row per
  // stored entry.
  auto& paths = f.Widget<QListWidget>("QuickPathPaths");
  ASSERT_EQ(paths.count(), 1);
  EXPECT_EQ(types.item(0)->text(), "ASCII       TXT");
  ClickRow(paths, 0);
  EXPECT_EQ(types.currentRow(), 0);
  Button(*f.step1, "Delete").click();
  // Delete rewrites the file rather than removing it, so QuickPathFile reads "" and not "missing".
  EXPECT_EQ(f.QuickPathFile(), "");
  EXPECT_EQ(paths.count(), 0);
}

TEST(SetupWizard, TheDatedCsvTabMakesAQuickPathListingCsvFilesOfAnyCase) {
  WizardFixture f;
  TempFolder data;
  data.Write("ES.csv", "Date,Open,High,Low,Close\n");
  data.Write("GOOG.CSV", "Date,Open,High,Low,Close\n");
  data.Write("notes.txt", "");
  OpenSetupWizard(*f.app, f.ui, f.panelViews);
  Button(*f.step1, "Next").click();
  auto& tabs = f.Widget<QTabWidget>("DataTypeTabs");
  ASSERT_EQ(tabs.count(), DataTypeTabCount());
  EXPECT_EQ(tabs.tabText(DataTypeTabCount() - 1), "Dated CSV");
  // The Dated CSV tab is the last one. It is clicked at the centre of its rectangle on the tab
  // bar, as a user would click it.
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(DataTypeTabCount() - 1).center());
  Button(*f.step2, "Next").click();
  // "Dated CSV" padded with six blanks to the same 15-character field as the other types.
  EXPECT_EQ(f.app->shell.DataType, "Dated CSV      ");
  ClickRow(f.Widget<QListWidget>("DriveList"), 0);
  Button(*f.step3, "Next").click();
  OpenFolder(f, std::filesystem::path(data.Path()).lexically_normal());
  Button(*f.step4, "Finish").click();
  auto& files = f.Widget<QListWidget>("FileList");
  // notes.txt is left out, while ES.csv and GOOG.CSV are both listed: the extension is matched
  // whatever its case.
  EXPECT_EQ(files.count(), 2);
  EXPECT_GE(RowOf(files, "ES.csv"), 0);
  EXPECT_GE(RowOf(files, "GOOG.CSV"), 0);
}

TEST(SetupWizard, TheFolderStepStartsOnTheQuickPathInForceAndTakesATypedFolder) {
  WizardFixture f;
  const std::string samples = std::filesystem::path(TIDE_SOURCE_DIR "/data/samples/ascii").lexically_normal().string();
  AppendQuickPath(*f.app, f.ui, f.wizardWidgets, "ASCII       TXT    " + samples);
  // Reading the file again puts the first stored Quick Path in force, and the later steps start
  // from it.
  ReadQuickPaths(*f.app, f.ui, f.wizardWidgets);  // as at start-up: the first Quick Path in force
  OpenSetupWizard(*f.app, f.ui, f.panelViews);
  Button(*f.step1, "Next").click();
  // The folder holds .TXT files: the ASCII tab with "* . TXT".
  EXPECT_EQ(f.Widget<QTabWidget>("DataTypeTabs").currentIndex(), 0);
  // The tab and extension option are chosen to fit the Quick Path in force: ASCII is tab 0 and TXT
  // is checked.
  EXPECT_TRUE(f.Widget<QRadioButton>("ExtensionTxtOption").isChecked());
  Button(*f.step2, "Next").click();
  EXPECT_EQ(f.app->shell.DataType, "ASCII       TXT");
  Button(*f.step3, "Next").click();
  auto& folderBox = f.Widget<QLineEdit>("DirectoryPathBox");
  auto& folders = f.Widget<QListWidget>("DirectoryList");
  EXPECT_EQ(folderBox.text().toStdString(), samples);
  ASSERT_NE(folders.currentItem(), nullptr);
  // The directory list's current row is the last folder of the path, trimmed before the
  // comparison.
  EXPECT_EQ(folders.currentItem()->text().trimmed(), "ascii");

  TempFolder other;
  folderBox.selectAll();
  QTest::keyClicks(&folderBox, QString::fromStdString(other.Path()));
  // Return applies the typed folder. DirectoryPath takes the text, and the current row moves to
  // the typed folder's last part.
  QTest::keyClick(&folderBox, Qt::Key_Return);
  EXPECT_EQ(f.app->panels.wizard.DirectoryPath, other.Path());
  EXPECT_EQ(folders.currentItem()->text().trimmed().toStdString(), std::filesystem::path(other.Path()).filename());

  // Typed and finished without Return: the folder typed is stored.
  folderBox.selectAll();
  QTest::keyClicks(&folderBox, QString::fromStdString(samples));
  // No Return is pressed here, so Finish itself must read the text box.
  Button(*f.step4, "Finish").click();
  const std::string entry = "ASCII       TXT    " + samples + "\r\n";
  // Finish appends and does not replace, so the file holds the entry added at the start and the
  // one just finished.
  EXPECT_EQ(f.QuickPathFile(), entry + entry);
}

TEST(SetupWizard, DoubleClickOnAQuickPathOpensItsFiles) {
  WizardFixture f;
  AppendQuickPath(*f.app, f.ui, f.wizardWidgets, "CSI                " TIDE_SOURCE_DIR "/data/samples/csi");
  AppendQuickPath(*f.app, f.ui, f.wizardWidgets, "ASCII       TXT    " TIDE_SOURCE_DIR "/data/samples/ascii");
  OpenSetupWizard(*f.app, f.ui, f.panelViews);
  // The double-click is on the types column, row 1, which is the second entry appended: the ascii
  // folder, not the csi one.
  DoubleClickRow(f.Widget<QListWidget>("QuickPathTypes"), 1);
  EXPECT_TRUE(f.step1->isHidden());
  EXPECT_TRUE(f.filePanel->isVisible());
  // DataPath takes the stored folder as it stands, here with no trailing slash.
  EXPECT_EQ(f.app->shell.DataPath, TIDE_SOURCE_DIR "/data/samples/ascii");
  EXPECT_GE(RowOf(f.Widget<QListWidget>("FileList"), "CYCLE20.TXT"), 0);
}

}  // namespace
}  // namespace tide
