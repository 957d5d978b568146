// The Qt pane: pane units stretched over the target, pixel pens, clipping,
// and only what was shown.
#include "platform/qt_pane_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <limits>

namespace tide {
namespace {

const QRgb kOutside = qRgb(1, 2, 3);  // the image around the target
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);    // palette 12
const QRgb kBlue = qRgb(0, 0, 255);   // palette 9
const QRect kTarget(100, 50, 200, 100);  // 0.2 pixels a pane unit across, 0.1 down

QImage Painted(const QtPaneSurface& surface, const QRect& target = kTarget) {
  QImage image(400, 250, QImage::Format_RGB32);
  image.fill(kOutside);
  QPainter painter(&image);
  surface.Paint(painter, target);
  return image;
}

// The pixels of colour in row y, from x0 to x1 inclusive.
int CountInRow(const QImage& image, int y, int x0, int x1, QRgb colour) {
  int count = 0;
  for (int x = x0; x <= x1; ++x) count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

int CountInImage(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) count += CountInRow(image, y, 0, image.width() - 1, colour);
  return count;
}

TEST(QtPaneSurface, StretchesPaneUnitsOverTheTargetOnWhite) {
  QtPaneSurface surface;
  surface.Clear();
  surface.SetPen(12, PenStyle::Solid, 0);
  surface.Line(500, 0, 500, 1000);  // x = 100 + 500 * 0.2
  surface.Line(0, 250, 1000, 250);  // y = 50 + 250 * 0.1
  surface.Show();
  const QImage image = Painted(surface);
  EXPECT_EQ(image.pixel(200, 120), kRed);
  EXPECT_EQ(image.pixel(150, 75), kRed);
  EXPECT_EQ(CountInRow(image, 120, 100, 299, kRed), 1);  // width 0: one pixel
  EXPECT_EQ(image.pixel(120, 60), kWhite);
  EXPECT_EQ(image.pixel(99, 75), kOutside);  // nothing outside the target
  EXPECT_EQ(image.pixel(300, 75), kOutside);
  EXPECT_EQ(image.pixel(200, 150), kOutside);
}

TEST(QtPaneSurface, PenWidthsArePixelsWhateverThePaneSize) {
  QtPaneSurface surface;
  surface.SetPen(9, PenStyle::Solid, 4);
  surface.Line(500, 0, 500, 1000);
  surface.Show();
  for (const QRect& target : {kTarget, QRect(0, 0, 400, 250)}) {
    SCOPED_TRACE(target.width());
    const QImage image = Painted(surface, target);
    EXPECT_EQ(CountInRow(image, target.center().y(), target.left(), target.right(), kBlue), 4);
  }
}

TEST(QtPaneSurface, DashedAndDottedLinesHaveGaps) {
  for (const PenStyle style : {PenStyle::Dashed, PenStyle::Dotted}) {
    SCOPED_TRACE(static_cast<int>(style));
    QtPaneSurface surface;
    surface.SetPen(12, style, 1);
    surface.Line(0, 500, 1000, 500);
    surface.Show();
    const int red = CountInRow(Painted(surface), 100, 100, 299, kRed);
    EXPECT_GT(red, 40);
    EXPECT_LT(red, 160);
  }
}

TEST(QtPaneSurface, BoxIsFilledAndReachesHalfItsPenBeyondItsEdges) {
  QtPaneSurface surface;
  surface.FilledBox(400, 400, 600, 600, Rgb{255, 128, 0}, 8);  // pixels 180..220 x 90..110
  surface.Show();
  const QImage image = Painted(surface);
  const QRgb orange = qRgb(255, 128, 0);
  EXPECT_EQ(image.pixel(200, 100), orange);
  EXPECT_EQ(image.pixel(177, 100), orange);
  EXPECT_EQ(image.pixel(173, 100), kWhite);
  EXPECT_EQ(image.pixel(200, 87), orange);
  EXPECT_EQ(image.pixel(200, 83), kWhite);
}

// A long run of boxes (the spectrum) is filled into a layer of its own on a
// raster device; it must give the pixels the paint engine gives box by box
// (as it does on a QPicture, replayed here).
TEST(QtPaneSurface, ARunOfBoxesPaintsAsBoxByBox) {
  QtPaneSurface surface;
  surface.SetPen(0, PenStyle::Solid, 1);
  surface.Line(0, 300, 1000, 300);  // under the boxes, showing between them
  for (int column = 0; column < 40; ++column) {
    for (int period = 0; period < 5; ++period) {
      const float x = 1010 - 27.5f * column, y = 1000 - 230.0f * period;
      surface.FilledBox(x - 20, y - 230, x, y + (period % 2 == 0 ? 0 : 50), Rgb{255, 40 * period, 6 * column},
                        column % 3 == 0 ? 8 : 1);
    }
  }
  surface.Show();
  const QImage layered = Painted(surface);
  QPicture picture;
  QPainter recorder(&picture);
  surface.Paint(recorder, kTarget);
  recorder.end();
  QImage boxByBox(layered.size(), QImage::Format_RGB32);
  boxByBox.fill(kOutside);
  QPainter painter(&boxByBox);
  painter.drawPicture(0, 0, picture);
  painter.end();
  EXPECT_TRUE(layered == boxByBox);
  EXPECT_GT(CountInRow(layered, 80, 100, 299, qRgb(0, 0, 0)), 0);  // the line, between boxes
}

TEST(QtPaneSurface, EverythingIsClippedToTheTarget) {
  QtPaneSurface surface;
  surface.FilledBox(-500, -500, 1500, 1500, Rgb{255, 0, 0}, 8);
  surface.SetPen(9, PenStyle::Solid, 3);
  surface.Line(-1000, -1000, 2000, 2000);
  surface.Text(990, 990, "a label that runs far past the pane's corner");
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  surface.FilledBox(-1e30f, 500, 1e30f, 600, Rgb{0, 255, 0}, 1);
  surface.FilledBox(nan, 0, inf, 1000, Rgb{0, 0, 255}, 1);
  surface.Line(nan, 0, 500, inf);
  surface.Text(inf, nan, "nowhere");
  surface.Show();
  const QImage image = Painted(surface);
  EXPECT_EQ(CountInImage(image, kOutside), 400 * 250 - kTarget.width() * kTarget.height());
}

TEST(QtPaneSurface, TextHangsBelowAndRightOfItsPointInThePenColour) {
  QtPaneSurface surface;
  surface.SetPen(9, PenStyle::Dotted, 7);  // only the colour counts for a text
  surface.Text(500, 500, "   MMM");         // at pixel (200, 100); the blanks are kept
  surface.Show();
  const QImage image = Painted(surface);
  QRect inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kWhite && image.pixel(x, y) != kOutside) inked |= QRect(x, y, 1, 1);
  ASSERT_FALSE(inked.isEmpty());
  EXPECT_GE(inked.top(), 100);
  EXPECT_LT(inked.top(), 106);       // the ascent, not the baseline, at the point
  EXPECT_GT(inked.left(), 205);      // three blanks first
  EXPECT_LT(inked.height(), 16);     // 8.25 points, not scaled up with the pane
  int bluish = 0;  // the glyphs' edges are smoothed: count the pixels that lean to blue
  for (int y = inked.top(); y <= inked.bottom(); ++y)
    for (int x = inked.left(); x <= inked.right(); ++x)
      bluish += qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 100 ? 1 : 0;
  EXPECT_GT(bluish, 20);
}

TEST(QtPaneSurface, PaintsWhatWasShownAndCallsBackOnShow) {
  QtPaneSurface surface;
  int shows = 0;
  surface.SetShowCallback([&] { ++shows; });
  surface.SetPen(12, PenStyle::Solid, 0);
  surface.Line(0, 500, 1000, 500);
  surface.Show();
  surface.SetPen(9, PenStyle::Solid, 0);
  surface.Line(500, 0, 500, 1000);  // not shown yet
  EXPECT_EQ(shows, 1);
  QImage image = Painted(surface);
  EXPECT_GT(CountInImage(image, kRed), 150);
  EXPECT_EQ(CountInImage(image, kBlue), 0);

  surface.Show();
  EXPECT_EQ(shows, 2);
  EXPECT_GT(CountInImage(Painted(surface), kBlue), 50);

  // A clear starts an empty picture; the pen in force stays.
  surface.Clear();
  EXPECT_EQ(CountInImage(Painted(surface), kWhite), kTarget.width() * kTarget.height());
  surface.Line(0, 500, 1000, 500);
  surface.Show();
  image = Painted(surface);
  EXPECT_EQ(CountInImage(image, kRed), 0);
  EXPECT_GT(CountInImage(image, kBlue), 150);
}

}  // namespace
}  // namespace tide
