// A command's output that would overwrite what the command reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tide {

// What the output path would overwrite: a SOURCE's data file (for DIR:K, the
// master files and data files of DIR), or one of the program's own files in
// the home folder, by any path or link that leads to it. Nothing when it is
// a file of its own. The text names both, for the command's error line.
std::optional<std::string> OutputClash(const std::string& output, const std::vector<std::string>& sources,
                                       const std::string& homeFolder);

}  // namespace tide
