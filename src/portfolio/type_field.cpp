// Packing the current security into a portfolio entry.
#include "portfolio/type_field.h"

#include "portfolio/portfolio_entry.h"
#include "engine/number_text.h"

namespace tide {

std::string PackedField(const std::string& numberText) {
  const std::string padded = "   " + numberText;
  return padded.substr(padded.size() - 3);
}

bool IsMasterFileType(const std::string& dataType) {
  return dataType.compare(0, 9, "CompuTrac") == 0 || dataType.compare(0, 9, "MetaStock") == 0 ||
         dataType.compare(0, 3, "CSI") == 0;
}

std::string TypeField(const SecurityLocation& shell) {
  const std::string dataType = DataTypeField(shell.DataType);
  const std::string head9 = dataType.substr(0, 9);
  if (head9 == "CompuTrac" || head9 == "MetaStock") {
    return head9 + PackedField(StandardText(int{shell.RecordLength})) +
           PackedField(StandardText(int{shell.DataFileNumber}));
  }
  if (dataType.substr(0, 3) == "CSI") {
    return "CSI" + PackedField(StandardText(shell.CsiPriceCode)) + std::string(6, ' ') +
           PackedField(StandardText(int{shell.DataFileNumber}));
  }
  return dataType;
}

std::string PortfolioEntryFor(const SecurityLocation& shell) {
  return TypeField(shell) + shell.DataPath + std::string(kPortfolioMarker) + shell.SecurityName;
}

}  // namespace tide
