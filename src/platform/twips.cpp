// Twips and pixels.
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tide {
namespace {

// Rounds to the nearest pixel: 720 twips at 96 pixels per inch is 720 × 96 / 1440 = 48 pixels.
int Pixels(double twips, double pixelsPerInch) { return static_cast<int>(std::lround(twips * pixelsPerInch / kTwipsPerInch)); }

// Not rounded: at 96 pixels per inch one pixel is exactly 15 twips.
float Twips(int pixels, double pixelsPerInch) { return static_cast<float>(pixels * kTwipsPerInch / pixelsPerInch); }

}  // namespace

ScreenResolution ResolutionOf(const QWidget* widget) {
  // Uses the widget's own screen, so a window on a second monitor uses that monitor's resolution.
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  // A screen that reports no resolution counts as the usual 96.
  const double x = screen->logicalDotsPerInchX();
  const double y = screen->logicalDotsPerInchY();
  return {x > 0 ? x : 96, y > 0 ? y : 96};
}

QRect TwipsToPixels(const TwipsRect& rect, const ScreenResolution& resolution) {
  const int left = Pixels(rect.left, resolution.pixelsPerInchX);
  const int top = Pixels(rect.top, resolution.pixelsPerInchY);
  // Right and bottom come from the far edge. At 96 pixels per inch, left 10 twips and width 10
  // give left lround(0.67) = 1 and right lround(1.33) = 1, so a width of 0. A neighbour starting
  // at 20 twips starts at pixel 1, so the edges meet.
  const int right = Pixels(double{rect.left} + rect.width, resolution.pixelsPerInchX);
  const int bottom = Pixels(double{rect.top} + rect.height, resolution.pixelsPerInchY);
  return QRect(left, top, right - left, bottom - top);
}

TwipsRect PixelsToTwips(const QRect& rect, const ScreenResolution& resolution) {
  return {Twips(rect.x(), resolution.pixelsPerInchX), Twips(rect.y(), resolution.pixelsPerInchY),
          Twips(rect.width(), resolution.pixelsPerInchX), Twips(rect.height(), resolution.pixelsPerInchY)};
}

float PixelsToTwipsY(int pixels, const ScreenResolution& resolution) { return Twips(pixels, resolution.pixelsPerInchY); }

}  // namespace tide
