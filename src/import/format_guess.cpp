// Telling a data file's format by its name and its first line.
#include "import/format_guess.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "import/dated_csv_reader.h"
#include "import/dated_csv_text.h"
#include "io/file_bytes.h"

namespace tide {

std::string FileExtension(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder, so "data.v2/prices" has no extension.
  // "prices." gives "", and ".csv" gives "CSV".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = fileName.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension;
}

bool IsDatedCsvFile(const std::string& path) {
  if (FileExtension(path) != "CSV") return false;
  // At most kMostDatedCsvBytes are read, ending where CsvHeaderEnd finds the header's end. A file
  // that cannot be read is not Dated CSV.
  const std::optional<FileHead> head = ReadFileHead(path, kMostDatedCsvBytes, CsvHeaderEnd());
  return head && NamesDateColumn(head->bytes);
}

const DataFormat& FormatOfFile(const std::string& path) {
  if (IsDatedCsvFile(path)) return *FormatNamed("csv");
  const std::string extension = FileExtension(path);
  for (const DataFormat& format : DataFormats())
    if (!format.extension.empty() && extension == format.extension) return format;
  return *FormatNamed("ascii");
}

std::string AsciiExtensionChoice(const std::string& fileName) {
  const std::string extension = FileExtension(fileName);
  for (const char* choice : {"ASC", "CSV", "DAY", "DOC", "PRN", "TXT"})
    if (extension == choice) return extension;
  return "*  ";
}

}  // namespace tide
