// The platform services of the command line, made with Qt.
#pragma once

#include "cli/platform_services.h"

namespace tide {

// Every service the command line may ask for. The Qt application object is
// made only when a service needs it.
PlatformServices QtPlatformServices();

// Runs print over a printer whose job goes into the PDF file at path; true
// when the file was written.
bool PrintToPdf(const std::string& path, const std::function<void(Printer&)>& print);

}  // namespace tide
