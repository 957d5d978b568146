// The chart picture as an image file: five Qt pane surfaces, replayed at the
// rectangles of a ChartPicture into a PNG, a one-page PDF or an SVG.
#pragma once

#include <QImage>

#include <array>
#include <memory>

#include "cli/chart_image.h"
#include "platform/qt_pane_surface.h"

class QPainter;

namespace tide {

class QtChartImage final : public ChartImageMaker {
 public:
  ChartPanes Panes() override;
  std::string Encode(ChartImageFormat format, const ChartPicture& picture) override;

  // The picture in pixels on a white ground, at 96 dots per inch: the
  // resolution at which 15 twips are a pixel and the desktop shows 8.25-point text.
  QImage Image(const ChartPicture& picture) const;
  // Replays every shown pane at its rectangle.
  void Paint(QPainter& painter, const ChartPicture& picture) const;

  const QtPaneSurface& PaneSurface(Pane pane) const { return surfaces_[static_cast<int>(pane)]; }

 private:
  std::array<QtPaneSurface, kPaneCount> surfaces_;
};

// Makes the Qt application when needed (offscreen without a display) and a
// chart image maker: what the command line asks of the platform.
std::unique_ptr<ChartImageMaker> MakeQtChartImage();

}  // namespace tide
