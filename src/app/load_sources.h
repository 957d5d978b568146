// The SOURCEs of a command line loaded and analysed one after another into
// one store, as the desktop loads one security after another.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/data_source.h"
#include "state/app_state.h"

namespace tide {

// Selects each source in turn (of forcedType, or by its name when null) and
// runs it from the file list or the master list; the store is never cleared
// between them. After each source that could be selected, also when its reader
// reported a problem through ui, the run's status note (when there is one)
// goes to err and afterEach runs. A source that cannot be
// selected gets "tide98: SOURCE: reason" on err and is skipped. 1 when any
// was skipped, else 0.
int LoadSources(AppState& app, Ui& ui, const SourceType* forcedType, const std::vector<std::string>& sources,
                std::ostream& err, const std::function<void()>& afterEach);

}  // namespace tide
