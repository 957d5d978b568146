// Every panel together: what the shell sets on them is never taken for a
// user's action, and each places its controls inside itself.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "shell/customize_panel.h"
#include "shell/window_layout.h"
#include "platform/customize_panel_widget.h"
#include "platform/file_panel.h"
#include "platform/qt_test_support.h"
#include "platform/setup_wizard_widgets.h"
#include "platform/wizard_prompt.h"

namespace tide {
namespace {

// Builds every panel on one window so both tests see the same set. Members are initialised in
// declaration order, and wizardWidgets is made from *filePanel, so filePanel must stay declared
// above it.
struct AllPanels : QtFixture {
  FilePanel* filePanel = new FilePanel(*app, ui, recorded.status, &window);
  CustomizePanelWidget* customizePanel = new CustomizePanelWidget(*app, ui, recorded.window, &window);
  SetupWizardWidgets wizardWidgets{*app, ui, *filePanel, recorded.window, &window};
  WizardPrompt* wizardPrompt = new WizardPrompt(&window);
  // Holds the seven panels in a fixed order for both tests to walk. The four wizard steps come
  // from wizardWidgets.Step and are stored by address.
  QWidget* panels[7] = {filePanel,
                        customizePanel,
                        &wizardWidgets.Step(1),
                        &wizardWidgets.Step(2),
                        &wizardWidgets.Step(3),
                        &wizardWidgets.Step(4),
                        wizardPrompt};
  AllPanels() {
    // This is the frame QtFixture::ShowPanel uses. In the 1000 x 700 window, 50 + 900 = 950 and 50
    // + 600 = 650, so each panel lies wholly inside the window.
    for (QWidget* panel : panels) panel->setGeometry(50, 50, 900, 600);
    window.show();
    for (QWidget* panel : panels) ShowOverlay(*panel, true, &window);
  }
};

// The shell pushes values into the panels through their view interfaces, and none of them may come
// back as a user's change. Each state field keeps its value: for example, WidthBar is expected at
// 1 although the bar was set to 5.
TEST(Panels, WhatTheShellSetsIsNoUserAction) {
  AllPanels f;
  SetControls(*f.app, *f.customizePanel, *f.filePanel);
  f.app->panels.wizard.Drives = {"/", "/home"};
  f.app->panels.fileList.Items = {"A.TXT", "B.TXT"};

  // The panels are driven through their view interfaces, the same calls the shell makes, not
  // through the widgets.
  FilePanelView& files = *f.filePanel;
  files.SetChecked(FileBox::SaveToFile, true);
  CustomizeView& customizeView = *f.customizePanel;
  customizeView.SetChecked(CustomizeBox::PhaseBox, false);
  files.SetChecked(FileBox::FastLoad, true);
  customizeView.SetChecked(CustomizeBox::LineOnClosesOption, true);
  customizeView.SetChecked(CustomizeBox::PhaseOption, true);
  SetupWizardView& wizardView = f.wizardWidgets;
  wizardView.SetExtensionChecked(6, true);
  customizeView.SetWidthBar(5);
  customizeView.SetColorBar(9);
  wizardView.SetDataTypeTab(3);
  files.SetFileList(f.app->panels.fileList.Items);
  files.SetMasterList({"GOLD"});
  files.SetPortfolioList({"A.TXT", "B.TXT"}, 1);
  wizardView.SetListItems(WizardList::QuickPathTypes, {"ASCII       TXT", "CSI            "});
  wizardView.SetListItems(WizardList::QuickPathPaths, {"/a", "/b"});
  wizardView.SetListSelection(WizardList::QuickPathTypes, 1);
  wizardView.SetListItems(WizardList::DriveList, f.app->panels.wizard.Drives);
  wizardView.SetListSelection(WizardList::DriveList, 1);
  wizardView.SetListItems(WizardList::DirectoryList, {"/", "  home"});
  wizardView.SetListSelection(WizardList::DirectoryList, 1);
  // Delivers anything the setters queued, so any handler that would write state runs before the
  // checks below rather than after them.
  QCoreApplication::processEvents();

  const ShellState& shell = f.app->shell;
  const Settings& settings = f.app->settings;
  const CustomizeState& customize = f.app->panels.customize;
  const WizardState& wizard = f.app->panels.wizard;
  // SaveToFile and FastLoad were ticked above, yet both must still read 0.
  EXPECT_EQ(settings.SaveToFile, 0);
  EXPECT_EQ(settings.FastLoad, 0);
  EXPECT_TRUE(customize.PhaseTicked);
  EXPECT_EQ(customize.Style, PairChoice::First);
  EXPECT_EQ(customize.SelectedLine, -1);
  EXPECT_EQ(customize.WidthBar, 1);
  EXPECT_EQ(customize.ColorBar, 0);
  EXPECT_EQ(wizard.DataTypeTab, 0);
  EXPECT_EQ(wizard.ExtensionSelected, -1);
  EXPECT_EQ(wizard.QuickPathSelected, -1);
  // DriveSelected stays 0 although the drive list's selection was moved to row 1. The quick-path,
  // master and portfolio selections likewise keep -1.
  EXPECT_EQ(wizard.DriveSelected, 0);
  EXPECT_EQ(shell.SecurityName, "");
  EXPECT_EQ(shell.MasterListSelected, -1);
  EXPECT_EQ(shell.PortfolioListSelected, -1);
}

// A control bound to the wrong container stays unplaced, piled on another.
TEST(Panels, ControlsLieInsideTheirContainersWithoutOverlapping) {
  // Checks only the children the panel's own code places: those directly on the panel and those
  // inside a QGroupBox.
  AllPanels f;
  for (QWidget* panel : f.panels) {
    // Children are grouped by container because overlap only matters among siblings, whose
    // geometries share one coordinate system.
    std::map<QWidget*, std::vector<QWidget*>> placed;  // by container
    // findChildren returns all descendants at any depth, which is why the filter below must drop
    // the parts of Qt's compound widgets.
    for (QWidget* child : panel->findChildren<QWidget*>()) {
      QWidget* container = child->parentWidget();
      // Qt places the parts of its compound widgets itself; MasterList hides under FileList.
      if ((container == panel || container->inherits("QGroupBox")) && !child->isHidden())
        placed[container].push_back(child);
    }
    for (const auto& [container, children] : placed) {
      for (std::size_t a = 0; a < children.size(); ++a) {
        const QRect r = children[a]->geometry();
        // Names the widget class in any failure reported below.
        SCOPED_TRACE(children[a]->metaObject()->className());
        EXPECT_FALSE(r.isEmpty());
        // A child's geometry is given in its parent's coordinates, which are the coordinates of
        // container->rect(), with its origin at 0,0.
        EXPECT_TRUE(container->rect().contains(r));
        // Starting b at a + 1 tests each pair once, so four children give six checks.
        for (std::size_t b = a + 1; b < children.size(); ++b) EXPECT_FALSE(r.intersects(children[b]->geometry()));
      }
    }
  }
}

}  // namespace
}  // namespace tide
