// The four steps of the setup wizard, each an overlay panel of its own with
// its text, its controls, "Exit" and "Next" ("Finish" on step 4).
#pragma once

#include <QFrame>

#include <array>

#include "import/master_list.h"
#include "platform/panel_support.h"
#include "shell/setup_wizard.h"
#include "shell/window_layout.h"
#include "state/app_state.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tide {

// What the four steps share: the frame, the step's text and the two buttons,
// "Exit" hiding the step and "Next" (of steps 1 to 3) going on to the next.
// Named "WizardStep1" to "WizardStep4".
class WizardStepPanel final : public QFrame {
 public:
  WizardStepPanel(AppState& app, SetupWizardView& wizard, QWidget* parent, int step, const char* text,
                  const char* nextCaption);

  // Where the step's own controls are placed.
  PanelPlacer& Placer() { return placer_; }
  QPushButton& NextButton() const { return *next_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  AppState& app_;
  SetupWizardView& wizard_;
  PanelPlacer placer_;
  QPushButton* next_ = nullptr;
};

// The wizard on screen: the four steps, made hidden in parent.
// Step 1: the stored Quick Paths, in a type column and a path column that
// select together ("QuickPathTypes", "QuickPathPaths"); "Select", "Delete".
// Step 2: the data-type tabs ("DataTypeTabs") and, on the ASCII tab, the
// "FILE EXTENSION" options ("ExtensionAllOption", then "ExtensionAscOption"
// to "ExtensionTxtOption").
// Step 3: the drive list ("DriveList"), a double-click choosing a drive and
// going on.
// Step 4: the folder box ("DirectoryPathBox") and the directory list
// ("DirectoryList"), a double-click opening a folder, as does Return on a
// folder typed in the box; "Finish" lists the new Quick Path's files in
// files. The hint of window follows the Quick Paths.
class SetupWizardWidgets final : public SetupWizardView {
 public:
  SetupWizardWidgets(AppState& app, Ui& ui, FilePanelView& files, MainWindowView& window, QWidget* parent);
  SetupWizardWidgets(const SetupWizardWidgets&) = delete;
  SetupWizardWidgets& operator=(const SetupWizardWidgets&) = delete;

  // Step 1 to 4.
  WizardStepPanel& Step(int step) const { return *steps_[static_cast<std::size_t>(step - 1)]; }

  void ShowStep(int step, bool shown) override;
  void SetListItems(WizardList list, const std::vector<std::string>& items) override;
  void SetListSelection(WizardList list, int row) override;
  void SetDataTypeTab(int tab) override;
  void SetExtensionChecked(int extension, bool checked) override;
  void SetFolderText(std::string_view folder) override;

 private:
  void MakeQuickPathStep();
  void MakeDataTypeStep();
  void MakeDriveStep();
  void MakeDirectoryStep();
  QListWidget*& List(WizardList list) { return lists_[static_cast<std::size_t>(list)]; }

  AppState& app_;
  Ui& ui_;
  FilePanelView& files_;
  MainWindowView& window_;  // whose hint follows the Quick Paths
  std::array<WizardStepPanel*, 4> steps_{};
  std::array<QListWidget*, 4> lists_{};  // by WizardList
  QTabWidget* tabs_ = nullptr;
  std::array<QRadioButton*, 7> extensions_{};
  QLineEdit* folderBox_ = nullptr;
};

}  // namespace tide
