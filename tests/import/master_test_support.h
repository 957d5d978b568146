// A scratch directory for reader tests, removed with everything in it at the
// end of the test, and a helper that writes bytes into it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tide {

class ScratchDir {
 public:
  ScratchDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string("tide-") + (info ? info->test_suite_name() : "x") + "-" +
                             (info ? info->name() : "y") + "-" + std::to_string(::getpid()) + "-" +
                             std::to_string(NextNumber());
    path_ = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  // Several directories in one test each get their own.
  static int NextNumber() {
    static int number = 0;
    return ++number;
  }

  std::string path_;
};

// Where the real market-data files made by others are kept, beside the project.
inline std::string RealDataDir() { return std::string(TIDE_SOURCE_DIR) + "/../shared/data/real"; }

}  // namespace tide
