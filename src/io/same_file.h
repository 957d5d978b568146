// Whether two paths name one file, whatever links or other paths lead to it.
#pragma once

#include <string>

namespace tide {

// True when both paths exist and are the same file (device and inode).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace tide
