// FilePanel's widgets and the shell calls they forward to.
#include "platform/file_panel.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "shell/analysis_run.h"
#include "shell/customize_panel.h"
#include "shell/file_list.h"
#include "import/master_list.h"
#include "platform/qt_ui.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_summary.h"

namespace tide {
namespace {

// Bold and aligned to bottom-left, so the caption rests just above the list placed beneath it.
QLabel* Heading(const char* caption, QWidget* parent) {
  auto* heading = new QLabel(caption, parent);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return heading;
}

}  // namespace

// The three lists are made in the initializer list, so they exist before any placing or connecting
// in the body.
FilePanel::FilePanel(AppState& app, Ui& ui, StatusLineView& status, QWidget* parent)
    : QFrame(parent), app_(app), ui_(ui), status_(status), placer_(*this, Placed::FilePanel),
      fileList_(new QListWidget(this)), masterList_(new QListWidget(this)), portfolioList_(new QListWidget(this)) {
  StylePanel(*this);
  // The master list's names are blank-padded to line up.
  masterList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The master list stays hidden until Show(FilePart::MasterList) brings it up in the file list's
  // place.
  masterList_->hide();

  auto* add = new QPushButton("Add >>", this);
  auto* remove = new QPushButton("Delete File", this);
  auto* sort = new QPushButton("Sort List", this);
  printSummary_ = new QPushButton("Print Summary", this);
  // Stays disabled until SetPrinterFactory supplies a factory.
  printSummary_->setEnabled(false);
  auto* saveToFile = new QCheckBox("Save to File", this);
  auto* fullLoad = new QRadioButton("Full File Load", this);
  auto* fastLoad = new QRadioButton("Fast Load (Last 150)", this);
  // Ordered to match FileBox, which SetChecked uses as the index.
  boxes_ = {saveToFile, fullLoad, fastLoad};

  using P = Placed;
  placer_.Add(P::FilesHeading, P::FilePanel, *Heading("Files", this));
  placer_.Add(P::FileListBox, P::FilePanel, *fileList_);
  // The same place as the file list: both share one rectangle and only one is meant to be shown.
  placer_.Add(P::FileListBox, P::FilePanel, *masterList_);
  placer_.Add(P::PortfolioHeading, P::FilePanel, *Heading("Portfolio", this));
  placer_.Add(P::PortfolioListBox, P::FilePanel, *portfolioList_);
  placer_.Add(P::AddButton, P::FilePanel, *add);
  placer_.Add(P::DeleteFileButton, P::FilePanel, *remove);
  placer_.Add(P::SortListButton, P::FilePanel, *sort);
  placer_.Add(P::PrintSummaryButton, P::FilePanel, *printSummary_);
  placer_.Add(P::SaveToFileBox, P::FilePanel, *saveToFile);
  placer_.Add(P::FullFileLoadOption, P::FilePanel, *fullLoad);
  placer_.Add(P::FastLoadOption, P::FilePanel, *fastLoad);

  setObjectName("FilePanel");
  fileList_->setObjectName("FileList");
  portfolioList_->setObjectName("PortfolioList");
  masterList_->setObjectName("MasterList");
  saveToFile->setObjectName("SaveToFileBox");
  fullLoad->setObjectName("FullFileLoadOption");
  fastLoad->setObjectName("FastLoadOption");

  OnRowChosen(*fileList_, [this](int row) { Forward(app_, [this, row] { ClickFileList(app_, row); }); });
  // The opened row's index is not passed on; the run is given this panel and status_.
  OnRowOpened(*fileList_, [this](int) { Forward(app_, [this] { RunFromFileList(app_, ui_, *this, status_); }); });
  OnRowChosen(*masterList_, [this](int row) { Forward(app_, [this, row] { ClickMasterList(app_, row); }); });
  OnRowOpened(*masterList_, [this](int) { Forward(app_, [this] { RunFromMasterList(app_, ui_, *this, status_); }); });
  // The portfolio list's selection is what "Delete File" and a double-click act on.
  OnRowChosen(*portfolioList_, [this](int row) {
    Forward(app_, [this, row] { ClickPortfolioList(app_.shell, row); });
  });
  OnRowOpened(*portfolioList_,
              [this](int) { Forward(app_, [this] { RunFromPortfolioList(app_, ui_, *this, status_); }); });

  connect(add, &QPushButton::clicked, this, [this] { Forward(app_, [this] { AddToPortfolio(app_, ui_, *this); }); });
  connect(remove, &QPushButton::clicked, this,
          [this] { Forward(app_, [this] { DeleteFromPortfolio(app_, ui_, *this); }); });
  connect(sort, &QPushButton::clicked, this, [this] { Forward(app_, [this] { SortPortfolio(app_, ui_, *this); }); });
  // Not wrapped in Forward here: PrintSummary makes the printer first and then queues its own
  // work.
  connect(printSummary_, &QPushButton::clicked, this, [this] { PrintSummary(); });
  connect(saveToFile, &QCheckBox::clicked, this, [this](bool ticked) {
    Forward(app_, [this, ticked] { SetCheckBox(app_, FileBox::SaveToFile, ticked); });
  });
  // Full and fast load are sibling radio buttons of this frame, so Qt keeps only one checked.
  connect(fullLoad, &QRadioButton::clicked, this,
          [this] { Forward(app_, [this] { SelectOption(app_, FileBox::FullFileLoad); }); });
  connect(fastLoad, &QRadioButton::clicked, this,
          [this] { Forward(app_, [this] { SelectOption(app_, FileBox::FastLoad); }); });
  hide();
}

void FilePanel::SetPrinterFactory(PrinterFactory factory) {
  printerFactory_ = std::move(factory);
  // An empty factory disables the button again.
  printSummary_->setEnabled(static_cast<bool>(printerFactory_));
}

void FilePanel::PrintSummary() {
  if (!printerFactory_) return;
  // The factory's unique_ptr converts to a shared_ptr, so the lambda queued below can share
  // ownership. A null printer prints nothing.
  std::shared_ptr<Printer> printer = printerFactory_();
  if (printer == nullptr) return;
  // The summary may wait behind a running command, holding the printer by
  // reference: the empty command queued after it keeps the printer until then.
  PrintPortfolioSummary(app_, ui_, *this, status_, *printer);
  // When printer goes out of scope here, the lambda's copy becomes the last owner and frees the
  // printer once that command has run.
  Forward(app_, [printer] {});
}

// The whole panel by default; FileList or MasterList shows or hides just that list.
void FilePanel::Show(FilePart part, bool shown) {
  QWidget* widget = this;
  if (part == FilePart::FileList) widget = fileList_;
  if (part == FilePart::MasterList) widget = masterList_;
  ShowOverlay(*widget, shown, parentWidget());
}

void FilePanel::SetChecked(FileBox box, bool checked) { CheckButton(*boxes_[static_cast<std::size_t>(box)], checked); }

void FilePanel::SetFileList(const std::vector<std::string>& names) {
  FillList(*fileList_, names);
  // After a refill, no row is selected (-1).
  SelectRow(*fileList_, -1);
}

void FilePanel::SetMasterList(const std::vector<std::string>& lines) { FillList(*masterList_, lines); }

void FilePanel::SetPortfolioList(const std::vector<std::string>& names, int selected) {
  FillList(*portfolioList_, names);
  // The given selection is set again after the refill.
  SelectRow(*portfolioList_, selected);
}

void FilePanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // Lays out the panel's widgets again at the new size.
  placer_.PlaceAll();
}

}  // namespace tide
