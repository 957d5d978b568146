// The program's entry point: the command line, with the platform's services.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/qt_chart_image.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tide::PlatformServices platform{.makeChartImage = tide::MakeQtChartImage};
  return tide::RunCommandLine(args, std::cout, std::cerr, platform);
}
