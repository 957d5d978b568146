// The platform module's one entry: what the program finds in it once loaded.
#include "cli/platform_module.h"
#include "platform/desktop.h"
#include "platform/qt_chart_image.h"
#include "platform/qt_platform_services.h"

extern "C" __attribute__((visibility("default"))) const tide::PlatformModule* tide98_platform_module() {
  static const tide::PlatformModule module{
      tide::PlatformBuildTag(),
      [](const std::string& homeOverride) { return tide::RunDesktop(homeOverride); },
      tide::MakeQtChartImage,
      tide::PrintToPdf,
  };
  return &module;
}
