// The main window.
#include "platform/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>

#include "advice/print_chart.h"
#include "shell/start_up.h"
#include "shell/toolbar_commands.h"
#include "shell/window_layout.h"
#include "platform/customize_panel_widget.h"
#include "platform/file_panel.h"
#include "platform/help_window.h"
#include "platform/pane_widget.h"
#include "platform/panel_support.h"
#include "platform/price_monitor_panel.h"
#include "platform/qt_printer.h"
#include "platform/qt_screen_printer.h"
#include "platform/setup_wizard_widgets.h"
#include "platform/toolbar_icons.h"
#include "platform/trade_grid_panel.h"
#include "platform/twips.h"
#include "platform/wizard_prompt.h"
#include "portfolio/portfolio_summary.h"
#include "state/window_title.h"

namespace tide {
namespace {

constexpr int kToolbarIconPixels = 28;

ChartPanes PanesOf(std::array<QtPaneSurface, kPaneCount>& surfaces) {
  ChartPanes panes;
  for (int k = 0; k < kPaneCount; ++k) panes.surfaces[static_cast<std::size_t>(k)] = &surfaces[static_cast<std::size_t>(k)];
  return panes;
}

constexpr const char* kPaneNames[kPaneCount] = {"DatePane", "PricePane", "SinePane", "PhasePane", "CyclePane"};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The key code of a plain key named in the toolbar table ("Left", "+").
int KeyCode(const QString& name) {
  const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
  return sequence.isEmpty() ? 0 : sequence[0].key();
}

}  // namespace

MainWindow::MainWindow(AppState& app, QtUi& ui, QWidget& splash)
    : QWidget(nullptr), app_(app), ui_(ui), splash_(splash), charts_(app, ui, PanesOf(surfaces_)),
      help_(std::make_unique<HelpWindow>()) {
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ApplicationIcon());
  setFocusPolicy(Qt::StrongFocus);
  setObjectName("MainWindow");
  ui_.SetMainWindow(this);

  BuildToolbar();
  BuildChartArea();
  status_ = new QLabel(this);
  status_->setIndent(6);
  status_->setObjectName("StatusLine");

  toolbarHeight_ = PixelsToTwipsY(ToolbarPixels(), ResolutionOf(this));
  help_->setAttribute(Qt::WA_QuitOnClose, false);

  windowCharts_.emplace(app_, *this, views_->trades, charts_);
  app_.charts = &*windowCharts_;
  charts_.SetPrintHandler([this] { PrintScreen(); });
  filePanel_->SetPrinterFactory([this]() -> std::unique_ptr<Printer> {
    auto printer = std::make_unique<QtPrinter>(this);
    // The page head, one line per entry and the closing line.
    printer->SetExpectedLines(static_cast<int>(SummaryPageHead().size() + app_.shell.PortfolioRecords.size()) + 1);
    return printer;
  });
  WatchTheDisplay();
  KeepCaptionsWhole();
}

MainWindow::~MainWindow() {
  if (windowCharts_ && app_.charts == &*windowCharts_) app_.charts = nullptr;
}

void MainWindow::BuildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setIconSize(QSize(kToolbarIconPixels, kToolbarIconPixels));
  toolbar_->setFocusPolicy(Qt::NoFocus);
  for (const ToolbarButton& button : ToolbarButtons()) {
    QAction* action = toolbar_->addAction(ToolbarIcon(button.icon), Text(button.caption));
    action->setObjectName(Text(button.key));
    action->setToolTip(Text(button.tooltip));
    const std::string_view key = button.key;  // the table lives as long as the program
    connect(action, &QAction::triggered, this, [this, key] { RunToolbarCommand(app_, ui_, *views_, key); });
    // A shortcut that no control of a panel uses, window-wide on the button.
    if (!button.shortcut.empty()) {
      action->setShortcut(QKeySequence::fromString(Text(button.shortcut), QKeySequence::PortableText));
      action->setShortcutContext(Qt::WindowShortcut);
      addAction(action);
    }
    // The chart area's keys, which a list that has the keyboard keeps.
    for (const QString& name : Text(button.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      keyCommands_.push_back({KeyCode(name), button.key});
  }
}

void MainWindow::BuildChartArea() {
  chartArea_ = new QWidget(this);
  // The keys of the charts are the window's: the chart area holds the keyboard
  // whenever no panel does, and passes every key on to keyPressEvent.
  chartArea_->setFocusPolicy(Qt::StrongFocus);
  chartArea_->setObjectName("ChartArea");
  // The panes hand the pointer to these two; being overlays, they are raised
  // above the panes whenever they are shown.
  wizardPrompt_ = new WizardPrompt(chartArea_);
  priceMonitor_ = new PriceMonitorPanel(chartArea_);
  for (int k = 0; k < kPaneCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    paneWidgets_[index] = new PaneWidget(app_, ui_, *priceMonitor_, *wizardPrompt_, static_cast<Pane>(k),
                                         surfaces_[index], charts_.Panes(), chartArea_);
    paneWidgets_[index]->setObjectName(kPaneNames[index]);
  }
  // The hint lies over the empty panes; the mouse passes through it to them.
  chartHint_ = new QLabel(chartArea_);
  chartHint_->setAlignment(Qt::AlignCenter);
  chartHint_->setWordWrap(true);
  chartHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont hintFont = chartHint_->font();
  hintFont.setPointSizeF(hintFont.pointSizeF() * 1.5);
  chartHint_->setFont(hintFont);
  QPalette hintColours = chartHint_->palette();
  hintColours.setColor(QPalette::WindowText, QColor(90, 90, 90));
  chartHint_->setPalette(hintColours);
  chartHint_->hide();
  chartHint_->setObjectName("ChartHint");
  // The panels lie over the panes and the hint: made after them, they stack above them.
  filePanel_ = new FilePanel(app_, ui_, *this, chartArea_);
  auto* customize = new CustomizePanelWidget(app_, ui_, *this, chartArea_);
  wizard_ = std::make_unique<SetupWizardWidgets>(app_, ui_, *filePanel_, *this, chartArea_);
  auto* trades = new TradeGridPanel(app_, chartArea_);
  views_.emplace(Views{.window = *this,
                       .status = *this,
                       .files = *filePanel_,
                       .customize = *customize,
                       .wizard = *wizard_,
                       .monitor = *priceMonitor_,
                       .prompt = *wizardPrompt_,
                       .trades = *trades});
  // In WindowPart order.
  parts_ = {this,
            chartArea_,
            paneWidgets_[0], paneWidgets_[1], paneWidgets_[2], paneWidgets_[3], paneWidgets_[4],
            trades, &wizard_->Step(1), &wizard_->Step(2), &wizard_->Step(3), &wizard_->Step(4), filePanel_, customize,
            priceMonitor_, wizardPrompt_};
}

void MainWindow::KeepCaptionsWhole() {
  const ScreenResolution resolution = ResolutionOf(this);
  const auto twips = [&resolution](QSize pixels, Placed panel) {
    return ControlNeed{panel, Placed::ChartArea, static_cast<float>(pixels.width() * kTwipsPerInch / resolution.pixelsPerInchX),
                       static_cast<float>(pixels.height() * kTwipsPerInch / resolution.pixelsPerInchY)};
  };
  std::vector<ControlNeed> needs = {twips(priceMonitor_->minimumSizeHint(), Placed::PriceMonitorPanel),
                                    twips(wizardPrompt_->minimumSizeHint(), Placed::BarPickPrompt)};
  std::vector<ContainerMargin> margins;
  const QList<PanelPlacer*> placers = chartArea_->findChildren<PanelPlacer*>();
  for (const PanelPlacer* placer : placers) {
    const std::vector<ContainerMargin> own = placer->ContentMargins(resolution);
    margins.insert(margins.end(), own.begin(), own.end());
  }
  const float toolbar = toolbarHeight_;
  // A wrapped text needs the height of its lines at the width the window
  // gets: the first pass finds the width (wrapped texts ask none), the second
  // the heights at that width.
  TwipsSize least = MinimumWindowSize(needs, margins, toolbar);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<ControlNeed> all = needs;
    for (const PanelPlacer* placer : placers) {
      const std::vector<ControlNeed> own = placer->CaptionNeeds(least.width, resolution);
      all.insert(all.end(), own.begin(), own.end());
    }
    least = MinimumWindowSize(all, margins, toolbar);
  }
  QSize pixels = TwipsToPixels({0, 0, least.width, least.height}, resolution).size();
  if (const QScreen* shown = screen()) pixels = pixels.boundedTo(shown->availableGeometry().size());
  setMinimumSize(pixels);
}

void MainWindow::WatchTheDisplay() {
  // A change of the work area only fits the window back into it.
  auto refit = [this] { Forward(app_, [this] { FitMainWindowToDisplay(app_, *this); }); };
  for (QScreen* screen : QGuiApplication::screens())
    connect(screen, &QScreen::availableGeometryChanged, this, refit);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, refit](QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, refit);
    refit();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, refit);
}

void MainWindow::PrintScreen() {
  QtScreenPrinter printer(this);
  PrintChart(app_, ui_, *priceMonitor_, printer);
}

QAction* MainWindow::ToolbarAction(std::string_view key) const {
  return toolbar_->findChild<QAction*>(QString::fromUtf8(key.data(), static_cast<int>(key.size())),
                                       Qt::FindDirectChildrenOnly);
}

void MainWindow::ShowWindow(TopWindow window, bool shown) { TopLevel(window).setVisible(shown); }

void MainWindow::SetWindowCursor(TopWindow window, Cursor cursor) {
  QWidget& widget = TopLevel(window);
  if (cursor == Cursor::Default)
    widget.unsetCursor();
  else
    widget.setCursor(CursorShapeOf(cursor));
}

void MainWindow::Place(WindowPart part, const TwipsRect& bounds) {
  QWidget& widget = *parts_[static_cast<std::size_t>(part)];
  const QRect pixels = TwipsToPixels(bounds, ResolutionOf(&widget));
  if (!widget.isWindow()) {
    widget.setGeometry(pixels);
    return;
  }
  // A window's rectangle includes its frame, once the window system has given it one.
  const QSize frame = widget.frameGeometry().size() - widget.geometry().size();
  widget.move(pixels.topLeft());
  widget.resize((pixels.size() - frame).expandedTo(QSize(1, 1)));
}

TwipsRect MainWindow::DesktopWorkArea() {
  const QScreen* shown = screen();
  if (shown == nullptr) return {0, 0, 15360, 11520};
  return PixelsToTwips(shown->availableGeometry(), ResolutionOf(this));
}

void MainWindow::SetChartHint(std::string_view caption) {
  const QSignalBlocker blocker(chartHint_);
  chartHint_->setText(DisplayText(caption));
}

// The hint lies under every panel: it is never raised.
void MainWindow::ShowChartHint(bool shown) { chartHint_->setVisible(shown); }

void MainWindow::ShowHelp(std::string_view helpFile) { help_->ShowContents(std::string(helpFile)); }

void MainWindow::EndProgram() {
  if (programEnd_) {
    programEnd_();
    return;
  }
  close();
  // Queued: the command that asked returns first.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void MainWindow::ShowStatus(std::string_view note) {
  const QSignalBlocker blocker(status_);
  status_->setText(DisplayText(note));
}

QString MainWindow::Status() const { return status_->text(); }

int MainWindow::ToolbarPixels() const { return toolbar_->sizeHint().height(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  toolbar_->setGeometry(0, 0, width(), ToolbarPixels());
  const ScreenResolution resolution = ResolutionOf(this);
  const TwipsRect size = PixelsToTwips(QRect(0, 0, width(), height()), resolution);
  // The panes' retained pictures stretch to their new rectangles: nothing is redrawn.
  LayOutResizedWindow(app_, *this, size.width, size.height);
  chartHint_->setGeometry(chartArea_->rect());
  const int statusTop = chartArea_->geometry().bottom() + 1;
  status_->setGeometry(0, statusTop, width(), std::max(0, height() - statusTop));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier ||
      event->modifiers() == Qt::ShiftModifier) {
    for (const auto& [key, command] : keyCommands_) {
      if (key == event->key()) {
        RunToolbarCommand(app_, ui_, *views_, command);
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tide
