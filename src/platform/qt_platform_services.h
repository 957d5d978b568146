// The platform services of the command line, made with Qt.
#pragma once

#include "app/platform_services.h"

namespace tide {

// Every service the command line may ask for. The Qt application object is
// made only when a service needs it.
PlatformServices QtPlatformServices();

}  // namespace tide
