// The program's entry point: the desktop program, or the command line with
// the platform's services.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/desktop.h"
#include "platform/qt_platform_services.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string home;
  if (tide::DesktopRequested(args, home)) return tide::RunDesktop(home);
  return tide::RunCommandLine(args, std::cout, std::cerr, tide::QtPlatformServices());
}
