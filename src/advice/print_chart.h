// "Print": a picture of the screen, with the last bar's values in the Price
// Monitor, printed on one page under a heading naming the security.
#pragma once

#include <string>

#include "state/app_state.h"
#include "state/monitor_fields.h"
#include "state/screen_printer.h"

namespace tide {

// The margin on every side of the page, in twips (half an inch).
constexpr float kPrintMargin = 720;
// The heading's line and the space below it, in twips.
constexpr float kPrintHeadingHeight = 300;
constexpr float kPrintHeadingGap = 180;

// A job that ended without its page (a PDF that could not be written, a
// printer that did not take it): this message, the cause on its second line.
constexpr const char* kPrintFailureTitle = "Print Error";
constexpr const char* kPrintFailureText = "The screen could not be printed.";

// A day of the calendar.
struct CalendarDay {
  int year = 0, month = 0, day = 0;
};

// PrintChart: the page turned to the screen's shape (landscape for a screen
// wider than tall), the printer dialogue (a cancel prints nothing); with a
// loaded security, the Price Monitor fields set from LastBar (date, open,
// high, low, close, the last bar's change, the stop in force, and five
// blanks), one pass of the event loop, the busy pointer, the capture, the
// heading and the picture on the page, the end of the job and the default
// pointer, then the failure's message if the job failed. The heading is dated today.
void PrintChart(AppState& app, Ui& ui, PriceMonitorView& monitor, ScreenPrinter& printer);
void PrintChart(AppState& app, Ui& ui, PriceMonitorView& monitor, ScreenPrinter& printer, const CalendarDay& today);

// The heading: the security shown (the window title's name), its last bar's
// date and the date printed, "NAME   last bar 1996-07-12   printed 2024-12-13".
std::string PrintHeading(std::string_view security, float lastBarDate, const CalendarDay& printedOn);

// The heading's line: across the page inside the margins, at the top.
TwipsRect HeadingRectOnPage(const PictureSize& printable);

// The place of a picture on the page: as large as the room inside the
// margins and below the heading allows with its own proportions, centred
// across the page.
TwipsRect PictureRectOnPage(const PictureSize& picture, const PictureSize& printable);

}  // namespace tide
