// Shared by the shell tests: scratch folders, and an application state whose
// home folder is one of them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "io/file_bytes.h"
#include "support/recording_charts.h"
#include "support/recording_ui.h"

namespace tide {

// A fresh folder of its own (several may live in one test), removed with
// everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int count = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("tide-shell-" + std::to_string(::getpid()) + "-" + std::to_string(++count)))
                .string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string path_;
};

// An AppState at home in a scratch folder, with recording charts.
struct ShellFixture {
  ScratchFolder home;
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  RecordingUi ui;
  RecordingCharts charts;

  ShellFixture() {
    app->shell.HomeFolder = home.Path();
    app->charts = &charts;
  }

  // The text of a file in the home folder; nothing when it does not exist.
  std::optional<std::string> HomeText(const std::string& name) const { return ReadFileBytes(home.File(name)); }
};

}  // namespace tide
