// The comma-separated export.
#include "portfolio/export_series.h"

#include <cstdlib>

#include "engine/number_text.h"
#include "io/output_file.h"

namespace tide {
namespace {

constexpr const char* kExportPrompt =
    "Enter full directory, path, and file name where the TIDE98 data will be saved. \n\r\r"
    "You must use a valid pathname.\n\r\r"
    "CANCEL cancels the save command. ";

constexpr const char* kExportHeader = "Date,Open,High,Low,Close,DominantCycle,Phase,LeadSine,Sine,Fast MA,Slow MA";

}  // namespace

std::string DefaultExportName() {
  // An unset or empty HOME falls back to the current folder ".", so the default becomes
  // "./TIDEDATA.TXT"; with HOME set to /home/u it is "/home/u/TIDEDATA.TXT".
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && *home != '\0' ? home : ".") + "/TIDEDATA.TXT";
}

std::string ChooseExportFile(Ui& ui) { return ui.AskText(kExportPrompt, kExportTitle, DefaultExportName()); }

std::string ExportText(const AnalysisStore& s) {
  std::string text = kExportHeader;
  text += "\r\n";
  // The loop also stops at kMaxBar, so a LastBar beyond the store never indexes past its arrays;
  // when FirstBar is above LastBar only the header is written.
  for (int i = s.FirstBar; i <= s.LastBar && i <= kMaxBar; ++i) {
    // int{} picks StandardText's integer form for the dominant cycle.
    const std::string fields[] = {
        StandardText(s.BarDate[i]),  StandardText(s.BarOpen[i]),  StandardText(s.BarHigh[i]),
        StandardText(s.BarLow[i]),   StandardText(s.BarClose[i]), StandardText(int{s.DominantCycle[i]}),
        StandardText(s.Phase[i]),    StandardText(s.LeadSine[i]), StandardText(s.Sine[i]),
        StandardText(s.FastMA[i]),   StandardText(s.SlowMA[i])};
    for (std::size_t k = 0; k < std::size(fields); ++k) {
      if (k > 0) text += ',';
      text += fields[k];
      // Every field, the last one included, gets its trailing blank, so a line reads "a ,b , ...
      // ,k " and then CR LF.
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

std::string ExportFailureText(const std::string& fileName, const std::string& cause) {
  return "The file " + fileName + " could not be written.  You must use a valid pathname.\n" + fileName + ": " + cause;
}

bool ExportSeries(const AnalysisStore& s, const std::string& fileName, Ui& ui) {
  const WriteOutcome written = WriteOutputFile(fileName, ExportText(s));
  // The message is shown before false is returned, so a caller only needs the result to know
  // whether to go on.
  if (!written.ok) ui.ShowMessage(ExportFailureText(fileName, written.reason), kExportWarningTitle);
  return written.ok;
}

}  // namespace tide
