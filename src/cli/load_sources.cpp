// Loading the command line's SOURCEs.
#include "cli/load_sources.h"

#include <ostream>

#include "shell/analysis_run.h"
#include "cli/console_ui.h"
#include "cli/data_source.h"

namespace tide {

std::vector<Option> SourceOptionsOf(SourceOptions& options) {
  return {{"--fast", false, [&options](const std::string&) { return options.fast = true; }},
          {"--type", true, [&options](const std::string& value) {
             options.type = value;
             return true;
           }}};
}

int LoadSources(AppState& app, Ui& ui, const SourceOptions& options, std::ostream& err,
                const std::function<void(const SourceLoad&)>& loaded) {
  const DataFormat* forcedType = options.type.empty() ? nullptr : FormatNamed(options.type);
  if (!options.type.empty() && forcedType == nullptr) {
    err << "tide98: unknown data type '" << options.type << "' (known: " << FormatNames() << ")\n";
    return 2;
  }
  app.settings.FastLoad = options.fast ? 1 : 0;
  app.settings.SaveToFile = 0;  // a command exports on its own, after the loads
  int status = 0;
  for (const std::string& source : options.sources) {
    const DataFormat& type = forcedType != nullptr ? *forcedType : GuessSourceFormat(source);
    std::string error;
    if (!SelectSource(app, ui, type, source, error)) {
      err << "tide98: " << source << ": " << error << '\n';
      status = 1;
      continue;
    }
    // The name the list shows, before a failed read puts the last one back.
    SourceLoad load;
    load.name = app.shell.SecurityName;
    NoFilePanel files;
    NoStatusLine statusLine;
    if (type.master != MasterFile::None) {
      RunFromMasterList(app, ui, files, statusLine);
    } else {
      RunFromFileList(app, ui, files, statusLine);
    }
    load.read = app.shell.LastRunRead;
    load.cause = app.shell.LastRunCause;
    if (!load.read) status = 1;
    // What the desktop program shows in its status line.
    if (!app.shell.StatusNote.empty()) err << app.shell.StatusNote << '\n';
    if (loaded) loaded(load);
  }
  return status;
}

}  // namespace tide
