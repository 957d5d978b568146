// The table of data formats.
#include "import/data_formats.h"

#include "import/ascii_reader.h"
#include "import/computrac_reader.h"
#include "import/csi_reader.h"
#include "import/dated_csv_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/packed_number.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"

namespace tide {
namespace {

// Every data type DataTypeOf builds is padded or cut to this length, and ParseDataType reads
// packed numbers only from data types at least this long.
constexpr std::size_t kDataTypeLength = 15;

// Name builders for the last field of a table row; formats without numbered files hold nullptr
// there.
std::string CsiName(int fileNumber) { return CsiFileName(fileNumber); }
std::string ComputracName(int fileNumber) { return ComputracFileName(fileNumber); }

}  // namespace

// Built once on the first call and shared afterwards; every lookup below returns the first match
// in this order. Worden's type text keeps its two trailing blanks, so a data type must hold them
// to match Worden.
const std::vector<DataFormat>& DataFormats() {
  static const std::vector<DataFormat> formats = {
      {"ASCII", "ascii", "ASCII", 0, "", "", MasterFile::None, PackedNumbers::None, &kAsciiHead, ReadAsciiBytes,
       nullptr},
      {"Ensign", "ensign", "Ensign", 3, "*.D", "D", MasterFile::None, PackedNumbers::None, &kEnsignHead,
       ReadEnsignBytes, nullptr},
      {"FutureSource", "futuresource", "FutureSource", 4, "*.DCH", "DCH", MasterFile::None, PackedNumbers::None,
       &kFutureSourceHead, ReadFutureSourceBytes, nullptr},
      {"Technical Tools", "techtools", "TechTools", 6, "*.TTD", "TTD", MasterFile::None, PackedNumbers::None,
       &kTechToolsHead, ReadTechToolsBytes, nullptr},
      {"Worden TC2000  ", "worden", "Worden TC2000", 7, "*.NDX", "NDX", MasterFile::None, PackedNumbers::None,
       &kWordenHead, ReadWordenBytes, nullptr},
      {"Dated CSV", "csv", "Dated CSV", 8, "*.csv", "", MasterFile::None, PackedNumbers::None, &kDatedCsvHead,
       ReadDatedCsvBytes, nullptr},
      {"CompuTrac", "computrac", "CompuTrac", 1, "Master", "", MasterFile::Master, PackedNumbers::RecordLength,
       &kComputracHead, ReadComputracBytes, ComputracName},
      {"MetaStock", "metastock", "MetaStock", 5, "Master", "", MasterFile::Master, PackedNumbers::RecordLength,
       &kComputracHead, ReadComputracBytes, ComputracName},
      {"CSI", "csi", "CSI", 2, "QMaster", "", MasterFile::QMaster, PackedNumbers::PriceCode, &kCsiHead, ReadCsiBytes,
       CsiName},
  };
  return formats;
}

// A data type shorter than a format's type text yields a shorter substring and cannot match it;
// nullptr when no row matches.
const DataFormat* FormatOfDataType(std::string_view dataType) {
  for (const DataFormat& format : DataFormats())
    if (dataType.substr(0, format.typeText.size()) == format.typeText) return &format;
  return nullptr;
}

// Exact, case-sensitive match on the command-line name; nullptr when none matches.
const DataFormat* FormatNamed(std::string_view cliName) {
  for (const DataFormat& format : DataFormats())
    if (format.cliName == cliName) return &format;
  return nullptr;
}

// The command-line names in table order with a comma and blank between them: ascii, ensign,
// futuresource and so on.
std::string FormatNames() {
  std::string names;
  for (const DataFormat& format : DataFormats()) names += (names.empty() ? "" : ", ") + std::string(format.cliName);
  return names;
}

// The format on the given tab, ASCII being tab 0; nullptr for a tab no row has.
const DataFormat* FormatOfTab(int tab) {
  for (const DataFormat& format : DataFormats())
    if (format.tab == tab) return &format;
  return nullptr;
}

// In the table only ASCII has an empty pattern: with extension TXT the type becomes ASCII, seven
// blanks and TXT, exactly 15 characters; a longer extension is cut by the resize.
std::string DataTypeOf(const DataFormat& format, std::string_view asciiExtension) {
  std::string type(format.typeText);
  // ASCII: its pattern follows the extension choice kept in the last three.
  if (format.pattern.empty()) type = std::string(format.typeText) + "       " + std::string(asciiExtension);
  type.resize(kDataTypeLength, ' ');
  return type;
}

// Only rows with packed numbers (CompuTrac, MetaStock, CSI) go further; for the others, an unknown
// type or a type under 15 characters, only format is set and the numeric fields stay as
// ParsedDataType starts them.
ParsedDataType ParseDataType(std::string_view dataType) {
  ParsedDataType parsed;
  parsed.format = FormatOfDataType(dataType);
  if (parsed.format == nullptr || parsed.format->packed == PackedNumbers::None || dataType.size() < kDataTypeLength)
    return parsed;
  // The file number in the last three characters; the record length in
  // characters 10 to 12, or the price code in characters 4 to 6.
  parsed.dataFileNumber = PackedInteger(dataType.substr(12, 3));
  if (parsed.format->packed == PackedNumbers::RecordLength) parsed.recordLength = PackedInteger(dataType.substr(9, 3));
  if (parsed.format->packed == PackedNumbers::PriceCode) parsed.csiPriceCode = PackedNumber(dataType.substr(3, 3));
  return parsed;
}

// A fixed pattern wins; otherwise the last three characters become the extension, so the ASCII
// type built from TXT gives *.TXT, and a type under three characters is used whole.
std::string FilePatternOf(const DataFormat& format, std::string_view dataType) {
  if (!format.pattern.empty()) return std::string(format.pattern);
  return "*." + std::string(dataType.substr(dataType.size() >= 3 ? dataType.size() - 3 : 0));
}

}  // namespace tide
