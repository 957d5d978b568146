// Command-line sources and their data types.
#include "app/data_source.h"

#include <algorithm>
#include <cctype>

#include "app/master_source.h"
#include "import/dated_csv_reader.h"
#include "import/dated_csv_text.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Extension(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return UpperCase(fileName.substr(dot + 1));
}

// The ASCII extension choice kept in the last three characters of DataType:
// the file's own extension when it is one of the choices, else all files.
std::string AsciiExtensionChoice(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  for (const char* choice : {"ASC", "CSV", "DAY", "DOC", "PRN", "TXT"})
    if (extension == choice) return extension;
  return "*  ";
}

// Points the shell at a data file as a click in the file list would.
void SelectFile(ShellState& shell, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  shell.DataPath = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  shell.SecurityName = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Only the header is read (the first line, or the second after a
// spreadsheet's "sep=X" line), and no more of it than the reader would read.
bool IsDatedCsvFile(const std::string& path) {
  if (Extension(path) != "CSV") return false;
  const std::optional<FileHead> head = ReadFileHead(path, kMostDatedCsvBytes, CsvHeaderEnd());
  return head && NamesDateColumn(head->bytes);
}

// DIR:K by the master file found in DIR; the file-list formats by the
// extension their file list offers (in any case), a .csv file by its header;
// anything else is ASCII.
const DataFormat& GuessSourceFormat(const std::string& source) {
  if (const char* master = GuessMasterSourceType(source)) return *FormatNamed(master);
  if (IsDatedCsvFile(source)) return *FormatNamed("csv");
  const std::string extension = Extension(source);
  for (const DataFormat& format : DataFormats())
    if (!format.extension.empty() && extension == format.extension) return format;
  return *FormatNamed("ascii");
}

bool SelectSource(AppState& app, Ui& ui, const DataFormat& format, const std::string& source, std::string& error) {
  if (format.master != MasterFile::None) {
    if (!SelectMasterSource(app, ui, format, source, error)) return false;
  } else {
    SelectFile(app.shell, source);
    app.shell.DataType = DataTypeOf(format, AsciiExtensionChoice(source));
  }
  // As a click in its list would: the source is the current security.
  app.shell.Current = LocationOf(app.shell);
  return true;
}

}  // namespace tide
