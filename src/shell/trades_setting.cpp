// Reading and writing Trades.DAT.
#include "shell/trades_setting.h"

#include "io/home_folder.h"
#include "io/owned_file.h"
#include "shell/settings_file.h"

namespace tide {
namespace {

// Trades.DAT lives in the home folder next to the other settings files.
std::string TradesSettingPath(const AppState& app) { return HomeFilePath(app.shell.HomeFolder, kTradesSettingFileName); }

}  // namespace

std::optional<bool> ReadTradesSettingText(std::string_view text) {
  // Text that is only blanks or empty has no value and gives nothing.
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return std::nullopt;
  // The value ends at whitespace or a comma. For example, "  1 ,0" yields "1" and therefore true,
  // while "10" or "1.0" yields nothing.
  const std::size_t end = text.find_first_of(" \t\r\n,", start);
  const std::string_view value = text.substr(start, end == std::string_view::npos ? end : end - start);
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

// The leading and trailing blanks follow the way Setup.DAT writes a value, and
// ReadTradesSettingText skips them.
std::string TradesSettingText(bool show) { return show ? " 1 \r\n" : " 0 \r\n"; }

bool GetTradesSetting(AppState& app, Ui& ui) {
  const std::string path = TradesSettingPath(app);
  const OwnedFileRead read = ReadOwnedFile(path);
  if (!read.readable) {
    ui.ShowMessage("The settings could not be read from " + path + ".\n" + path + ": " + read.failure,
                   kSetupSaveFailureTitle);
    return false;
  }
  // A readable file without a valid value still returns true and leaves ShowTrades unchanged.
  if (const std::optional<bool> show = ReadTradesSettingText(read.bytes)) app.settings.ShowTrades = *show ? 1 : 0;
  return true;
}

bool SaveTradesSetting(AppState& app, Ui& ui) {
  const std::string path = TradesSettingPath(app);
  // Only ShowTrades == 1 counts as shown; any other value is written as 0.
  const std::string text = TradesSettingText(app.settings.ShowTrades == 1);
  const OwnedFileUpdate update =
      UpdateOwnedFile(path, [&text](const OwnedFileRead&) -> std::optional<std::string> { return text; });
  if (update.ok) return true;
  ui.ShowMessage("The settings could not be saved in " + path + ".\n" + path + ": " + update.failure,
                 kSetupSaveFailureTitle);
  return false;
}

}  // namespace tide
