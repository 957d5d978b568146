// tide98 render: the chart stack of the loaded securities as a PNG, PDF or
// SVG file, or as its display list.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/chart_image.h"
#include "cli/command.h"

namespace tide {

constexpr int kDefaultRenderWidth = 1600, kDefaultRenderHeight = 1000;
constexpr int kMinRenderWidth = 200, kMinRenderHeight = 150;
// Larger pictures would need more memory than a chart is worth.
constexpr int kMaxRenderSide = 8192;

// The toolbar a picture's layout leaves room for, in twips: 40 pixels.
constexpr float kPictureToolbarHeight = 600;

// The chart area of the desktop window on a work area of width x height
// pixels: the panes where ControlPositions puts them for that work area, the
// toolbar left out, so the chart area starts at the top of the picture. The
// picture is width x height; below the chart area it stays white. 15 twips a
// pixel; pane edges are rounded to the nearest pixel, so panes that touch in
// twips touch in pixels.
ChartPicture ChartPictureFor(int width, int height, float toolbarHeight, int indicatorPanes);

// args[0] is "render". makeImage is asked for a chart image maker only for
// --png, --pdf and --svg; without it those outputs fail. The exit status: 0,
// 1 when a source or the output failed, 2 for bad arguments.
// tide98 render: the charts of the SOURCEs as PNG, PDF, SVG or the display list.
const Command& RenderCommand();

}  // namespace tide
