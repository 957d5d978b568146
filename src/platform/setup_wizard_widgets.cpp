// The setup wizard's steps and the shell calls they forward to.
#include "platform/setup_wizard_widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <iterator>

#include "shell/quick_paths.h"
#include "shell/setup_wizard.h"

namespace tide {
namespace {

using P = Placed;

constexpr Control kStepControls[] = {Control::WizardStep1, Control::WizardStep2, Control::WizardStep3,
                                     Control::WizardStep4};

constexpr const char* kStep1Text =
    "Step1.  If you have already created and stored a Quick Path, you may highlight it and select it now.  "
    "Without a specific selection, the top row in the Quick Path list is the default path.  You may delete "
    "Quick Paths as required to make any path the top selection (and hence the default path).  Continuing "
    "with the Wizard will create and select a new path.";
constexpr const char* kStep2Text = "Step 2.  Select your data type.";
constexpr const char* kStep3Text =
    "Step 3.  Select the logical drive containing your data directory by double clicking.";
constexpr const char* kStep4Text =
    "Step 4.  (Last Step)  Double click each subdirectory in the hierarchy, including your data directory, to "
    "open the folder.";

struct ExtensionRow {
  Control control;
  const char* caption;
};
constexpr ExtensionRow kExtensions[] = {
    {Control::ExtensionAllOption, "* . *"}, {Control::ExtensionAscOption, "* . ASC"},
    {Control::ExtensionCsvOption, "* . CSV"}, {Control::ExtensionDayOption, "* . DAY"},
    {Control::ExtensionDocOption, "* . DOC"}, {Control::ExtensionPrnOption, "* . PRN"},
    {Control::ExtensionTxtOption, "* . TXT"},
};

}  // namespace

WizardStepPanel::WizardStepPanel(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry,
                                 QWidget* parent, int step, const char* text, const char* nextCaption)
    : QFrame(parent), app_(app), ui_(ui), files_(files), placer_(*this, Placed::WizardStep) {
  StylePanel(*this);
  registry.Register(kStepControls[step - 1], this);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* exit = new QPushButton("Exit", this);
  next_ = new QPushButton(nextCaption, this);
  placer_.Add(step == 1 ? P::QuickPathStepText : P::StepText, P::WizardStep, *label);
  placer_.Add(P::ExitButton, P::WizardStep, *exit);
  placer_.Add(P::NextButton, P::WizardStep, *next_);
  connect(exit, &QPushButton::clicked, this, [this, step] { Forward(app_, [this, step] { WizardStepExit(app_, ui_, step); }); });
  // Step 4's button is "Finish", which its panel connects.
  if (step < 4)
    connect(next_, &QPushButton::clicked, this,
            [this, step] { Forward(app_, [this, step] { WizardStepNext(app_, ui_, step); }); });
  hide();
}

void WizardStepPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placer_.PlaceAll();
}

QuickPathStep::QuickPathStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent)
    : WizardStepPanel(app, ui, files, registry, parent, 1, kStep1Text, "Next") {
  auto* frame = new QGroupBox("QUICK PATH", this);
  auto* types = new QListWidget(frame);
  auto* paths = new QListWidget(frame);
  auto* defaultLabel = new QLabel("Default", frame);
  auto* select = new QPushButton("Select", frame);
  auto* remove = new QPushButton("Delete", frame);
  placer_.Add(P::QuickPathFrame, P::WizardStep, *frame);
  placer_.Add(P::QuickPathTypeColumn, P::QuickPathFrame, *types);
  placer_.Add(P::QuickPathPathColumn, P::QuickPathFrame, *paths);
  placer_.Add(P::DefaultLabel, P::QuickPathFrame, *defaultLabel);
  placer_.Add(P::SelectButton, P::QuickPathFrame, *select);
  placer_.Add(P::DeleteButton, P::QuickPathFrame, *remove);
  registry.Register(Control::QuickPathTypes, types);
  registry.Register(Control::QuickPathPaths, paths);

  for (QListWidget* column : {types, paths}) {
    OnRowChosen(*column, [this](int row) { Forward(app_, [this, row] { ClickQuickPathRow(app_, ui_, row); }); });
    OnRowOpened(*column, [this](int row) { Forward(app_, [this, row] { OpenQuickPathRow(app_, ui_, files_, row); }); });
  }
  // The two columns are one table: they scroll together.
  connect(types->verticalScrollBar(), &QScrollBar::valueChanged, paths->verticalScrollBar(), &QScrollBar::setValue);
  connect(paths->verticalScrollBar(), &QScrollBar::valueChanged, types->verticalScrollBar(), &QScrollBar::setValue);
  connect(select, &QPushButton::clicked, this,
          [this] { Forward(app_, [this] { SelectQuickPath(app_, ui_, files_); }); });
  connect(remove, &QPushButton::clicked, this, [this] { Forward(app_, [this] { DeleteQuickPath(app_, ui_); }); });
}

DataTypeStep::DataTypeStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent)
    : WizardStepPanel(app, ui, files, registry, parent, 2, kStep2Text, "Next") {
  auto* tabs = new QTabWidget(this);
  QWidget* asciiPage = nullptr;
  for (int tab = 0; tab < DataTypeTabCount(); ++tab) {
    const std::string_view caption = DataTypeTabCaption(tab);
    auto* page = new QWidget;
    tabs->addTab(page, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    if (asciiPage == nullptr) asciiPage = page;
  }
  placer_.Add(P::DataTypeTabs, P::WizardStep, *tabs);
  registry.Register(Control::DataTypeTabs, tabs);
  connect(tabs, &QTabWidget::currentChanged, this,
          [this](int tab) { Forward(app_, [this, tab] { SelectDataTypeTab(app_, ui_, tab); }); });

  // The extensions belong to the ASCII tab: its page holds them.
  auto* extensions = new QGroupBox("FILE EXTENSION", asciiPage);
  placer_.SetContentArea(P::DataTypeTabs, *asciiPage);
  placer_.Add(P::ExtensionFrame, P::DataTypeTabs, *extensions);
  for (int k = 0; k < static_cast<int>(std::size(kExtensions)); ++k) {
    auto* option = new QRadioButton(kExtensions[k].caption, extensions);
    placer_.Add(NthPlaced(P::ExtensionOption1, k), P::ExtensionFrame, *option);
    registry.Register(kExtensions[k].control, option);
    connect(option, &QRadioButton::clicked, this,
            [this, k] { Forward(app_, [this, k] { SelectExtension(app_, ui_, k); }); });
  }
}

DriveStep::DriveStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent)
    : WizardStepPanel(app, ui, files, registry, parent, 3, kStep3Text, "Next") {
  auto* drives = new QListWidget(this);
  placer_.Add(P::DriveListBox, P::WizardStep, *drives);
  registry.Register(Control::DriveList, drives);
  OnRowChosen(*drives, [this](int row) { Forward(app_, [this, row] { ChooseDrive(app_, ui_, row); }); });
  // The step's text asks for a double-click: it chooses the drive and goes on.
  OnRowOpened(*drives, [this](int row) {
    Forward(app_, [this, row] {
      ChooseDrive(app_, ui_, row);
      WizardStepNext(app_, ui_, 3);
    });
  });
}

DirectoryStep::DirectoryStep(AppState& app, Ui& ui, FilePanelView& files, ControlRegistry& registry, QWidget* parent)
    : WizardStepPanel(app, ui, files, registry, parent, 4, kStep4Text, "Finish") {
  // The folder open, which the user may also type, Return opening it.
  auto* folderBox = new QLineEdit(this);
  folderBox->setToolTip("Type a folder and press Enter to open it");
  placer_.Add(P::DirectoryPathLabel, P::WizardStep, *new QLabel("Folder:", this));
  placer_.Add(P::DirectoryPathBox, P::WizardStep, *folderBox);
  registry.Register(Control::DirectoryPathBox, folderBox);
  connect(folderBox, &QLineEdit::returnPressed, this, [this, folderBox] {
    const std::string typed = folderBox->text().toStdString();
    Forward(app_, [this, typed] { OpenTypedFolder(app_, ui_, typed); });
  });

  auto* directories = new QListWidget(this);
  placer_.Add(P::DirectoryListBox, P::WizardStep, *directories);
  registry.Register(Control::DirectoryList, directories);
  OnRowOpened(*directories, [this](int row) { Forward(app_, [this, row] { OpenDirectoryRow(app_, ui_, row); }); });
  connect(next_, &QPushButton::clicked, this, [this, folderBox] {
    const std::string typed = folderBox->text().toStdString();
    Forward(app_, [this, typed] { FinishSetupWizard(app_, ui_, files_, typed); });
  });
}

}  // namespace tide
