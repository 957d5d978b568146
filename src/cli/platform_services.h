// What the command line asks of the platform it runs on. The program's entry
// point fills it in; a service left empty is not available in that build.
#pragma once

#include <functional>
#include <string>

#include "cli/chart_image.h"
#include "state/printer.h"

namespace tide {

struct PlatformServices {
  // render --png, --pdf, --svg.
  ChartImageFactory makeChartImage;
  // Runs print over a printer whose job goes into the PDF file at path, which
  // appears whole (through a temporary file and a rename) or not at all. True
  // when the file was written.
  std::function<bool(const std::string& path, const std::function<void(Printer&)>& print)> printToPdf;
};

}  // namespace tide
