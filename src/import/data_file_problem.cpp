// The messages of the Ensign, FutureSource, Technical Tools and Worden TC2000
// readers, in the manner of the other readers' warnings.
#include "import/data_file_problem.h"

#include "engine/analysis_store.h"

namespace tide {

const DataFileKind kEnsignFileKind = {"Ensign File Warning", "an Ensign data file"};
const DataFileKind kFutureSourceFileKind = {"FutureSource File Warning", "a FutureSource data file"};
const DataFileKind kTechToolsFileKind = {"Technical Tools File Warning", "a Technical Tools data file"};
const DataFileKind kWordenFileKind = {"Worden TC2000 File Warning", "a Worden TC2000 data file"};

std::string DataFileProblemText(const DataFileKind& kind, const DataFileResult& result, const std::string& path) {
  const std::string detail = std::to_string(result.detail);
  switch (result.problem) {
    case DataFileProblem::None: return "";
    case DataFileProblem::CannotOpen: return "Could not find " + path + " in the selected directory.";
    case DataFileProblem::ShortHeader: return path + " is too short to be " + kind.name + ".";
    case DataFileProblem::TruncatedRecord:
      return "The last record of " + path + " is incomplete.  The bars before it were loaded.";
    case DataFileProblem::TooManyBars:
      return path + " holds more bars than can be loaded (at most " + std::to_string(kMaxBar) +
             ").  Loading stopped at bar " + std::to_string(kMaxBar) + ".";
    case DataFileProblem::UnknownPriceCode:
      return path + " uses the price format code " + detail +
             ", which is not a Technical Tools price format.  No bars were loaded.";
    case DataFileProblem::BadFieldCount:
      return path + " has " + detail + " fields per record; a daily file needs at least 6.  No bars were loaded.";
  }
  return "";
}

void ReportDataFileProblem(Ui& ui, const DataFileKind& kind, const DataFileResult& result, const std::string& path) {
  if (result.problem == DataFileProblem::None) return;
  ui.ShowMessage(DataFileProblemText(kind, result, path), kind.title);
  ui.SetCursor(Cursor::Arrow);
}

}  // namespace tide
