// tide98 render --png, --pdf and --svg: each file is what it claims to be,
// with the price bars where the window layout puts the price pane.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/render_command.h"
#include "io/file_bytes.h"
#include "platform/qt_chart_image.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

const std::string kSample = TIDE_SOURCE_DIR "/data/samples/ascii/RANDWALK.TXT";
const QRgb kCycleBlue = qRgb(0, 0, 255);  // CycleModeColor 9 by default
const QRgb kTrendRed = qRgb(255, 0, 0);   // TrendModeColor 12

// Renders the sample with the default settings into folder/name; the file's bytes.
QByteArray Render(const TempFolder& folder, const std::string& option, const std::string& name) {
  std::ostringstream out, err;
  const PlatformServices platform{.makeChartImage = MakeQtChartImage};
  const std::vector<std::string> args = {"render", "--home", folder.File("home"), "--size", "800x600",
                                         kSample,  option,   folder.File(name)};
  EXPECT_EQ(RunCommandLine(args, out, err, platform), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string bytes = ReadFileBytes(folder.File(name)).value_or("");
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int Count(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

// Both modes' colours inside the price pane, neither above it (the date strip).
void ExpectPriceBarsInThePricePane(const QImage& image) {
  const PixelRect p = ChartPictureFor(800, 600, 600, 7).panes[static_cast<int>(Pane::Price)];
  const QRect price(p.left, p.top, p.width, p.height);
  const QRect above(0, 0, 800, price.top());
  EXPECT_GT(Count(image, price, kCycleBlue), 20);
  EXPECT_GT(Count(image, price, kTrendRed), 20);
  EXPECT_EQ(Count(image, above, kCycleBlue) + Count(image, above, kTrendRed), 0);
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(RenderImages, PngOfTheAskedSize) {
  TempFolder folder;
  const QImage image = QImage::fromData(Render(folder, "--png", "chart.png"), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(800, 600));
  ExpectPriceBarsInThePricePane(image.convertToFormat(QImage::Format_RGB32));
}

TEST(RenderImages, SvgThatOpens) {
  TempFolder folder;
  QSvgRenderer svg(Render(folder, "--svg", "chart.svg"));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 800, 600));
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  ExpectPriceBarsInThePricePane(image);
}

// Qt reads no PDF: the file's frame is checked, one page of 600 x 450 points
// (800 x 600 pixels at 96 an inch).
TEST(RenderImages, OnePagePdf) {
  TempFolder folder;
  const QByteArray pdf = Render(folder, "--pdf", "chart.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF-1."));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 600.000000 450.000000]"));
  EXPECT_GT(pdf.size(), 5000);
}

// The program itself, started without a display and without a platform
// chosen: it draws on the offscreen platform and says nothing.
TEST(RenderImages, TheProgramNeedsNoDisplay) {
  TempFolder folder;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(TIDE_BINARY) +
                              "' render --home '" + folder.File("home") + "' '" + kSample + "' --png '" +
                              folder.File("chart.png") + "' 2>'" + folder.File("err.txt") + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(folder.File("err.txt")), "");
  const QImage image(QString::fromStdString(folder.File("chart.png")));
  EXPECT_EQ(image.size(), QSize(1600, 1000));  // the default size
}

}  // namespace
}  // namespace tide
