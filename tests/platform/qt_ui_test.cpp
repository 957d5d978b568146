// QtUi shows the shell's calls in the registered widgets, without echoes, and
// asks and tells through modal dialogues.
#include "platform/qt_ui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

#include "platform/qt_test_support.h"
#include "platform/twips.h"

namespace tide {
namespace {

QString Rows(const QListWidget& list) {
  QStringList rows;
  for (int k = 0; k < list.count(); ++k) rows << list.item(k)->text();
  return rows.join('|') + " @" + QString::number(list.currentRow()) + (list.selectedItems().isEmpty() ? "" : " sel");
}

QString Geometry(const QWidget& widget) {
  const QRect r = widget.geometry();
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(QtUi, ShowsEachCallInItsWidgetWithoutEchoes) {
  QtFixture f;
  auto* panel = new QFrame(&f.window);
  auto* portfolio = new QListWidget(panel);
  auto* fileList = new QListWidget(panel);
  auto* masterList = new QListWidget(panel);
  auto* saveToFile = new QCheckBox("Save to File", panel);
  auto* pairFrame = new QFrame(panel);
  auto* bars = new QRadioButton("Bars", pairFrame);
  auto* lineOnCloses = new QRadioButton("Line on Closes", pairFrame);
  auto* width = new QLabel(panel);
  auto* swatch = new QFrame(panel);
  auto* widthBar = new QScrollBar(Qt::Horizontal, panel);
  widthBar->setRange(1, 10);
  auto* tabs = new QTabWidget(panel);
  for (const char* tab : {"ASCII", "CompuTrac", "CSI"}) tabs->addTab(new QWidget, tab);
  const std::pair<Control, QWidget*> registered[] = {
      {Control::FilePanel, panel}, {Control::PortfolioList, portfolio},          {Control::FileList, fileList},       {Control::MasterList, masterList},
      {Control::SaveToFileBox, saveToFile}, {Control::BarsOption, bars},         {Control::LineOnClosesOption, lineOnCloses},
      {Control::CycleModeWidth, width},     {Control::PhaseSwatch, swatch},      {Control::WidthBar, widthBar},
      {Control::DataTypeTabs, tabs},
  };
  for (const auto& [control, widget] : registered) f.registry.Register(control, widget);
  f.window.show();

  // The signals the panels forward: none may fire for a change the shell makes.
  int echoes = 0;
  const auto count = [&echoes] { ++echoes; };
  for (QListWidget* list : {portfolio, fileList, masterList}) {
    QObject::connect(list, &QListWidget::currentRowChanged, count);
    QObject::connect(list, &QListWidget::itemSelectionChanged, count);
  }
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{saveToFile, bars, lineOnCloses}) {
    QObject::connect(button, &QAbstractButton::clicked, count);
    QObject::connect(button, &QAbstractButton::toggled, count);
  }
  QObject::connect(widthBar, &QScrollBar::valueChanged, count);
  QObject::connect(tabs, &QTabWidget::currentChanged, count);

  const ScreenResolution dpi = ResolutionOf(panel);
  const auto px = [](double inches, double perInch) { return QString::number(std::lround(inches * perInch)); };
  const QString inchRect = px(1, dpi.pixelsPerInchX) + "," + px(0.5, dpi.pixelsPerInchY) + " " +
                           px(2, dpi.pixelsPerInchX) + "x" + px(1, dpi.pixelsPerInchY);

  struct Case {
    const char* name;
    std::function<void(QtUi&)> call;
    std::function<QString()> shows;
    QString expected;
  };
  const Case cases[] = {
      {"panel hidden", [](QtUi& ui) { ui.SetVisible(Control::FilePanel, false); },
       [&] { return QString(panel->isHidden() ? "hidden" : "shown"); }, "hidden"},
      {"panel shown", [](QtUi& ui) { ui.SetVisible(Control::FilePanel, true); },
       [&] { return QString(panel->isHidden() ? "hidden" : "shown"); }, "shown"},
      {"box ticked", [](QtUi& ui) { ui.SetChecked(Control::SaveToFileBox, true); },
       [&] { return QString(saveToFile->isChecked() ? "ticked" : "unticked"); }, "ticked"},
      {"pair: first selected", [](QtUi& ui) {
         ui.SetChecked(Control::BarsOption, true);
         ui.SetChecked(Control::LineOnClosesOption, false);
       },
       [&] { return QString("%1 %2").arg(bars->isChecked()).arg(lineOnCloses->isChecked()); }, "1 0"},
      {"pair: neither selected, though the buttons exclude each other", [](QtUi& ui) {
         ui.SetChecked(Control::BarsOption, false);
         ui.SetChecked(Control::LineOnClosesOption, false);
       },
       [&] { return QString("%1 %2").arg(bars->isChecked()).arg(lineOnCloses->isChecked()); }, "0 0"},
      {"list filled and a row selected", [](QtUi& ui) {
         ui.SetListItems(Control::FileList, {"CYCLE20.TXT", "RANDWALK.TXT"});
         ui.SetListSelection(Control::FileList, 1);
       },
       [&] { return Rows(*fileList); }, "CYCLE20.TXT|RANDWALK.TXT @1 sel"},
      {"selection cleared", [](QtUi& ui) { ui.SetListSelection(Control::FileList, -1); },
       [&] { return Rows(*fileList); }, "CYCLE20.TXT|RANDWALK.TXT @-1"},
      {"master list filled", [](QtUi& ui) { ui.SetMasterList({"GOLD                    "}); },
       [&] { return Rows(*masterList); }, "GOLD                     @-1"},
      {"portfolio list by its name", [](QtUi& ui) { ui.SetPortfolioList({"IBM.TXT", "SP.TXT"}, 0); },
       [&] { return Rows(*portfolio); }, "IBM.TXT|SP.TXT @0 sel"},
      {"width display", [](QtUi& ui) { ui.SetCaption(Control::CycleModeWidth, " 4"); },
       [&] { return width->text(); }, " 4"},
      {"swatch painted with palette colour 12", [](QtUi& ui) { ui.SetSwatchColor(Control::PhaseSwatch, 12); },
       [&] { return swatch->palette().color(QPalette::Window).name(); }, "#ff0000"},
      {"bar position", [](QtUi& ui) { ui.SetValue(Control::WidthBar, 7); },
       [&] { return QString::number(widthBar->value()); }, "7"},
      {"current tab", [](QtUi& ui) { ui.SetValue(Control::DataTypeTabs, 2); },
       [&] { return QString::number(tabs->currentIndex()); }, "2"},
      {"panel placed in twips", [](QtUi& ui) { ui.SetBounds(Control::FilePanel, {1440, 720, 2880, 1440}); },
       [&] { return Geometry(*panel); }, inchRect},
      {"window title", [](QtUi& ui) { ui.SetWindowTitle("TIDE98 CYCLE20.TXT"); },
       [&] { return f.window.windowTitle(); }, "TIDE98 CYCLE20.TXT"},
      {"cross-hair over the main window", [](QtUi& ui) { ui.SetWindowCursor(Control::MainWindow, Cursor::CrossHair); },
       [&] { return QString::number(f.window.cursor().shape()); }, QString::number(Qt::CrossCursor)},
      {"default pointer over it again", [](QtUi& ui) { ui.SetWindowCursor(Control::MainWindow, Cursor::Default); },
       [&] { return QString::number(f.window.cursor().shape()); }, QString::number(Qt::ArrowCursor)},
      {"a control without a widget is left out", [](QtUi& ui) { ui.SetVisible(Control::TradeGrid, true); },
       [&] { return QString(f.registry.Find(Control::TradeGrid) ? "widget" : "none"); }, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(f.ui);
    EXPECT_EQ(c.shows().toStdString(), c.expected.toStdString());
  }
  EXPECT_EQ(echoes, 0);
}

TEST(QtUi, MessageBoxHasTheTitleAndTextAndTheArrowWhileBusy) {
  QtFixture f;
  f.ui.SetCursor(Cursor::Busy);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QString title, text;
  Qt::CursorShape pointer = Qt::BlankCursor;
  AnswerNextDialog([&](QWidget& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    title = box.windowTitle();
    text = box.text();
    pointer = QApplication::overrideCursor()->shape();
    box.button(QMessageBox::Ok)->click();
  });
  f.ui.ShowMessage("No file was selected for deletion.", "Portfolio File Deletion Error");
  EXPECT_EQ(title, "Portfolio File Deletion Error");
  EXPECT_EQ(text, "No file was selected for deletion.");
  EXPECT_EQ(pointer, Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  f.ui.SetCursor(Cursor::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUi, InputBoxAnswersTheTextOrEmptyOnCancel) {
  QtFixture f;
  QString prompt, shownDefault;
  AnswerNextDialog([&](QWidget& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    prompt = input.labelText();
    shownDefault = input.textValue();
    input.setTextValue("/data/out.csv");
    input.accept();
  });
  EXPECT_EQ(f.ui.AskText("First. \n\r\rSecond.\n\r\rThird. ", "TIDE98", "/home/TIDEDATA.TXT"), "/data/out.csv");
  // LF CR is one line break, the CR after it another: a blank line between.
  EXPECT_EQ(prompt, "First. \n\nSecond.\n\nThird. ");
  EXPECT_EQ(shownDefault, "/home/TIDEDATA.TXT");

  AnswerNextDialog([](QWidget& dialog) { dynamic_cast<QInputDialog&>(dialog).reject(); });
  EXPECT_EQ(f.ui.AskText("Name?", "TIDE98", "default"), "");
}

TEST(QtUi, TextOfOldFilesAndLineBreaks) {
  EXPECT_EQ(DisplayText("CAF\xC9"), QString::fromUtf8("CAF\u00C9"));  // Latin-1, not UTF-8
  EXPECT_EQ(DisplayText("CAF\xC3\x89"), QString::fromUtf8("CAF\u00C9"));
  EXPECT_EQ(DisplayText("a\r\nb\rc\nd\n\ne"), "a\nb\nc\nd\n\ne");
}

TEST(QtUi, YieldRunsWhatWaitsInTheEventLoop) {
  QtFixture f;
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  f.ui.YieldToEvents();
  EXPECT_TRUE(ran);
}

TEST(Twips, RectanglesThatMeetInTwipsMeetInPixels) {
  const ScreenResolution dpi{96, 96};
  const QRect upper = TwipsToPixels({0, 0, 1000, 1000}, dpi);
  const QRect lower = TwipsToPixels({0, 1000, 1000, 1000}, dpi);
  EXPECT_EQ(upper.bottom() + 1, lower.top());
  EXPECT_EQ(TwipsToPixels({1440, 720, 2880, 1440}, dpi), QRect(96, 48, 192, 96));
  EXPECT_EQ(PixelsToTwips(QRect(96, 48, 192, 96), dpi), (TwipsRect{1440, 720, 2880, 1440}));
}

}  // namespace
}  // namespace tide
