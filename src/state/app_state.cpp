// Small helpers over the shell state.
#include "state/app_state.h"

namespace tide {

// Keeps at most the first 15 characters and pads the rest with blanks. For example, "CSV" becomes
// "CSV" plus 12 blanks, and a 20-character name loses its last 5.
std::string DataTypeField(std::string_view name) {
  std::string field(name.substr(0, kDataTypeLength));
  field.resize(kDataTypeLength, ' ');
  return field;
}

// LocationOf and Locate copy the same six fields in opposite directions, so Locate(shell,
// LocationOf(shell)) changes nothing; PortfolioIndex and the lists are never touched.
SecurityLocation LocationOf(const ShellState& shell) {
  return {shell.DataType, shell.DataPath, shell.SecurityName, shell.DataFileNumber, shell.RecordLength,
          shell.CsiPriceCode};
}

void Locate(ShellState& shell, const SecurityLocation& location) {
  shell.DataType = location.DataType;
  shell.DataPath = location.DataPath;
  shell.SecurityName = location.SecurityName;
  shell.DataFileNumber = location.DataFileNumber;
  shell.RecordLength = location.RecordLength;
  shell.CsiPriceCode = location.CsiPriceCode;
}

}  // namespace tide
