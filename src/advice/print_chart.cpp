// The Print command.
#include "advice/print_chart.h"

#include <cstdio>
#include <ctime>

#include "engine/number_text.h"
#include "engine/rounding.h"
#include "state/monitor_fields.h"
#include "state/window_title.h"

namespace tide {
namespace {

std::string DayText(const CalendarDay& day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

// A bar date YYMMDD (the year counted from 1900) as a calendar day; its
// number text when it is no day.
std::string BarDateText(float date) {
  const double d = date;
  const long long year = Int(d / 10000);
  const long long month = Int(d / 100 - year * 100);
  const long long day = CInt((d / 100 - year * 100 - month) * 100);
  if (year < 0 || year > 1099 || month < 1 || month > 12 || day < 1 || day > 31) {
    const std::string number = StandardText(date);
    return number.substr(number.find_first_not_of(' '));
  }
  return DayText({static_cast<int>(1900 + year), static_cast<int>(month), static_cast<int>(day)});
}

CalendarDay Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The security's name in a title the analysis run set; nothing in another.
std::string_view SecurityOfTitle(std::string_view title) {
  const std::string prefix = RunTitle("");
  return title.substr(0, prefix.size()) == prefix ? title.substr(prefix.size()) : std::string_view();
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PrintHeading(std::string_view security, float lastBarDate, const CalendarDay& printedOn) {
  return std::string(Trimmed(security)) + "   last bar " + BarDateText(lastBarDate) + "   printed " + DayText(printedOn);
}

TwipsRect HeadingRectOnPage(const PictureSize& printable) {
  return {kPrintMargin, kPrintMargin, static_cast<float>(printable.width - 2 * kPrintMargin), kPrintHeadingHeight};
}

TwipsRect PictureRectOnPage(const PictureSize& picture, const PictureSize& printable) {
  const double top = kPrintMargin + kPrintHeadingHeight + kPrintHeadingGap;
  const double roomWidth = printable.width - 2 * kPrintMargin;
  const double roomHeight = printable.height - top - kPrintMargin;
  if (picture.width <= 0 || picture.height <= 0 || roomWidth <= 0 || roomHeight <= 0) return {};
  const double pictureRatio = picture.width / picture.height;
  // A picture relatively wider than the room fills its width, otherwise its height.
  const bool fullWidth = pictureRatio >= roomWidth / roomHeight;
  const double width = fullWidth ? roomWidth : roomHeight * pictureRatio;
  const double height = fullWidth ? roomWidth / pictureRatio : roomHeight;
  return {static_cast<float>(kPrintMargin + (roomWidth - width) / 2), static_cast<float>(top),
          static_cast<float>(width), static_cast<float>(height)};
}

void PrintChart(AppState& app, Ui& ui, PriceMonitorView& monitor, ScreenPrinter& printer) {
  PrintChart(app, ui, monitor, printer, Today());
}

void PrintChart(AppState& app, Ui& ui, PriceMonitorView& monitor, ScreenPrinter& printer, const CalendarDay& today) {
  const PictureSize screen = printer.ScreenSize();
  printer.SetLandscape(screen.width > screen.height);
  // A cancelled dialogue prints nothing: the user asked not to print.
  if (!printer.ChoosePrinter()) return;
  const AnalysisStore& s = app.store;
  const int last = s.LastBar;
  if (last < 1) return;

  const std::string tail = kMonitorFieldTail;
  // The change of the last bar is taken in Single; with one bar loaded it reads
  // slot 0, which no reader writes.
  const Single change = s.BarClose[last] - s.BarClose[last - 1];
  ShowMonitorFields(app.view, monitor,
                    {StandardText(s.BarDate[last]) + tail, FormatPrice(s.BarOpen[last]) + tail,
                     FormatPrice(s.BarHigh[last]) + tail, FormatPrice(s.BarLow[last]) + tail,
                     FormatPrice(s.BarClose[last]) + tail, FormatPrice(change) + tail,
                     FormatPrice(s.StopLine[last]) + tail, tail});
  ui.YieldToEvents();  // the fields repaint before the capture

  ui.SetCursor(Cursor::Busy);
  const PictureSize picture = printer.CaptureScreen();
  const PictureSize printable = printer.PrintableArea();
  printer.DrawText(HeadingRectOnPage(printable),
                   PrintHeading(SecurityOfTitle(ui.WindowTitle()), s.BarDate[last], today));
  printer.DrawPicture(PictureRectOnPage(picture, printable));
  printer.EndDocument();
  ui.SetCursor(Cursor::Default);
  if (const std::string failure = printer.Failure(); !failure.empty())
    ui.ShowMessage(std::string(kPrintFailureText) + "\n" + failure, kPrintFailureTitle);
}

}  // namespace tide
