// The headless front: tide98 analyze, render, list, summary, portfolio,
// --help, --version.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/chart_image.h"

namespace tide {

// What the command line asks of the platform. A build without a service
// leaves it empty; the commands that need it then fail with a message.
struct PlatformServices {
  ChartImageFactory makeChartImage;  // render --png, --pdf, --svg
};

// Runs the command in args (without the program name); the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PlatformServices& platform = {});

}  // namespace tide
