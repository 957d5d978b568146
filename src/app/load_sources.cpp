// Loading the SOURCEs of a command line.
#include "app/load_sources.h"

#include <ostream>

#include "app/analysis_run.h"

namespace tide {

int LoadSources(AppState& app, Ui& ui, const SourceType* forcedType, const std::vector<std::string>& sources,
                std::ostream& err, const std::function<void()>& afterEach) {
  int status = 0;
  for (const std::string& source : sources) {
    const SourceType& type = forcedType != nullptr ? *forcedType : GuessSourceType(source);
    std::string error;
    if (!SelectSource(app, ui, type, source, error)) {
      err << "tide98: " << source << ": " << error << '\n';
      status = 1;
      continue;
    }
    if (type.list == SourceList::MasterList) {
      RunFromMasterList(app, ui);
    } else {
      RunFromFileList(app, ui);
    }
    // What the desktop program shows in its status line.
    if (!app.shell.StatusNote.empty()) err << app.shell.StatusNote << '\n';
    if (afterEach) afterEach();
  }
  return status;
}

}  // namespace tide
