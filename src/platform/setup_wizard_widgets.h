// The four steps of the setup wizard, each an overlay panel of its own with
// its text, its controls, "Exit" and "Next" ("Finish" on step 4).
#pragma once

#include <QFrame>

#include "import/master_list.h"
#include "platform/control_registry.h"
#include "platform/panel_support.h"
#include "state/app_state.h"

class QPushButton;

namespace tide {

// What the four steps share: the frame, the step's text and the two buttons.
// Registers the step's panel as WizardStep1..4.
class WizardStepPanel : public QFrame {
 protected:
  WizardStepPanel(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent, int step,
                  const char* text, const char* nextCaption);
  void resizeEvent(QResizeEvent* event) override;

  AppState& app_;
  Ui& ui_;
  FilePanelView& files_;  // what a Quick Path chosen or made lists
  PanelPlacer placer_;
  QPushButton* next_ = nullptr;
};

// Step 1: the stored Quick Paths, in a type column and a path column that
// select together; "Select", "Delete". Registers QuickPathTypes and
// QuickPathPaths (the hidden list of whole entries needs no widget).
class QuickPathStep final : public WizardStepPanel {
 public:
  QuickPathStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent = nullptr);
};

// Step 2: the data-type tabs and, on the ASCII tab, the "FILE EXTENSION"
// options. Registers DataTypeTabs and the seven Extension options.
class DataTypeStep final : public WizardStepPanel {
 public:
  DataTypeStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent = nullptr);
};

// Step 3: the drive list, a double-click choosing a drive and going on.
// Registers DriveList.
class DriveStep final : public WizardStepPanel {
 public:
  DriveStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent = nullptr);
};

// Step 4: the folder box and the directory list, a double-click opening a
// folder, as does Return on a folder typed in the box; "Finish". Registers
// DirectoryPathBox and DirectoryList.
class DirectoryStep final : public WizardStepPanel {
 public:
  DirectoryStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent = nullptr);
};

}  // namespace tide
