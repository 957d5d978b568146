// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <string_view>

#include "io/file_bytes.h"

namespace tide {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tide98-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder;
    // pattern.data() gives the writable buffer it needs.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    // remove_all takes an error code so that a failed removal neither throws from the destructor
    // nor stops the test.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Returns the full path, so a test can hand the written file straight to the code it checks.
  std::string Write(const std::string& name, std::string_view bytes) const {
    WriteFileAtomically(File(name), bytes);
    return File(name);
  }

 private:
  std::string path_;
};

}  // namespace tide
