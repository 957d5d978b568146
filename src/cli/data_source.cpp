// Command-line sources and their data types.
#include "cli/data_source.h"

#include "cli/master_source.h"
#include "import/format_guess.h"

namespace tide {
namespace {

// Points the shell at a data file as a click in the file list would.
void SelectFile(ShellState& shell, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  shell.DataPath = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  shell.SecurityName = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// DIR:K by the master file found in DIR; the file-list formats by the
// extension their file list offers (in any case), a .csv file by its header;
// anything else is ASCII.
const DataFormat& GuessSourceFormat(const std::string& source) {
  if (const char* master = GuessMasterSourceType(source)) return *FormatNamed(master);
  return FormatOfFile(source);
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
