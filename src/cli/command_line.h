// The headless front: tide98 analyze, render, list, summary, portfolio,
// --help, --version.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/platform_services.h"

namespace tide {

// Whether args ask for the desktop program: none at all, or only "--home DIR"
// (then home is DIR).
bool DesktopRequested(const std::vector<std::string>& args, std::string& home);

// Runs the command in args (without the program name); the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PlatformServices& platform = {});

}  // namespace tide
