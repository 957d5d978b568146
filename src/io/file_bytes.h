// Whole-file reads for data files and all-or-nothing writes for files we own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// The whole file, or nothing when it cannot be opened or read. Data files are
// only ever opened for reading.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes the whole content to a temporary file beside path and renames it over
// path, so a crash or a full disk never leaves a half-written file. False when
// any step fails; path is then untouched.
bool WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace tide
