// The setup wizard's steps and the shell calls they forward to.
#include "platform/setup_wizard_widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include <iterator>
#include <tuple>

#include "platform/qt_ui.h"
#include "shell/quick_paths.h"

namespace tide {
namespace {

using P = Placed;

// Step 1's text is the only one placed at QuickPathStepText; steps 2 to 4 place theirs at
// StepText.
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

// One option of the FILE EXTENSION group: name becomes the radio button's object name, caption its
// shown text.
struct ExtensionRow {
  const char* name;
  const char* caption;
};
// A row's index is the extension number. SelectExtension reports it and SetExtensionChecked takes
// it, so the order of rows is the order of extensions_. The static_assert below holds the count to
// that array's seven slots.
constexpr ExtensionRow kExtensions[] = {
    {"ExtensionAllOption", "* . *"},   {"ExtensionAscOption", "* . ASC"}, {"ExtensionCsvOption", "* . CSV"},
    {"ExtensionDayOption", "* . DAY"}, {"ExtensionDocOption", "* . DOC"}, {"ExtensionPrnOption", "* . PRN"},
    {"ExtensionTxtOption", "* . TXT"},
};

}  // namespace

// Builds what every step shares: the text label, Exit and Next, each placed by placer_ within the
// WizardStep area. The Make...Step methods later add each step's own controls through Placer().
// Every click is passed through Forward with the step number, so the shell knows which step was
// left or completed.
WizardStepPanel::WizardStepPanel(AppState& app, SetupWizardView& wizard, QWidget* parent, int step, const char* text,
                                 const char* nextCaption)
    : QFrame(parent), app_(app), wizard_(wizard), placer_(*this, Placed::WizardStep) {
  StylePanel(*this);
  setObjectName(QString("WizardStep%1").arg(step));
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* exit = new QPushButton("Exit", this);
  next_ = new QPushButton(nextCaption, this);
  placer_.Add(step == 1 ? P::QuickPathStepText : P::StepText, P::WizardStep, *label);
  placer_.Add(P::ExitButton, P::WizardStep, *exit);
  placer_.Add(P::NextButton, P::WizardStep, *next_);
  connect(exit, &QPushButton::clicked, this,
          [this, step] { Forward(app_, [this, step] { WizardStepExit(app_, wizard_, step); }); });
  // Step 4's button is "Finish", which the wizard connects.
  if (step < 4)
    connect(next_, &QPushButton::clicked, this,
            [this, step] { Forward(app_, [this, step] { WizardStepNext(app_, wizard_, step); }); });
  // Every step starts hidden; only ShowStep shows it, as an overlay on the parent.
  hide();
}

// Re-places every widget added to placer_, including those the Make...Step methods added, so the
// step's controls follow the panel's new size.
void WizardStepPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placer_.PlaceAll();
}

// The four panels share parent. They must exist before the Make...Step calls, since those reach
// them through Step(1) to Step(4), which index steps_ by step - 1.
SetupWizardWidgets::SetupWizardWidgets(AppState& app, Ui& ui, FilePanelView& files, MainWindowView& window,
                                       QWidget* parent)
    : app_(app), ui_(ui), files_(files), window_(window) {
  steps_ = {new WizardStepPanel(app, *this, parent, 1, kStep1Text, "Next"),
            new WizardStepPanel(app, *this, parent, 2, kStep2Text, "Next"),
            new WizardStepPanel(app, *this, parent, 3, kStep3Text, "Next"),
            new WizardStepPanel(app, *this, parent, 4, kStep4Text, "Finish")};
  MakeQuickPathStep();
  MakeDataTypeStep();
  MakeDriveStep();
  MakeDirectoryStep();
}

void SetupWizardWidgets::MakeQuickPathStep() {
  WizardStepPanel& step = Step(1);
  PanelPlacer& placer = step.Placer();
  auto* frame = new QGroupBox("QUICK PATH", &step);
  // The assignment also stores the list in its WizardList slot of lists_, which is how
  // SetListItems and SetListSelection reach it later.
  auto* types = List(WizardList::QuickPathTypes) = new QListWidget(frame);
  auto* paths = List(WizardList::QuickPathPaths) = new QListWidget(frame);
  auto* defaultLabel = new QLabel("Default", frame);
  auto* select = new QPushButton("Select", frame);
  auto* remove = new QPushButton("Delete", frame);
  placer.Add(P::QuickPathFrame, P::WizardStep, *frame);
  placer.Add(P::QuickPathTypeColumn, P::QuickPathFrame, *types);
  placer.Add(P::QuickPathPathColumn, P::QuickPathFrame, *paths);
  placer.Add(P::DefaultLabel, P::QuickPathFrame, *defaultLabel);
  placer.Add(P::SelectButton, P::QuickPathFrame, *select);
  placer.Add(P::DeleteButton, P::QuickPathFrame, *remove);
  types->setObjectName("QuickPathTypes");
  paths->setObjectName("QuickPathPaths");

  // Both columns report the same row number, so a click or an opening in either column acts on the
  // same Quick Path.
  for (QListWidget* column : {types, paths}) {
    OnRowChosen(*column, [this](int row) { Forward(app_, [this, row] { ClickQuickPathRow(app_, *this, row); }); });
    OnRowOpened(*column,
                [this](int row) { Forward(app_, [this, row] { OpenQuickPathRow(app_, ui_, *this, files_, row); }); });
  }
  // The two columns are one table: they scroll together.
  QObject::connect(types->verticalScrollBar(), &QScrollBar::valueChanged, paths->verticalScrollBar(),
                   &QScrollBar::setValue);
  // The reverse link keeps the pair together when the path column is scrolled. setValue with the
  // value a bar already holds emits no change, so the two connections do not bounce off each
  // other.
  QObject::connect(paths->verticalScrollBar(), &QScrollBar::valueChanged, types->verticalScrollBar(),
                   &QScrollBar::setValue);
  QObject::connect(select, &QPushButton::clicked, &step,
                   [this] { Forward(app_, [this] { SelectQuickPath(app_, ui_, *this, files_); }); });
  // Deleting passes window_ because the main window's hint follows the stored Quick Paths.
  QObject::connect(remove, &QPushButton::clicked, &step,
                   [this] { Forward(app_, [this] { DeleteQuickPath(app_, ui_, *this, window_); }); });
}

void SetupWizardWidgets::MakeDataTypeStep() {
  WizardStepPanel& step = Step(2);
  PanelPlacer& placer = step.Placer();
  tabs_ = new QTabWidget(&step);
  // Ends as the page of tab 0, the first tab made, since only the first assignment below takes
  // effect; the extension group is put on that page.
  QWidget* asciiPage = nullptr;
  for (int tab = 0; tab < DataTypeTabCount(); ++tab) {
    const std::string_view caption = DataTypeTabCaption(tab);
    auto* page = new QWidget;
    // The caption is converted with its explicit size because a string_view need not end in a
    // null.
    tabs_->addTab(page, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    if (asciiPage == nullptr) asciiPage = page;
  }
  placer.Add(P::DataTypeTabs, P::WizardStep, *tabs_);
  tabs_->setObjectName("DataTypeTabs");
  // Reports only tab changes the user makes; SetDataTypeTab blocks this signal so the shell's own
  // changes do not come back.
  QObject::connect(tabs_, &QTabWidget::currentChanged, &step,
                   [this](int tab) { Forward(app_, [this, tab] { SelectDataTypeTab(app_, tab); }); });

  // The extensions belong to the ASCII tab: its page holds them.
  auto* extensions = new QGroupBox("FILE EXTENSION", asciiPage);
  // Makes the first tab's page the area in which places given relative to DataTypeTabs are
  // measured, so the extension frame is laid out inside that page.
  placer.SetContentArea(P::DataTypeTabs, *asciiPage);
  placer.Add(P::ExtensionFrame, P::DataTypeTabs, *extensions);
  static_assert(std::size(kExtensions) == std::tuple_size_v<decltype(extensions_)>);
  for (int k = 0; k < static_cast<int>(std::size(kExtensions)); ++k) {
    // Button k is kept in extensions_[k], so SetExtensionChecked(k, ...) reaches the same button
    // whose click reports SelectExtension(k).
    auto* option = extensions_[static_cast<std::size_t>(k)] = new QRadioButton(kExtensions[k].caption, extensions);
    placer.Add(NthPlaced(P::ExtensionOption1, k), P::ExtensionFrame, *option);
    option->setObjectName(kExtensions[k].name);
    // clicked fires on the user's click, not on a programmatic check, so CheckButton from the
    // shell does not loop back as SelectExtension.
    QObject::connect(option, &QRadioButton::clicked, &step,
                     [this, k] { Forward(app_, [this, k] { SelectExtension(app_, k); }); });
  }
}

void SetupWizardWidgets::MakeDriveStep() {
  WizardStepPanel& step = Step(3);
  auto* drives = List(WizardList::DriveList) = new QListWidget(&step);
  step.Placer().Add(P::DriveListBox, P::WizardStep, *drives);
  drives->setObjectName("DriveList");
  OnRowChosen(*drives, [this](int row) { Forward(app_, [this, row] { ChooseDrive(app_, row); }); });
  // The step's text asks for a double-click: it chooses the drive and goes on.
  OnRowOpened(*drives, [this](int row) {
    // Both calls run in one Forward, in this order, so the drive is chosen before
    // WizardStepNext(3) moves on to step 4.
    Forward(app_, [this, row] {
      ChooseDrive(app_, row);
      WizardStepNext(app_, *this, 3);
    });
  });
}

void SetupWizardWidgets::MakeDirectoryStep() {
  WizardStepPanel& step = Step(4);
  PanelPlacer& placer = step.Placer();
  // The folder open, which the user may also type, Return opening it.
  folderBox_ = new QLineEdit(&step);
  folderBox_->setToolTip("Type a folder and press Enter to open it");
  placer.Add(P::DirectoryPathLabel, P::WizardStep, *new QLabel("Folder:", &step));
  placer.Add(P::DirectoryPathBox, P::WizardStep, *folderBox_);
  folderBox_->setObjectName("DirectoryPathBox");
  QObject::connect(folderBox_, &QLineEdit::returnPressed, &step, [this] {
    // The text is copied before Forward, so the shell gets the folder as it stood when Return was
    // pressed.
    const std::string typed = folderBox_->text().toStdString();
    Forward(app_, [this, typed] { OpenTypedFolder(app_, ui_, *this, typed); });
  });

  // Only an opened row is forwarded; a single click on a directory sends nothing to the shell.
  auto* directories = List(WizardList::DirectoryList) = new QListWidget(&step);
  placer.Add(P::DirectoryListBox, P::WizardStep, *directories);
  directories->setObjectName("DirectoryList");
  OnRowOpened(*directories, [this](int row) { Forward(app_, [this, row] { OpenDirectoryRow(app_, *this, row); }); });
  // Step 4's Finish button is left unconnected by WizardStepPanel (step < 4) and connected here,
  // because finishing needs the typed folder, ui_, files_ and window_.
  QObject::connect(&step.NextButton(), &QPushButton::clicked, &step, [this] {
    // Finishing also takes whatever is in the folder box, even if Return was never pressed.
    const std::string typed = folderBox_->text().toStdString();
    Forward(app_, [this, typed] { FinishSetupWizard(app_, ui_, *this, files_, window_, typed); });
  });
}

// Step must be 1 to 4; the panel is shown or hidden as an overlay on the parent it was made in.
void SetupWizardWidgets::ShowStep(int step, bool shown) {
  WizardStepPanel& panel = Step(step);
  ShowOverlay(panel, shown, panel.parentWidget());
}

void SetupWizardWidgets::SetListItems(WizardList list, const std::vector<std::string>& items) {
  FillList(*List(list), items);
}

void SetupWizardWidgets::SetListSelection(WizardList list, int row) { SelectRow(*List(list), row); }

// The blocker holds currentChanged while the shell sets the tab, so no SelectDataTypeTab echoes
// back; it releases when it goes out of scope.
void SetupWizardWidgets::SetDataTypeTab(int tab) {
  const QSignalBlocker blocker(tabs_);
  tabs_->setCurrentIndex(tab);
}

// The extension number is the index in kExtensions, 0 for "* . *" through 6 for "* . TXT".
void SetupWizardWidgets::SetExtensionChecked(int extension, bool checked) {
  CheckButton(*extensions_[static_cast<std::size_t>(extension)], checked);
}

// The box's signals are held while its text is replaced. The text goes through DisplayText, so a
// folder that is not valid UTF-8 shows as Latin-1.
void SetupWizardWidgets::SetFolderText(std::string_view folder) {
  const QSignalBlocker blocker(folderBox_);
  folderBox_->setText(DisplayText(folder));
}

}  // namespace tide
