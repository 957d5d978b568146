// "Print": a picture of the screen, with the last bar's values in the Price
// Monitor, printed scaled onto one page.
#pragma once

#include "state/app_state.h"
#include "state/screen_printer.h"

namespace tide {

// The margin on every side of the printed picture, in twips (half an inch).
constexpr float kPrintMargin = 720;

// PrintChart: the printer dialogue (a cancel prints nothing); with a loaded
// security, the Price Monitor fields set from LastBar (date, open, high, low,
// close, the last bar's change, the stop in force, and five blanks), one pass
// of the event loop, the busy pointer, the capture, the picture on the page,
// the end of the job and the default pointer.
void PrintChart(AppState& app, Ui& ui, ScreenPrinter& printer);

// The place of a picture on the page: as large as the printable area allows
// with its own proportions, then half an inch taken off every side.
TwipsRect PictureRectOnPage(const PictureSize& picture, const PictureSize& printable);

}  // namespace tide
