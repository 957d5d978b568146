// Twips (1/1440 inch), the shell's unit of length, and the pixels of a screen
// at its logical resolution.
#pragma once

#include <QRect>

#include "state/window_geometry.h"

class QWidget;

namespace tide {

constexpr double kTwipsPerInch = 1440;

// A screen's logical resolution, in pixels per inch.
struct ScreenResolution {
  double pixelsPerInchX = 96;
  double pixelsPerInchY = 96;
};

// The logical resolution of the screen the widget is on; the primary
// screen's for no widget, and 96 pixels per inch without any screen.
ScreenResolution ResolutionOf(const QWidget* widget);

// A rectangle in twips as whole pixels. Edges are rounded, not widths, so
// rectangles that meet in twips meet in pixels.
QRect TwipsToPixels(const TwipsRect& rect, const ScreenResolution& resolution);
TwipsRect PixelsToTwips(const QRect& rect, const ScreenResolution& resolution);
float PixelsToTwipsY(int pixels, const ScreenResolution& resolution);

}  // namespace tide
