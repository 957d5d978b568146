// Packing the current security into a portfolio entry.
#include "portfolio/type_field.h"

#include "portfolio/portfolio_entry.h"
#include "engine/number_text.h"
#include "import/data_formats.h"

namespace tide {

std::string PackedField(const std::string& numberText) {
  const std::string padded = "   " + numberText;
  return padded.substr(padded.size() - 3);
}

bool IsMasterFileType(const std::string& dataType) {
  const DataFormat* format = FormatOfDataType(dataType);
  return format != nullptr && format->packed != PackedNumbers::None;
}

std::string TypeField(const SecurityLocation& shell) {
  const std::string dataType = DataTypeField(shell.DataType);
  const DataFormat* format = FormatOfDataType(dataType);
  const std::string fileNumber = PackedField(StandardText(int{shell.DataFileNumber}));
  // The type text, then the numbers: the record length in characters 10 to
  // 12, or the price code in 4 to 6 and six blanks; the file number last.
  if (format != nullptr && format->packed == PackedNumbers::RecordLength)
    return std::string(format->typeText) + PackedField(StandardText(int{shell.RecordLength})) + fileNumber;
  if (format != nullptr && format->packed == PackedNumbers::PriceCode)
    return std::string(format->typeText) + PackedField(StandardText(shell.CsiPriceCode)) + std::string(6, ' ') +
           fileNumber;
  return dataType;
}

std::string PortfolioEntryFor(const SecurityLocation& shell) {
  return TypeField(shell) + shell.DataPath + std::string(kPortfolioMarker) + shell.SecurityName;
}

}  // namespace tide
