// The views the desktop hands the shell: every call of every view, for every
// key it takes, shows in the widget named for it, and none of them comes back
// to the shell as a user's action. A view left without its widget, or a key
// that reaches none, fails here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop_fixture.h"
#include "platform/twips.h"

namespace tide {
namespace {

// This writes a list as its rows joined by "|", then " @" and the current row (-1 for none), then
// " sel" when any item is selected. For example, two rows with the second current and selected
// give "CYCLE20.TXT|RANDWALK.TXT @1 sel".
QString Rows(const QListWidget& list) {
  QStringList rows;
  for (int k = 0; k < list.count(); ++k) rows << list.item(k)->text();
  return rows.join('|') + " @" + QString::number(list.currentRow()) + (list.selectedItems().isEmpty() ? "" : " sel");
}

// isHidden reads the widget's own hidden flag only, so a widget never hidden itself reads as shown
// even inside a hidden parent.
QString Shown(const QWidget& widget) { return widget.isHidden() ? "hidden" : "shown"; }

// The names the desktop gives the widgets of each key, in the keys' order.
const char* const kFileParts[] = {"FilePanel", "FileList", "MasterList"};
// These are in the order of FileBox values 0 to 2, which the checking loop casts from the index.
const char* const kFileBoxes[] = {"SaveToFileBox", "FullFileLoadOption", "FastLoadOption"};
// These are in the order of the CustomizeBox values. The static_assert below ties their count to
// kCustomizeBoxCount.
const char* const kCustomizeBoxes[] = {
    "SinewaveBox",           "PhaseBox",           "SpectrumBox",          "BarsOption",
    "LineOnClosesOption",    "SpectrumOnOption",   "SpectrumOffOption",    "DateScaleOnOption",
    "DateScaleOffOption",    "CycleModeOption",    "TrendModeOption",      "FastMovingAverageOption",
    "SlowMovingAverageOption", "LeadSinewaveOption", "SinewaveOption",     "PhaseOption",
    "PredictionOption",      "ShowTradesBox"};
// Each line name gets "Width" added for its width label and "Swatch" added for its colour frame.
const char* const kLines[] = {"CycleMode", "TrendMode", "FastMovingAverage", "SlowMovingAverage",
                              "LeadSinewave", "Sinewave", "Phase", "Prediction"};
// These are in the order of WizardList values 0 to 3.
const char* const kWizardLists[] = {"QuickPathTypes", "QuickPathPaths", "DriveList", "DirectoryList"};
// Index k here is the value passed to SetExtensionChecked for that option.
const char* const kExtensions[] = {"ExtensionAllOption", "ExtensionAscOption", "ExtensionCsvOption",
                                   "ExtensionDayOption", "ExtensionDocOption", "ExtensionPrnOption",
                                   "ExtensionTxtOption"};
// These are in the order of MonitorField, and each name is "Monitor" plus the field's caption.
const char* const kMonitorFields[] = {"MonitorDate",  "MonitorOpen",  "MonitorHigh",  "MonitorLow",
                                      "MonitorClose", "MonitorCycle", "MonitorPhase", "MonitorCursor"};
// These are in the order of WindowPart. Index 0, the main window, is placed on the work area
// rather than in the loop over parts.
const char* const kWindowParts[] = {"MainWindow",  "ChartArea",   "DatePane",    "PricePane",   "SinePane",
                                    "PhasePane",   "CyclePane",   "TradeGrid",   "WizardStep1", "WizardStep2",
                                    "WizardStep3", "WizardStep4", "FilePanel",   "CustomizePanel",
                                    "PriceMonitorPanel", "WizardPrompt"};
// If an enum gains or loses a member without its name being added or removed here, the build
// fails.
static_assert(std::size(kCustomizeBoxes) == kCustomizeBoxCount);
static_assert(std::size(kLines) == kLineOptionCount);
static_assert(std::size(kMonitorFields) == kMonitorFieldCount);
static_assert(std::size(kWindowParts) == kWindowPartCount);

// call makes one view call, shows reads the widget back as text, and expected is what it must
// read. Cases run in the order they were pushed, so each one sees the state the earlier ones left
// behind.
struct Case {
  std::string name;
  std::function<void()> call;
  std::function<QString()> shows;
  QString expected;
};

// Every case is built first and run afterwards in one loop, and the echo count is checked only
// once all of them have run.
TEST(DesktopViews, EveryCallShowsInItsWidgetWithoutEchoes) {
  DesktopFixture f;
  Views& views = f.window.ShellViews();
  // The user's actions the panels forward: none may fire for what the views set.
  int echoes = 0;
  // Every watched signal adds to this single count, whatever widget fired it.
  const auto count = [&echoes] { ++echoes; };
  // The watched signals are: clicks on every button, selection changes and item clicks on every
  // list, moves of the two named scroll bars, tab changes, and Return in the folder box.
  for (QAbstractButton* button : f.window.findChildren<QAbstractButton*>())
    QObject::connect(button, &QAbstractButton::clicked, count);
  for (QListWidget* list : f.window.findChildren<QListWidget*>()) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, count);
    QObject::connect(list, &QListWidget::itemClicked, count);
  }
  for (const char* bar : {"WidthBar", "ColorBar"})
    QObject::connect(&f.Widget<QScrollBar>(bar), &QScrollBar::valueChanged, count);
  QObject::connect(&f.Widget<QTabWidget>("DataTypeTabs"), &QTabWidget::currentChanged, count);
  QObject::connect(&f.Widget<QLineEdit>("DirectoryPathBox"), &QLineEdit::returnPressed, count);

  // The lambdas below capture f and views by reference, so the cases must run while both are
  // alive, which they are inside this test.
  std::vector<Case> cases;
  // Shown, then hidden (the main window the other way round).
  const auto showing = [&](std::string name, QWidget& widget, std::function<void(bool)> show) {
    QWidget* shownWidget = &widget;
    // first is true for every widget except the main window. Other widgets are shown and then
    // hidden, while the main window is hidden and then shown again, so the desktop stays up for
    // later cases.
    const bool first = shownWidget != &f.window;
    for (const bool shown : {first, !first})
      cases.push_back({name + (shown ? " shown" : " hidden"), [show, shown] { show(shown); },
                       [shownWidget] { return Shown(*shownWidget); }, shown ? "shown" : "hidden"});
  };
  // Each button is checked and then unchecked in separate cases. An option of an exclusive pair
  // must therefore read unchecked after being unchecked on its own.
  const auto checking = [&](const char* name, std::function<void(bool)> check) {
    // Looking the widget up as a QAbstractButton lets check boxes and option buttons share one
    // path.
    QAbstractButton* button = &f.Widget<QAbstractButton>(name);
    for (const bool checked : {true, false})
      cases.push_back({std::string(name) + (checked ? " checked" : " unchecked"), [check, checked] { check(checked); },
                       [button] { return QString(button->isChecked() ? "checked" : "unchecked"); },
                       checked ? "checked" : "unchecked"});
  };

  // Windows and panels shown and hidden.
  showing("splash window", f.splash, [&](bool shown) { views.window.ShowWindow(TopWindow::Splash, shown); });
  showing("chart hint", f.Widget("ChartHint"), [&](bool shown) { views.window.ShowChartHint(shown); });
  // k is cast to FilePart 0 to 2, which must match the order of kFileParts.
  for (int k = 0; k < 3; ++k)
    showing(kFileParts[k], f.Widget(kFileParts[k]),
            [&, k](bool shown) { views.files.Show(static_cast<FilePart>(k), shown); });
  showing("Customize", f.Widget("CustomizePanel"), [&](bool shown) { views.customize.Show(shown); });
  // The steps run from 1 to 4, and each widget is named "WizardStep" plus the step number.
  for (int step = 1; step <= 4; ++step)
    showing("wizard step " + std::to_string(step), f.Widget(("WizardStep" + std::to_string(step)).c_str()),
            [&, step](bool shown) { views.wizard.ShowStep(step, shown); });
  showing("Price Monitor", f.Widget("PriceMonitorPanel"), [&](bool shown) { views.monitor.Show(shown); });
  showing("Wizard's prompt", f.Widget("WizardPrompt"), [&](bool shown) { views.prompt.Show(shown); });
  showing("trade grid", f.Widget("TradeGrid"), [&](bool shown) { views.trades.Show(shown); });
  // The main window comes last among the showing cases, so it ends up shown.
  showing("main window", f.window, [&](bool shown) { views.window.ShowWindow(TopWindow::Main, shown); });

  // Every check box and option button, also one of an exclusive pair unchecked alone.
  for (int k = 0; k < 3; ++k)
    checking(kFileBoxes[k], [&, k](bool checked) { views.files.SetChecked(static_cast<FileBox>(k), checked); });
  for (int k = 0; k < kCustomizeBoxCount; ++k)
    checking(kCustomizeBoxes[k],
             [&, k](bool checked) { views.customize.SetChecked(static_cast<CustomizeBox>(k), checked); });
  // There are seven extension options, and k follows the order of kExtensions.
  for (int k = 0; k < 7; ++k)
    checking(kExtensions[k], [&, k](bool checked) { views.wizard.SetExtensionChecked(k, checked); });

  // The lists: filled, and a row selected where the shell selects one.
  const std::vector<std::string> rows = {"CYCLE20.TXT", "RANDWALK.TXT"};
  // This returns a reader bound to one list's name. The list is looked up and read when the case
  // runs, not when it is built.
  const auto list = [&f](const char* name) { return [&f, name] { return Rows(f.Widget<QListWidget>(name)); }; };
  cases.push_back(
      {"file list", [&] { views.files.SetFileList(rows); }, list("FileList"), "CYCLE20.TXT|RANDWALK.TXT @-1"});
  // The master row keeps its trailing spaces, and Rows adds " @" right after them, which is why
  // the expected text has one space more.
  cases.push_back({"master list", [&] { views.files.SetMasterList({"GOLD                    "}); }, list("MasterList"),
                   "GOLD                     @-1"});
  // The second argument makes row 1 both the current row and selected.
  cases.push_back({"portfolio list", [&] { views.files.SetPortfolioList(rows, 1); }, list("PortfolioList"),
                   "CYCLE20.TXT|RANDWALK.TXT @1 sel"});
  // For each wizard list, the first case fills it and selects row 1. The next case sets -1, which
  // must clear the current row and the selection while leaving the rows in place.
  for (int k = 0; k < 4; ++k) {
    const auto which = static_cast<WizardList>(k);
    cases.push_back({std::string(kWizardLists[k]) + " filled and a row selected", [&, which] {
                       views.wizard.SetListItems(which, rows);
                       views.wizard.SetListSelection(which, 1);
                     },
                     list(kWizardLists[k]), "CYCLE20.TXT|RANDWALK.TXT @1 sel"});
    cases.push_back({std::string(kWizardLists[k]) + " selection cleared",
                     [&, which] { views.wizard.SetListSelection(which, -1); }, list(kWizardLists[k]),
                     "CYCLE20.TXT|RANDWALK.TXT @-1"});
  }

  // Texts, colours and positions.
  const auto text = [&f](const char* name) { return [&f, name] { return f.Widget<QLabel>(name).text(); }; };
  // Each width caption uses its line's index plus one, for example " 3" for the third line. A
  // caption that lands on the wrong label therefore shows the wrong number.
  for (int k = 0; k < kLineOptionCount; ++k) {
    const auto line = static_cast<LineOption>(k);
    const std::string width = std::string(kLines[k]) + "Width";
    const std::string swatch = std::string(kLines[k]) + "Swatch";
    cases.push_back({width, [&, line, k] { views.customize.SetWidthCaption(line, " " + std::to_string(k + 1)); },
                     [&f, width] { return f.Widget<QLabel>(width.c_str()).text(); }, " " + QString::number(k + 1)});
    // Every swatch must read #ff0000 for palette colour 12, the same red that the Customize panel
    // test expects for colour 12.
    cases.push_back({swatch + " in palette colour 12", [&, line] { views.customize.SetSwatchColor(line, 12); },
                     [&f, swatch] { return f.Widget(swatch.c_str()).palette().color(QPalette::Window).name(); },
                     "#ff0000"});
  }
  // The scroll bars and the tab are set by number, and each must read back that same number.
  cases.push_back({"width bar", [&] { views.customize.SetWidthBar(7); },
                   [&f] { return QString::number(f.Widget<QScrollBar>("WidthBar").value()); }, "7"});
  cases.push_back({"colour bar", [&] { views.customize.SetColorBar(9); },
                   [&f] { return QString::number(f.Widget<QScrollBar>("ColorBar").value()); }, "9"});
  cases.push_back({"data-type tab", [&] { views.wizard.SetDataTypeTab(2); },
                   [&f] { return QString::number(f.Widget<QTabWidget>("DataTypeTabs").currentIndex()); }, "2"});
  cases.push_back({"folder box", [&] { views.wizard.SetFolderText("/data/ascii"); },
                   [&f] { return f.Widget<QLineEdit>("DirectoryPathBox").text(); }, "/data/ascii"});
  for (int k = 0; k < kMonitorFieldCount; ++k)
    cases.push_back({kMonitorFields[k],
                     [&, k] { views.monitor.SetField(static_cast<MonitorField>(k), std::to_string(k) + ".00     "); },
                     text(kMonitorFields[k]), QString::number(k) + ".00     "});
  cases.push_back({"chart hint's caption", [&] { views.window.SetChartHint("Open a file with Files"); },
                   text("ChartHint"), "Open a file with Files"});
  cases.push_back({"status line", [&] { views.status.ShowStatus("GOOG.csv: the most recent 4996 bars"); },
                   text("StatusLine"), "GOOG.csv: the most recent 4996 bars"});
  // The title is set through the UI object rather than the views, and it is read from the main
  // window.
  cases.push_back({"window title", [&] { f.ui.SetWindowTitle("TIDE98 CYCLE20.TXT"); },
                   [&f] { return f.window.windowTitle(); }, "TIDE98 CYCLE20.TXT"});

  // Every part the main window places, in twips; the main window on its work area.
  const TwipsRect workArea = views.window.DesktopWorkArea();
  // The loop starts at 1 because part 0 is the main window. Each rect's last value grows by 15 per
  // index (1455 for k = 1), so no two parts are placed alike. The expected pixels come from
  // TwipsToPixels at that part's own resolution.
  for (int k = 1; k < kWindowPartCount; ++k) {
    const TwipsRect bounds{1440, 720, 2880, 1440 + 15.0f * k};
    QWidget* part = &f.Widget(kWindowParts[k]);
    const QRect pixels = TwipsToPixels(bounds, ResolutionOf(part));
    cases.push_back({std::string(kWindowParts[k]) + " placed",
                     [&, k, bounds] { views.window.Place(static_cast<WindowPart>(k), bounds); },
                     [part] {
                       const QRect r = part->geometry();
                       return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                     },
                     QString("%1,%2 %3x%4").arg(pixels.x()).arg(pixels.y()).arg(pixels.width()).arg(pixels.height())});
  }
  // Only the width is compared, taken from the frame geometry, that is, the window together with
  // its frame, against the work area's width in pixels.
  cases.push_back({"main window placed on the work area", [&] { views.window.Place(WindowPart::MainWindow, workArea); },
                   [&f] { return QString::number(f.window.frameGeometry().width()); },
                   QString::number(TwipsToPixels(workArea, ResolutionOf(&f.window)).width())});

  // The pointer over each window.
  const struct {
    const char* name;
    TopWindow which;
    QWidget* over;
  } windows[] = {{"main", TopWindow::Main, &f.window}, {"splash", TopWindow::Splash, &f.splash}};
  // Each top window gets the cross-hair and then the default pointer, and both are compared by
  // Qt's cursor shape number.
  for (const auto& [name, which, over] : windows) {
    cases.push_back({std::string("cross-hair over the ") + name + " window",
                     [&, which] { views.window.SetWindowCursor(which, Cursor::CrossHair); },
                     [over] { return QString::number(over->cursor().shape()); }, QString::number(Qt::CrossCursor)});
    cases.push_back({std::string("default pointer over the ") + name + " window",
                     [&, which] { views.window.SetWindowCursor(which, Cursor::Default); },
                     [over] { return QString::number(over->cursor().shape()); }, QString::number(Qt::ArrowCursor)});
  }

  // Help and the end.
  cases.push_back({"help", [&] { views.window.ShowHelp(f.home.File("TIDE.html")); },
                   [] {
                     // The help window is found by scanning the top-level widgets for a visible
                     // QTextBrowser. If none is found, the text reads "no help".
                     for (QWidget* top : QApplication::topLevelWidgets())
                       if (auto* help = qobject_cast<QTextBrowser*>(top); help != nullptr && help->isVisible())
                         return help->toPlainText();
                     return QString("no help");
                   },
                   "help"});
  // This case is pushed last. EndProgram only reaches the callback the fixture set through
  // SetProgramEnd, which sets the fixture's ended flag.
  cases.push_back({"end of the program", [&] { views.window.EndProgram(); },
                   [&f] { return QString(f.ended ? "ended" : "running"); }, "ended"});

  // Each case runs its call and then reads its widget straight away, before the next case changes
  // anything.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    EXPECT_EQ(c.shows().toStdString(), c.expected.toStdString());
  }
  // Across every case, no view call may have fired any of the watched user signals.
  EXPECT_EQ(echoes, 0);

  // The work area is the screen's, the toolbar has a height.
  const QScreen* screen = f.window.screen();
  // The work area must equal the screen's available geometry, converted to twips at the main
  // window's resolution.
  EXPECT_EQ(workArea, PixelsToTwips(screen->availableGeometry(), ResolutionOf(&f.window)));
  // The toolbar's height must be greater than zero.
  EXPECT_GT(views.window.ToolbarHeight(), 0);
}

}  // namespace
}  // namespace tide
