// The data formats: one row each, with everything the program knows of a
// format besides its reader's own file. The readers' dispatch, the command
// line's --type and its guess by a file's name, the file list, the wizard's
// tabs and the portfolio's type field all read this table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/load_request.h"

namespace tide {

// Where a format's securities are listed: files of a pattern, or the entries
// of a master file in the folder.
enum class MasterFile { None, Master, QMaster };

// The numbers a portfolio entry packs into its type field to find a
// master-file security again.
enum class PackedNumbers { None, RecordLength, PriceCode };

struct DataFormat {
  std::string_view typeText;  // the start of DataType that names the format ("ASCII" is followed by its extension)
  std::string_view cliName;   // --type
  std::string_view caption;   // the wizard's tab
  int tab;                    // the tab's place in the strip
  std::string_view pattern;   // the file list's pattern; ASCII's follows its extension choice
  std::string_view extension; // a SOURCE's extension that names the format without --type; "" for none
  MasterFile master;
  PackedNumbers packed;
  const HeadLimit* head;      // how much of its file the reader reads
  Reader reader;
  std::string (*fileName)(int fileNumber);  // a master-file security's data file; nullptr: the security's name
};

// Every format, in the order the command line names them.
const std::vector<DataFormat>& DataFormats();

// The format of a 15-character DataType: the one whose type text it starts
// with, or nullptr.
const DataFormat* FormatOfDataType(std::string_view dataType);

// The format --type names, or nullptr; the names it takes, separated by ", ".
const DataFormat* FormatNamed(std::string_view cliName);
std::string FormatNames();

// The format of a wizard tab, or nullptr.
const DataFormat* FormatOfTab(int tab);

// DataType for a format: its type text padded to 15 characters, ASCII's with
// the 3-character extension choice in its last three.
std::string DataTypeOf(const DataFormat& format, std::string_view asciiExtension = "*  ");

// A DataType read from a file (QwkPath.DAT, Portfolo.DAT) parsed once: its
// format and the numbers a portfolio entry packs into it.
struct ParsedDataType {
  const DataFormat* format = nullptr;
  std::int16_t dataFileNumber = 0;
  std::int16_t recordLength = 0;
  double csiPriceCode = 0;
};
ParsedDataType ParseDataType(std::string_view dataType);

// The file list's pattern for a DataType: the format's, or for ASCII "*."
// and the extension choice in DataType's last three characters.
std::string FilePatternOf(const DataFormat& format, std::string_view dataType);

}  // namespace tide
