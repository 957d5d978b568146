// The data format a file has by its name, and by its first line where the
// name leaves it open (a .csv file): what the command line assumes without
// --type and what the wizard suggests for a folder.
#pragma once

#include <string>

#include "import/data_formats.h"

namespace tide {

// The extension of a file's name in capitals, without its point; "" for none.
std::string FileExtension(const std::string& fileName);

// A .csv file whose header names a date column: the first line of any other
// .csv file is no header, and the file stays ASCII. Only the header is read
// (the first line, or the second after a spreadsheet's "sep=X" line), and no
// more of it than the reader would read.
bool IsDatedCsvFile(const std::string& path);

// The format of a data file by its extension (in any case), a .csv file by
// its header; anything else is ASCII.
const DataFormat& FormatOfFile(const std::string& path);

// The ASCII extension choice a DataType keeps for the file: the file's own
// extension when it is one of the choices, else all files ("*  ").
std::string AsciiExtensionChoice(const std::string& fileName);

}  // namespace tide
