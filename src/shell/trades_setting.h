// Trades.DAT: whether the price pane shows the simulation's stop and its
// reversals. A file of its own beside Setup.DAT, which keeps its layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/app_state.h"

namespace tide {

constexpr const char* kTradesSettingFileName = "Trades.DAT";

// The setting a Trades.DAT text gives: its first value, 1 (shown) or 0 (not);
// nothing for any other text.
std::optional<bool> ReadTradesSettingText(std::string_view text);

// " 1 " or " 0 " and CR LF, as Setup.DAT writes a value.
std::string TradesSettingText(bool show);

// Reads Trades.DAT of the home folder into settings.ShowTrades. A missing file
// or one without a setting leaves it as it is (off at start-up); one that
// exists but cannot be read is reported, naming the cause: false.
bool GetTradesSetting(AppState& app, Ui& ui);

// Writes settings.ShowTrades into Trades.DAT under the file's lock. A file
// that cannot be read or written is reported, naming the cause, and left as
// it was: false.
bool SaveTradesSetting(AppState& app, Ui& ui);

}  // namespace tide
