// FilePanel: the file list (or the master list in its place), the portfolio
// list with its buttons, "Save to File" and the two load options.
#pragma once

#include <functional>
#include <memory>

#include <QFrame>

#include "platform/control_registry.h"
#include "platform/panel_support.h"
#include "state/app_state.h"
#include "state/printer.h"

class QPushButton;

namespace tide {

// Registers FilePanel, FileList, MasterList, PortfolioList, SaveToFileBox,
// FullFileLoadOption and FastLoadOption.
class FilePanel final : public QFrame {
 public:
  // A new printer for each "Print Summary".
  using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

  FilePanel(AppState& app, Ui& ui, ControlRegistry& registry, QWidget* parent = nullptr);

  // Where "Print Summary" prints; the button is disabled until there is one.
  void SetPrinterFactory(PrinterFactory factory);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PrintSummary();

  AppState& app_;
  Ui& ui_;
  PanelPlacer placer_;
  QPushButton* printSummary_ = nullptr;
  PrinterFactory printerFactory_;
};

}  // namespace tide
