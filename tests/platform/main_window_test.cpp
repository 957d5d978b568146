// The desktop program as a user meets it: start-up, the toolbar's buttons,
// a security loaded by a double-click, the panes drawn, the Price Monitor
// following the pointer, the keys, a resize.
#include "platform/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QLineEdit>
#include <QLabel>
#include <QDialog>
#include <QTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextBrowser>

#include "shell/chart_hint.h"
#include "shell/start_up.h"
#include "shell/toolbar_commands.h"
#include "io/file_bytes.h"
#include "platform/pane_widget.h"
#include "platform/desktop_fixture.h"
#include "platform/twips.h"
#include "state/palette.h"
#include "state/window_title.h"

namespace tide {
namespace {

// Exercises the desktop program through DesktopFixture: start-up state and where panels are
// placed, each toolbar button and key, loads by double-click and by the file commands, printing
// through the print dialog, panes checked by pixel colour, the Price Monitor under a pointer move,
// focus after a load, resizing, and whether every visible caption fits. The helpers scan a grabbed
// image for an exact RGB value, find the visible help browser among the top-level widgets, and ask
// the current style where each kind of control draws its text. Dialogs are answered by handlers
// queued with AnswerNextDialog before the action that opens them.
bool HoldsColour(const QImage& image, Rgb colour) {
  const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) return true;
  return false;
}

// The help window on screen, or nullptr.
QTextBrowser* ShownHelp() {
  // The first visible QTextBrowser among the top-level widgets counts as the help window; hidden
  // ones are passed over.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<QTextBrowser*>(top); help != nullptr && help->isVisible()) return help;
  return nullptr;
}

TEST(Desktop, StartsWithTheSplashThenShowsTheMainWindowWithItsToolbar) {
  DesktopFixture f;
  EXPECT_TRUE(f.window.isVisible());
  EXPECT_FALSE(f.splash.isVisible());
  EXPECT_EQ(f.window.windowTitle().toStdString(), kApplicationTitle);
  int k = 0;
  for (const ToolbarButton& button : ToolbarButtons()) {
    SCOPED_TRACE(std::string(button.key));
    QAction* action = f.window.ToolbarAction(button.key);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip().toStdString(), button.tooltip);
    EXPECT_FALSE(action->icon().isNull());
    ++k;
  }
  // Every one of the 17 toolbar buttons must have an action carrying the button's tooltip and an
  // icon.
  EXPECT_EQ(k, 17);
  for (Pane pane : {Pane::Date, Pane::Price, Pane::Sine, Pane::Phase, Pane::Cycle})
    EXPECT_GT(f.window.PaneView(pane).height(), 0);
  EXPECT_TRUE(f.Widget("FilePanel").isHidden());
  // The status line shows the text it is given unchanged.
  f.window.ShowStatus("GOOG.csv holds 5036 bars; the most recent 4996 were loaded.");
  EXPECT_EQ(f.window.Status(), "GOOG.csv holds 5036 bars; the most recent 4996 were loaded.");
}

TEST(Desktop, StartUpHidesThePanelsAndPlacesThemInTheChartArea) {
  DesktopFixture f;
  QWidget& chartArea = f.Widget("ChartArea");
  // Layout rectangles are kept in twips and converted at the chart area's resolution, so the
  // expected geometry follows the screen's DPI.
  const ScreenResolution dpi = ResolutionOf(&chartArea);
  const WindowLayout& layout = f.app->panels.layout;
  EXPECT_EQ(chartArea.geometry(), TwipsToPixels(layout.chartArea, dpi));
  // Both wizard steps share one rectangle, so each step appears in the same place.
  const std::pair<const char*, TwipsRect> placed[] = {
      {"FilePanel", layout.filePanel},    {"CustomizePanel", layout.customizePanel},
      {"WizardStep1", layout.wizardStep}, {"WizardStep4", layout.wizardStep},
      {"WizardPrompt", layout.barPickPrompt},
  };
  for (const auto& [control, rect] : placed) {
    QWidget& panel = f.Widget(control);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.geometry(), TwipsToPixels(rect, dpi));
  }
  EXPECT_FALSE(f.Widget("FileList").isHidden());
  // At start-up the file list is shown and the master list is hidden.
  EXPECT_TRUE(f.Widget("MasterList").isHidden());
}

TEST(Desktop, EachToolbarButtonRunsItsCommand) {
  struct Case {
    const char* key;
    std::function<bool(DesktopFixture&)> done;
  };
  // Each case gets a fresh fixture, so spacings of 16 and 4 are one step from the start-up
  // spacing, and the two file commands are measured from the start-up file list.
  const Case cases[] = {
      {"Files", [](DesktopFixture& f) { return f.Widget("FilePanel").isVisible(); }},
      {"Customize", [](DesktopFixture& f) { return f.Widget("CustomizePanel").isVisible(); }},
      {"Setup Wizard", [](DesktopFixture& f) { return f.Widget("WizardStep1").isVisible(); }},
      {"Price Monitor",
       [](DesktopFixture& f) {
         return f.Widget("PriceMonitorPanel").isVisible() && f.window.cursor().shape() == Qt::CrossCursor;
       }},
      {"Wizard",
       [](DesktopFixture& f) { return f.app->shell.WizardPickMode == 1 && f.Widget("WizardPrompt").isVisible(); }},
      {"Increase Spacing", [](DesktopFixture& f) { return f.app->settings.BarSpacing == 16; }},
      {"Decrease Spacing", [](DesktopFixture& f) { return f.app->settings.BarSpacing == 4; }},
      {"First File", [](DesktopFixture& f) { return f.window.windowTitle().toStdString() == RunTitle("CYCLE20.TXT"); }},
      {"Previous File", [](DesktopFixture& f) { return f.window.windowTitle().toStdString() == RunTitle("TRENDCYC.TXT"); }},
      {"Exit", [](DesktopFixture& f) { return f.ended && ReadFileBytes(f.home.File("Setup.DAT")).has_value(); }},
      {"Help",
       [](DesktopFixture&) { return ShownHelp() != nullptr && ShownHelp()->toPlainText().contains("help"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    DesktopFixture f;
    f.Press(c.key);
    EXPECT_TRUE(c.done(f));
  }
}

TEST(Desktop, PrintAsksForAPrinterAndACancelPrintsNothing) {
  DesktopFixture f;
  f.LoadFirstFile();
  bool asked = false;
  AnswerNextDialog([&asked](QWidget& dialog) {
    asked = true;
    // Rejecting the print dialog stands for a user pressing Cancel.
    qobject_cast<QDialog*>(&dialog)->reject();
  });
  f.Press("Print");
  EXPECT_TRUE(asked);
  // The monitor's date label keeps its start text, unlike after the accepted print in the next
  // test.
  EXPECT_EQ(f.Widget<QLabel>("MonitorDate").text(), "Date");
}

// Printed to a PDF file from the dialogue, as a user without a printer does.
TEST(Desktop, PrintPutsTheScreenUnderAHeadingNamingTheSecurity) {
  DesktopFixture f;
  f.LoadFirstFile();
  const std::string pdf = f.home.File("chart.pdf");
  AnswerNextDialog([&pdf](QWidget& dialog) {
    // The Qt print dialog's printer combo and file field are found by their object names; a failed
    // ASSERT inside the handler returns only from the handler.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(file, nullptr);
    printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
    file->setText(QString::fromStdString(pdf));
    qobject_cast<QDialog*>(&dialog)->accept();
  });
  f.Press("Print");
  EXPECT_NE(f.Widget<QLabel>("MonitorDate").text(), "Date");
  const std::string bytes = ReadFileBytes(pdf).value_or("");
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The PDF header has already been checked; only reading the heading back needs pdftotext, so
  // without it the test is skipped.
  if (program.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess text;
  text.start(program, {QString::fromStdString(pdf), QStringLiteral("-")});
  text.waitForFinished();
  // simplified() collapses line breaks and runs of spaces, so the heading matches however the PDF
  // splits it.
  const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  // The heading joins the security name, the date of its last bar and today's date in ISO form.
  EXPECT_TRUE(printed.contains("CYCLE20.TXT last bar 1996-07-12 printed " + today)) << printed.toStdString();
}

TEST(Desktop, ViewButtonsMoveTheLoadedBarsAndRedraw) {
  DesktopFixture f;
  f.LoadFirstFile();
  const int last = f.app->store.LastBar;
  ASSERT_GT(last, 100);
  EXPECT_EQ(f.app->store.ViewEndBar, last);
  f.Press("Increase Spacing");  // fewer bars shown, so there is room to move
  f.Press("Increase Spacing");
  f.Press("Move Bars Right");
  EXPECT_LT(f.app->store.ViewEndBar, last);
  f.Press("Move Bars Left");
  // Moving left by the same step brings the view back to end at the last bar.
  EXPECT_EQ(f.app->store.ViewEndBar, last);
  f.Press("Wiper");
  // Wiper leaves the view ending at the last bar.
  EXPECT_EQ(f.app->store.ViewEndBar, last);
}

TEST(Desktop, ADoubleClickOnASampleAnalysesItAndDrawsThePanes) {
  DesktopFixture f;
  f.Press("Files");
  auto& files = f.Widget<QListWidget>("FileList");
  const int row = RowOf(files, "TRENDCYC.TXT");
  ASSERT_GE(row, 0);
  DoubleClickRow(files, row);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("TRENDCYC.TXT"));
  EXPECT_TRUE(f.Widget("FilePanel").isHidden());
  const QImage price = f.window.PaneView(Pane::Price).grab().toImage();
  const Settings& s = f.app->settings;
  // A price bar may be drawn in either mode's colour, so finding either one passes.
  EXPECT_TRUE(HoldsColour(price, PaletteColor(s.CycleModeColor)) || HoldsColour(price, PaletteColor(s.TrendModeColor)));
  const QImage cycle = f.window.PaneView(Pane::Cycle).grab().toImage();
  EXPECT_TRUE(HoldsColour(cycle, PaletteColor(10)));  // the dominant cycle line
}

TEST(Desktop, ThePriceMonitorFollowsThePointerOverAPane) {
  DesktopFixture f;
  f.LoadFirstFile();
  f.Press("Price Monitor");
  PaneWidget& price = f.window.PaneView(Pane::Price);
  // Just left of the last bar's stroke, at the middle of the pane's height.
  const double spacing = f.app->settings.BarSpacing;
  // Pane x runs over 1000 units scaled to the widget's width; with a spacing of 8, 950 − 88 − 4 =
  // 858 units, so about 86% of the width.
  const QPointF at((950 - 11 * spacing - spacing / 2) * price.width() / 1000.0, price.height() / 2.0);
  QTest::mouseMove(&price, at.toPoint());
  // A MouseMove event is also sent straight to the pane, so the handler runs whether or not the
  // cursor move alone reaches it.
  QMouseEvent move(QEvent::MouseMove, at, price.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&price, &move);
  const auto& date = f.Widget<QLabel>("MonitorDate");
  EXPECT_NE(date.text(), "Date");
  // The label shows the first monitor field verbatim, trailing spaces included.
  EXPECT_TRUE(date.text().endsWith("     "));
  EXPECT_EQ(date.text().toStdString(), f.app->view.MonitorFields[0]);
}

TEST(Desktop, KeysRunTheirToolbarCommands) {
  DesktopFixture f;
  // Plus and Minus change the spacing, Home loads the first file and PageDown the next one, just
  // as the toolbar buttons do.
  QTest::keyClick(&f.window, Qt::Key_Plus);
  EXPECT_EQ(f.app->settings.BarSpacing, 16);
  QTest::keyClick(&f.window, Qt::Key_Minus);
  QTest::keyClick(&f.window, Qt::Key_Minus);
  EXPECT_EQ(f.app->settings.BarSpacing, 4);
  QTest::keyClick(&f.window, Qt::Key_Home);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("CYCLE20.TXT"));
  QTest::keyClick(&f.window, Qt::Key_PageDown);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("TRENDCYC.TXT"));
}

// Keys reach the window as the window system delivers them: to its focus widget.
void TypeKey(MainWindow& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

TEST(Desktop, AfterADoubleClickOpensAFileTheKeysActOnTheChartsAtOnce) {
  DesktopFixture f;
  f.Press("Files");
  auto& files = f.Widget<QListWidget>("FileList");
  const int row = RowOf(files, "TRENDCYC.TXT");
  // The list holds the focus before the help window takes the activation.
  files.setFocus();
  // Then the help window is active: the window system activates the main
  // window only after the double-click has been handled, as it does for a
  // click that comes from another window.
  f.Press("Help");
  ASSERT_NE(ShownHelp(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(ShownHelp()));
  DoubleClickRow(files, row);
  ASSERT_EQ(f.window.windowTitle().toStdString(), RunTitle("TRENDCYC.TXT"));
  // After a load the chart area holds the focus, so the keys reach the charts and not the hidden
  // list.
  EXPECT_EQ(f.window.focusWidget(), &f.Widget("ChartArea"));
  TypeKey(f.window, Qt::Key_Home);
  // Typed while the help window is active, Home leaves the list's current row as it was.
  EXPECT_EQ(files.currentRow(), row);
  f.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
  // Once the main window is active again, the chart area is still the focus widget.
  EXPECT_EQ(QApplication::focusWidget(), &f.Widget("ChartArea"));

  TypeKey(f.window, Qt::Key_Plus);
  EXPECT_EQ(f.app->settings.BarSpacing, 16);
  TypeKey(f.window, Qt::Key_Minus);
  TypeKey(f.window, Qt::Key_Minus);
  EXPECT_EQ(f.app->settings.BarSpacing, 4);
  TypeKey(f.window, Qt::Key_Home);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("CYCLE20.TXT"));
  TypeKey(f.window, Qt::Key_PageUp);
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle("TRENDCYC.TXT"));
  // The hidden list never saw the keys: its row is still the file opened.
  EXPECT_EQ(files.currentRow(), row);
}

TEST(Desktop, AnOpenFilePanelHasTheKeysOfItsList) {
  DesktopFixture f;
  // Ctrl+O opens the file panel, and its list takes the focus.
  QTest::keyClick(f.window.windowHandle(), Qt::Key_O, Qt::ControlModifier);  // Files
  auto& files = f.Widget<QListWidget>("FileList");
  EXPECT_EQ(f.window.focusWidget(), &files);
  TypeKey(f.window, Qt::Key_Down);
  TypeKey(f.window, Qt::Key_Return);
  // Down then Return must open the list's first item and hand the focus back to the chart area.
  EXPECT_EQ(f.window.windowTitle().toStdString(), RunTitle(files.item(0)->text().toStdString()));
  EXPECT_EQ(f.window.focusWidget(), &f.Widget("ChartArea"));
}

TEST(Desktop, TheFirstScreenSaysWhatToDoFirstUntilAChartIsDrawn) {
  {
    // Without a Quick Path the hint has its own text and covers the whole chart area.
    DesktopFixture fresh(/*withQuickPath=*/false);
    auto& hint = fresh.Widget<QLabel>("ChartHint");
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), kChartHintWithoutQuickPath);
    EXPECT_EQ(hint.geometry(), fresh.Widget("ChartArea").rect());
    // With no Quick Path to list, "Files" is the wizard's first step; its
    // Quick Path made, the hint says Files alone, and a chart ends it.
    fresh.Press("Files");
    EXPECT_TRUE(fresh.Widget("WizardStep1").isVisible());
    EXPECT_TRUE(fresh.Widget("FilePanel").isHidden());
    // The wizard's steps pick the TXT extension and the samples directory; Finish then makes the
    // Quick Path that changes the hint.
    Button(fresh.Widget("WizardStep1"), "Next").click();
    fresh.Widget<QRadioButton>("ExtensionTxtOption").click();
    Button(fresh.Widget("WizardStep2"), "Next").click();
    Button(fresh.Widget("WizardStep3"), "Next").click();
    fresh.Widget<QLineEdit>("DirectoryPathBox").setText(kAsciiSamples);
    Button(fresh.Widget("WizardStep4"), "Finish").click();
    EXPECT_EQ(hint.text(), kChartHintWithQuickPath);
    // Under the file panel, not over it: the chart area stacks its children in order.
    const QObjectList stack = fresh.Widget("ChartArea").children();
    // An earlier child is drawn beneath a later one, so the hint must come before the file panel.
    EXPECT_LT(stack.indexOf(&hint), stack.indexOf(&fresh.Widget("FilePanel")));
    auto& files = fresh.Widget<QListWidget>("FileList");
    ASSERT_TRUE(files.isVisible());
    ASSERT_GE(RowOf(files, "CYCLE20.TXT"), 0);
    DoubleClickRow(files, RowOf(files, "CYCLE20.TXT"));
    EXPECT_TRUE(hint.isHidden());
  }
  // A default fixture already has a Quick Path, so the hint starts with that text and a load hides
  // it.
  DesktopFixture f;
  const auto& hint = f.Widget<QLabel>("ChartHint");
  EXPECT_TRUE(hint.isVisible());
  EXPECT_EQ(hint.text(), kChartHintWithQuickPath);
  f.LoadFirstFile();
  EXPECT_TRUE(hint.isHidden());
}

// Each panel of the middle of the chart area, shown by its button, leaves
// no other lying under it.
TEST(Desktop, APanelShownHidesThePanelItReplaces) {
  // Customize comes again at the end, so the wizard step shown before it must also be hidden.
  const std::pair<const char*, const char*> order[] = {{"Customize", "CustomizePanel"},
                                                       {"Files", "FilePanel"},
                                                       {"Setup Wizard", "WizardStep1"},
                                                       {"Customize", "CustomizePanel"}};
  DesktopFixture f;
  const QWidget* before = nullptr;
  for (const auto& [key, panel] : order) {
    SCOPED_TRACE(key);
    f.Press(key);
    EXPECT_TRUE(f.Widget(panel).isVisible());
    // The first panel has no earlier panel to check.
    if (before != nullptr) {
      EXPECT_TRUE(before->isHidden());
    }
    before = &f.Widget(panel);
  }
}

TEST(Desktop, AResizedWindowLaysOutItsPanesAgainWithoutRedrawing) {
  DesktopFixture f;
  f.LoadFirstFile();
  const int visibleBars = f.app->view.VisibleBars;
  f.window.resize(1000, 700);
  const QRect chartArea = f.Widget("ChartArea").geometry();
  EXPECT_EQ(chartArea.width(), 1000);
  // The chart area ends above the window's bottom edge.
  EXPECT_LT(chartArea.bottom(), 700);
  EXPECT_EQ(f.window.PaneView(Pane::Price).width(), 1000);
  // An unchanged visible-bar count shows that the charts were laid out again but not recomputed.
  EXPECT_EQ(f.app->view.VisibleBars, visibleBars);
}

// Whether a control shows its caption whole where the style draws it.
bool ShowsCaptionWhole(const QWidget& widget) {
  const QFontMetrics metrics = widget.fontMetrics();
  QStyle& style = *widget.style();
  // Text fits when its advance width and one line's height are both within the room.
  const auto fits = [&metrics](const QRect& room, const QString& text) {
    return room.width() >= metrics.horizontalAdvance(text) && room.height() >= metrics.height();
  };
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Anything that is neither a push button nor a radio button is measured as a check box.
    const QStyle::SubElement contents = qobject_cast<const QPushButton*>(button) != nullptr ? QStyle::SE_PushButtonContents
                                        : qobject_cast<const QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
                                                                                               : QStyle::SE_CheckBoxContents;
    return button->text().isEmpty() || fits(style.subElementRect(contents, &option, button), button->text());
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // For a group box only the title's rectangle is checked: it must lie inside the box.
    return frame->title().isEmpty() || frame->rect().contains(label);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const QRect room = label->contentsRect();
    // A word-wrapped label fits when the height its text needs at this width is no more than the
    // height it has.
    if (label->wordWrap()) return label->heightForWidth(room.width()) <= room.height();
    return label->text().isEmpty() || fits(room, label->text());
  }
  // Any other widget passes.
  return true;
}

TEST(Desktop, TheWindowIsNeverSmallerThanItsPanelsCaptionsNeed) {
  DesktopFixture f;
  f.window.resize(700, 480);
  // The window never shrinks below its minimum: with a minimum of 760×450 the size would be
  // 760×480.
  EXPECT_EQ(f.window.size(), f.window.minimumSize().expandedTo(QSize(700, 480)));
  // The wizard steps are reached through the preceding step's Next, so these are shown strictly in
  // order.
  const std::pair<std::function<void()>, const char*> panels[] = {
      {[&f] { f.Press("Files"); }, "FilePanel"},
      {[&f] { f.Press("Customize"); }, "CustomizePanel"},
      {[&f] { f.Press("Setup Wizard"); }, "WizardStep1"},
      {[&f] { Button(f.Widget("WizardStep1"), "Next").click(); }, "WizardStep2"},
      {[&f] { Button(f.Widget("WizardStep2"), "Next").click(); }, "WizardStep3"},
      {[&f] { Button(f.Widget("WizardStep3"), "Next").click(); }, "WizardStep4"},
      {[&f] { f.Press("Price Monitor"); }, "PriceMonitorPanel"},
      {[&f] { f.Press("Wizard"); }, "WizardPrompt"},
  };
  for (const auto& [show, panel] : panels) {
    show();
    QWidget& shown = f.Widget(panel);
    ASSERT_TRUE(shown.isVisible());
    for (const QWidget* control : shown.findChildren<QWidget*>()) {
      // Hidden controls are skipped, since no caption of theirs is drawn.
      if (!control->isVisible()) continue;
      SCOPED_TRACE(control->metaObject()->className() + (std::string(" in ") + panel));
      EXPECT_TRUE(ShowsCaptionWhole(*control));
    }
  }
}

}  // namespace
}  // namespace tide
