// The comma-separated export of the analysed bars.
#pragma once

#include <string>

#include "state/ui.h"
#include "engine/analysis_store.h"

namespace tide {

constexpr const char* kExportTitle = "TIDE98";
constexpr const char* kExportWarningTitle = "Export File Warning";

// The default answer: TIDEDATA.TXT in the user's home folder, this platform's
// counterpart of the root of drive C.
std::string DefaultExportName();

// Asks for the export file's name; the empty text on Cancel.
std::string ChooseExportFile(Ui& ui);

// The file's text: the header and one line per bar FirstBar..LastBar, each
// number in the standard text followed by a blank, lines ended by CR LF.
std::string ExportText(const AnalysisStore& s);

// Writes ExportText to fileName as a whole (WriteOutputFile). A file that
// cannot be written is reported in a message box with the system's reason,
// the file of that name is left as it was, and the result is false.
bool ExportSeries(const AnalysisStore& s, const std::string& fileName, Ui& ui);

// The text of the message for a file that cannot be written: the export's
// warning, then the file and the cause on a second line.
std::string ExportFailureText(const std::string& fileName, const std::string& cause);

}  // namespace tide
