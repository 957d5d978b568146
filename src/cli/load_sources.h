// The SOURCEs of a command line loaded one after the other into one store, as
// tide98 analyze loads them.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/option_parser.h"
#include "state/app_state.h"

namespace tide {

struct SourceOptions {
  bool fast = false;                 // --fast: Fast Load
  std::string type;                  // --type; empty: by each source's name
  std::vector<std::string> sources;  // in the order given
};

// --fast and --type, the options of every command that loads SOURCEs.
std::vector<Option> SourceOptionsOf(SourceOptions& options);

// One source as it was loaded: the name the security goes by, and whether any
// bar of it was read (when not, why; the store then holds what it held before).
struct SourceLoad {
  std::string name;
  bool read = true;
  std::string cause;
};

// Selects each source and runs it as a double-click in its list would (read,
// analyse, simulate the trades), with Fast Load as asked and no export. After
// each source that could be selected, loaded() is told how it went; a source
// that cannot be selected gets "tide98: SOURCE: reason" on err and is
// skipped. The status note the desktop would show goes to err. Reader
// messages go to ui. Returns 2 for an unknown --type (nothing loaded), 1 when
// a source was skipped or not read, else 0.
int LoadSources(AppState& app, Ui& ui, const SourceOptions& options, std::ostream& err,
                const std::function<void(const SourceLoad&)>& loaded = {});

}  // namespace tide
