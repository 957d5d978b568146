// Unpacking a portfolio line.
#include "app/portfolio_entry.h"

#include "engine/rounding.h"
#include "import/text_number.h"

namespace tide {

bool UnpackPortfolioEntry(ShellState& shell, std::string_view entry) {
  const std::size_t marker = entry.find(kPortfolioMarker);
  if (marker == std::string_view::npos) return false;
  shell.DataType = DataTypeField(entry.substr(0, kDataTypeLength));
  // The directory stands between the type field and the marker; a marker inside
  // the type field leaves it empty.
  shell.DataPath = marker > kDataTypeLength ? std::string(entry.substr(kDataTypeLength, marker - kDataTypeLength)) : "";
  shell.SecurityName = std::string(entry.substr(marker + kPortfolioMarker.size()));
  return true;
}

double PackedNumber(std::string_view text) { return LeadingNumber(text, true); }

std::int16_t PackedInteger(std::string_view text) { return SaturateToInteger(CInt(PackedNumber(text))); }

}  // namespace tide
