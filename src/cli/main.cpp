// The program's entry point: the desktop program from the platform module, or
// the command line, which loads the module only when a command must draw.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/platform_module.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string home;
  if (tide::DesktopRequested(args, home)) {
    std::string failure;
    const tide::PlatformModule* module = tide::LoadPlatformModule(failure);
    if (module == nullptr) {
      std::cerr << "tide98: " << failure << '\n';
      return 1;
    }
    return module->runDesktop(home);
  }
  return tide::RunCommandLine(args, std::cout, std::cerr, tide::ModulePlatformServices(std::cerr));
}
