// Shared by the fuzz targets: a Ui that ignores everything and a scratch file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include "app/console_ui.h"

namespace tide {

// The command line's Ui without its messages: fuzzed files are expected to fail.
class SilentUi final : public ConsoleUi {
 public:
  SilentUi() : ConsoleUi(std::cerr) {}
  void ShowMessage(std::string_view, std::string_view) override {}
};

// A per-process folder under /tmp for the file a target reads.
inline std::string FuzzFolder() {
  static const std::string folder = [] {
    std::string path = "/tmp/tide98-fuzz-" + std::to_string(::getpid());
    ::mkdir(path.c_str(), 0700);
    return path;
  }();
  return folder;
}

// A plain write: no need for the care (and the fsync) of the program's own files.
inline void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, out);
    std::fclose(out);
  }
}

}  // namespace tide
