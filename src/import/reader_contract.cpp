// The steps every reader shares.
#include "import/reader_contract.h"

#include <algorithm>

namespace tide {

std::string JoinedPath(const std::string& folder, const std::string& fileName) {
  if (folder.empty()) return fileName;
  if (folder.back() == '/' || folder.back() == '\\') return folder + fileName;
  return folder + "/" + fileName;
}

std::string DataFilePath(ShellState& shell, const std::string& fileName) {
  const std::size_t end = shell.DataPath.find_last_not_of(' ');
  shell.DataPath.erase(end == std::string::npos ? 0 : end + 1);
  return JoinedPath(shell.DataPath, fileName);
}

void ApplyFastLoad(AnalysisStore& s, bool fastLoad, int firstDataBar) {
  int first = firstDataBar;
  if (fastLoad) first = std::max(s.LastBar - 150, firstDataBar);
  s.FirstBar = static_cast<Integer>(first);
}

void SubstituteOpen(AnalysisStore& s, int bar) {
  if (s.BarOpen[bar] == 0)
    s.BarOpen[bar] = static_cast<Single>((static_cast<double>(s.BarHigh[bar]) + s.BarLow[bar]) / 2);
}

void RescaleSmallPrices(AnalysisStore& s, int start) {
  if (s.LastBar < 0 || s.LastBar > kMaxBar || !(s.BarHigh[s.LastBar] < 10)) return;
  for (int bar = std::max(start, 0); bar <= s.LastBar; ++bar) {
    s.BarOpen[bar] = static_cast<Single>(s.BarOpen[bar] * 100.0);
    s.BarHigh[bar] = static_cast<Single>(s.BarHigh[bar] * 100.0);
    s.BarLow[bar] = static_cast<Single>(s.BarLow[bar] * 100.0);
    s.BarClose[bar] = static_cast<Single>(s.BarClose[bar] * 100.0);
  }
}

void SetViewBounds(AnalysisStore& s) {
  s.LastDataBar = s.LastBar;
  s.ViewEndBar = s.LastBar;
}

}  // namespace tide
