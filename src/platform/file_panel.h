// FilePanel: the file list (or the master list in its place), the portfolio
// list with its buttons, "Save to File" and the two load options.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QFrame>

#include "import/master_list.h"
#include "import/reader_dispatch.h"
#include "platform/panel_support.h"
#include "state/app_state.h"
#include "state/printer.h"

class QAbstractButton;
class QListWidget;
class QPushButton;

namespace tide {

// Named "FilePanel", with "FileList", "MasterList", "PortfolioList",
// "SaveToFileBox", "FullFileLoadOption" and "FastLoadOption". A load shows
// its note in status.
class FilePanel final : public QFrame, public FilePanelView {
 public:
  // A new printer for each "Print Summary".
  using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

  FilePanel(AppState& app, Ui& ui, StatusLineView& status, QWidget* parent = nullptr);

  // Where "Print Summary" prints; the button is disabled until there is one.
  void SetPrinterFactory(PrinterFactory factory);

  void Show(FilePart part, bool shown) override;
  void SetChecked(FileBox box, bool checked) override;
  void SetFileList(const std::vector<std::string>& names) override;
  void SetMasterList(const std::vector<std::string>& lines) override;
  void SetPortfolioList(const std::vector<std::string>& names, int selected) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PrintSummary();

  AppState& app_;
  Ui& ui_;
  StatusLineView& status_;
  PanelPlacer placer_;
  QListWidget* fileList_;
  QListWidget* masterList_;
  QListWidget* portfolioList_;
  std::array<QAbstractButton*, 3> boxes_{};  // by FileBox
  QPushButton* printSummary_ = nullptr;
  PrinterFactory printerFactory_;
};

}  // namespace tide
