// The splash window, the Price Monitor panel and the Print command's printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTest>

#include "advice/print_chart.h"
#include "platform/help_window.h"
#include "platform/price_monitor_panel.h"
#include "platform/qt_screen_printer.h"
#include "platform/splash_window.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

TEST(PriceMonitorPanel, RegistersEightFieldsShowingTheirCaptions) {
  ControlRegistry registry;
  QWidget parent;
  PriceMonitorPanel panel(registry, &parent);
  EXPECT_EQ(registry.Find(Control::PriceMonitorPanel), &panel);
  EXPECT_EQ(panel.title(), "Price Monitor");
  const char* captions[] = {"Date", "Open", "High", "Low", "Close", "Cycle", "Phase", "Cursor"};
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    auto* field = qobject_cast<QLabel*>(registry.Find(static_cast<Control>(static_cast<int>(Control::MonitorDate) + k)));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), captions[k]);
  }
  EXPECT_TRUE(panel.isHidden());
}

TEST(SplashWindow, ShowsTheNameAndVersionOnAPanelOfFourFifthsOfTheScreen) {
  ControlRegistry registry;
  SplashWindow splash(registry);
  splash.show();
  splash.resize(1000, 800);
  EXPECT_EQ(registry.Find(Control::SplashWindow), &splash);
  QStringList texts;
  for (const QLabel* label : splash.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("TIDE98"));
  EXPECT_TRUE(texts.contains("VERSION 4.1"));
  const QWidget* panel = splash.findChild<QLabel*>()->parentWidget();
  EXPECT_EQ(panel->geometry(), QRect(100, 80, 800, 640));
}

TEST(QtScreenPrinter, PrintsTheCapturedScreenIntoAPdfFileWhole) {
  TempFolder folder;
  const QString path = QString::fromStdString(folder.File("chart.pdf"));
  AppState app;
  RecordingUi ui;
  app.store.LastBar = 10;
  app.store.BarClose[10] = 100;
  QWidget window;
  window.resize(320, 200);
  QtScreenPrinter printer(&window);
  printer.PrintToPdf(path);
  PrintChart(app, ui, printer);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  EXPECT_FALSE(QFile::exists(path + ".tmp"));
}

TEST(HelpWindow, ShowsTheDocumentItIsGiven) {
  TempFolder folder;
  const std::string path = folder.Write("TIDE.html", "<html><body><h1>Loading a security</h1></body></html>");
  HelpWindow help;
  help.ShowContents(path);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.toPlainText().contains("Loading a security"));
}

TEST(HelpWindow, ClosesWithEscapeAndCtrlW) {
  TempFolder folder;
  const std::string path = folder.Write("TIDE.html", "<html><body>help</body></html>");
  HelpWindow help;
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::ControlModifier | Qt::Key_W}) {
    help.ShowContents(path);
    ASSERT_TRUE(help.isVisible());
    // As the window system delivers it: to the window's focus widget.
    QTest::keyClick(help.windowHandle(), key.key(), key.keyboardModifiers());
    EXPECT_FALSE(help.isVisible()) << key.key();
  }
}

}  // namespace
}  // namespace tide
