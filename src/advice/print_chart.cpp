// The Print command.
#include "advice/print_chart.h"

#include "engine/number_text.h"
#include "state/monitor_fields.h"

namespace tide {

TwipsRect PictureRectOnPage(const PictureSize& picture, const PictureSize& printable) {
  if (picture.width <= 0 || picture.height <= 0 || printable.width <= 0 || printable.height <= 0) return {};
  const double pictureRatio = picture.width / picture.height;
  const double pageRatio = printable.width / printable.height;
  // A picture relatively wider than the page fills its width, otherwise its height.
  const double width = pictureRatio >= pageRatio ? printable.width : printable.height * pictureRatio;
  const double height = pictureRatio >= pageRatio ? printable.width / pictureRatio : printable.height;
  return {kPrintMargin, kPrintMargin, static_cast<float>(width - 2 * kPrintMargin),
          static_cast<float>(height - 2 * kPrintMargin)};
}

void PrintChart(AppState& app, Ui& ui, ScreenPrinter& printer) {
  // A cancelled dialogue prints nothing: the user asked not to print.
  if (!printer.ChoosePrinter()) return;
  const AnalysisStore& s = app.store;
  const int last = s.LastBar;
  if (last < 1) return;

  const std::string tail = kMonitorFieldTail;
  // The change of the last bar is taken in Single; with one bar loaded it reads
  // slot 0, which no reader writes.
  const Single change = s.BarClose[last] - s.BarClose[last - 1];
  ShowMonitorFields(app.view, ui,
                    {StandardText(s.BarDate[last]) + tail, FormatPrice(s.BarOpen[last]) + tail,
                     FormatPrice(s.BarHigh[last]) + tail, FormatPrice(s.BarLow[last]) + tail,
                     FormatPrice(s.BarClose[last]) + tail, FormatPrice(change) + tail,
                     FormatPrice(s.StopLine[last]) + tail, tail});
  ui.YieldToEvents();  // the fields repaint before the capture

  ui.SetCursor(Cursor::Busy);
  const PictureSize picture = printer.CaptureScreen();
  printer.DrawPicture(PictureRectOnPage(picture, printer.PrintableArea()));
  printer.EndDocument();
  ui.SetCursor(Cursor::Default);
}

}  // namespace tide
