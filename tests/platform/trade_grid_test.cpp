// The trade grid as a trader uses it: Trades over a drawn security, a row
// clicked, the grid following the next security, Show trades on Customize.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "engine/trade_list.h"
#include "io/file_bytes.h"
#include "platform/desktop_fixture.h"
#include "platform/pane_widget.h"
#include "state/window_title.h"

namespace tide {
namespace {

// Clicks the centre of column 1 of the given row. visualItemRect gives viewport coordinates, so
// the click is sent to the viewport and not to the table.
void ClickCell(QTableWidget& table, int row) {
  const QRect cell = table.visualItemRect(table.item(row, 1));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

TEST(TradeGridDesktop, TradesShowsTheTradesOfTheSecurityDrawn) {
  DesktopFixture f;
  f.LoadFirstFile();
  f.Press("Trades");
  ASSERT_TRUE(f.Widget("TradeGrid").isVisible());
  const auto& table = f.Widget<QTableWidget>("TradeGridTable");
  const std::vector<Trade> trades = TradeList(f.app->store);
  // One grid row for each trade that TradeList finds in the store of the security drawn.
  ASSERT_EQ(table.rowCount(), static_cast<int>(trades.size()));
  EXPECT_EQ(table.horizontalHeaderItem(4)->text(), " Cum Profit");
  // The last row is the trade still open. Its column 2 reads "98.85  open", and its column 0 is
  // set in bold.
  EXPECT_EQ(table.item(table.rowCount() - 1, 2)->text(), "98.85  open");
  EXPECT_TRUE(table.item(table.rowCount() - 1, 0)->font().bold());
  EXPECT_TRUE(f.Widget<QLabel>("TradeGridHeading").text().startsWith("Trades of CYCLE20.TXT:"));
  EXPECT_TRUE(f.Widget<QLabel>("TradeGridFigures").text().contains("Profit factor"));

  // The next security: its trades, under its name.
  f.Press("Next File");
  // The title is checked first so that the heading check below is made after the next security has
  // been drawn.
  ASSERT_EQ(f.window.windowTitle().toStdString(), RunTitle("TRENDCYC.TXT"));
  EXPECT_TRUE(f.Widget<QLabel>("TradeGridHeading").text().startsWith("Trades of TRENDCYC.TXT:"));
  // The row count is compared with a trade list read again from the store, now holding
  // TRENDCYC.TXT.
  EXPECT_EQ(table.rowCount(), static_cast<int>(TradeList(f.app->store).size()));

  // Files takes the middle; T shows the grid again and closes it.
  f.Press("Files");
  EXPECT_FALSE(f.Widget("TradeGrid").isVisible());
  f.Press("Trades");
  EXPECT_TRUE(f.Widget("TradeGrid").isVisible());
  // The T key goes to the grid's viewport, where it closes the grid.
  QTest::keyClick(f.Widget<QTableWidget>("TradeGridTable").viewport(), Qt::Key_T);
  EXPECT_FALSE(f.Widget("TradeGrid").isVisible());
}

TEST(TradeGridDesktop, ARowClickedMovesTheChartsOntoItsTrade) {
  DesktopFixture f;
  f.Press("Files");
  auto& files = f.Widget<QListWidget>("FileList");
  DoubleClickRow(files, RowOf(files, "LONG4999.TXT"));
  f.Press("Trades");
  auto& table = f.Widget<QTableWidget>("TradeGridTable");
  // Trade 3 is read before the click, because the click moves the view.
  const Trade trade = TradeList(f.app->store)[3];
  ClickCell(table, 3);
  EXPECT_FALSE(f.Widget("TradeGrid").isVisible());
  const AnalysisStore& s = f.app->store;
  // The view ends before the last bar yet at or after the trade's exit, and its first bar,
  // ViewEndBar minus VisibleBars, is at or before the entry. The whole trade is in view.
  EXPECT_LT(s.ViewEndBar, s.LastBar);
  EXPECT_GE(s.ViewEndBar, trade.exitBar);
  EXPECT_LE(s.ViewEndBar - f.app->view.VisibleBars, trade.entryBar);
}

TEST(TradeGridDesktop, ShowTradesOnCustomizeDrawsTheStop) {
  DesktopFixture f;
  f.LoadFirstFile();
  f.Press("Customize");
  f.Widget<QCheckBox>("ShowTradesBox").click();
  Button(f.Widget("CustomizePanel"), "Set and Exit").click();
  EXPECT_EQ(f.app->settings.ShowTrades, 1);
  // Set and Exit stores ShowTrades as the line " 1 " with a CR LF in Trades.DAT.
  EXPECT_EQ(ReadFileBytes(f.home.File("Trades.DAT")), " 1 \r\n");
  // The stop's purple dots on the price pane.
  const QImage price = f.window.PaneView(Pane::Price).grab().toImage();
  bool purple = false;
  // Scans for a pixel that is exactly qRgb(128, 0, 128), stopping at the first one found.
  for (int y = 0; y < price.height() && !purple; ++y)
    for (int x = 0; x < price.width() && !purple; ++x) purple = price.pixel(x, y) == qRgb(128, 0, 128);
  EXPECT_TRUE(purple);
}

}  // namespace
}  // namespace tide
