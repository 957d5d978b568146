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

#include "state/app_state.h"
#include "io/file_bytes.h"
#include "support/recording_charts.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "support/temp_folder.h"


namespace tide {


// An AppState at home in a scratch folder, with recording charts and views.
struct ShellFixture : RecordingViews {
  TempFolder home;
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
