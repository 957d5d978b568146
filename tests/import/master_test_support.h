// Shared by the reader tests: a scratch folder and the folder of real files.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace tide {

// Where the real market-data files made by others are kept, beside the project.
inline std::string RealDataDir() { return std::string(TIDE_SOURCE_DIR) + "/../shared/data/real"; }

}  // namespace tide
