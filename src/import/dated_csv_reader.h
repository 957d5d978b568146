// The reader of Dated CSV files: a header row naming the columns, calendar
// dates, rows oldest or newest first.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/analysis_store.h"
#include "import/read_outcome.h"
#include "import/text_bars.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kDatedCsvWarningTitle = "Dated CSV File Warning";

// The bars a file can give: bars 5 to 5000. A file holding more gives its
// most recent ones.
constexpr int kMostDatedCsvBars = kMaxBar - kFirstTextBar + 1;

// Loads the file SecurityName in DataPath into bars 5..LastBar, oldest first,
// one bar per date (the later row in the file wins), with Fast Load, the open
// substitute and the rescale of small prices as for an ASCII file of the same
// bars. Rows without prices are skipped. A file cut to its most recent bars,
// or with skipped rows, leaves a note in StatusNote. A file it cannot read ends
// in the Dated CSV File Warning naming the file (and the line), a cleared
// SecurityName and the arrow pointer; the rows before a bad line are loaded.
ReadOutcome ReadDatedCsvFile(AppState& app, Ui& ui);

// A larger file is refused unread: daily bars never fill it.
constexpr std::size_t kMostDatedCsvBytes = std::size_t{64} << 20;

// ReadDatedCsvFile once the file is read: its bytes, or nothing when it could
// not be read.
ReadOutcome ReadDatedCsvBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
