// Unpacking a portfolio line.
#include "portfolio/portfolio_entry.h"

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

}  // namespace tide
