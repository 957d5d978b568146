// What `tide98 render` asks of the platform: five pane surfaces to redraw
// into, and the picture they hold encoded as an image file.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "charts/chart_panes.h"
#include "state/surface.h"

namespace tide {

enum class ChartImageFormat { Png, Pdf, Svg };

// A rectangle in pixels of the picture.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The picture's size and where each pane lies in it, by Pane; a hidden pane
// has height 0 and is left out.
struct ChartPicture {
  int width = 0, height = 0;
  std::array<PixelRect, kPaneCount> panes{};
};

class ChartImageMaker {
 public:
  virtual ~ChartImageMaker() = default;
  // The surfaces the redraw draws into; valid as long as the maker.
  virtual ChartPanes Panes() = 0;
  // The bytes of the image file: a white picture with every shown pane's
  // drawing at its rectangle. Empty when the image cannot be made.
  virtual std::string Encode(ChartImageFormat format, const ChartPicture& picture) = 0;
};

// Makes a chart image maker; the platform provides it.
using ChartImageFactory = std::function<std::unique_ptr<ChartImageMaker>()>;

}  // namespace tide
