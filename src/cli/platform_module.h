// The platform module: the Qt front end, a shared library the program loads
// only when it must draw (the desktop, render --png/--pdf/--svg, summary
// --pdf), so that a command that draws nothing loads no toolkit.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "cli/chart_image.h"
#include "cli/platform_services.h"
#include "state/printer.h"

namespace tide {

// What the module offers, found under kPlatformModuleSymbol. The module is of
// the same build as the program: the build tag tells one of another apart.
struct PlatformModule {
  std::string_view buildTag;
  int (*runDesktop)(const std::string& homeOverride);
  std::unique_ptr<ChartImageMaker> (*makeChartImage)();
  bool (*printToPdf)(const std::string& path, const std::function<void(Printer&)>& print);
};

constexpr const char* kPlatformModuleSymbol = "tide98_platform_module";
constexpr const char* kPlatformModuleFile = "libtide98_qt.so";

// This build's tag, which the module must carry.
std::string_view PlatformBuildTag();

// The module, loaded on the first call: beside the program, else in
// ../lib/tide98 from the program's folder. nullptr, with the reason in
// failure, when it cannot be loaded or is of another build.
const PlatformModule* LoadPlatformModule(std::string& failure);

// The command line's platform services, each loading the module when it is
// first asked for; a module that cannot be loaded is reported on err once.
PlatformServices ModulePlatformServices(std::ostream& err);

}  // namespace tide
