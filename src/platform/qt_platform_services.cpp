// The command line's services through Qt.
#include "platform/qt_platform_services.h"

#include "platform/qt_application.h"
#include "platform/qt_chart_image.h"
#include "platform/qt_printer.h"

namespace tide {

bool PrintToPdf(const std::string& path, const std::function<void(Printer&)>& print) {
  // The Qt application has to exist before the QtPrinter is built, because its constructor reads
  // QApplication::font().
  EnsureQtApplication();
  QtPrinter printer(PdfFile{path});
  print(printer);
  // This is false unless print called EndDocument and the file was written; a cancelled job also
  // gives false.
  return printer.Completed();
}

PlatformServices QtPlatformServices() {
  PlatformServices services;
  services.makeChartImage = MakeQtChartImage;
  services.printToPdf = PrintToPdf;
  return services;
}

}  // namespace tide
