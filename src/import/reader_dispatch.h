// Which reader loads the current security, and what the shell is told of it.
#pragma once

#include <string_view>

#include "import/data_formats.h"
#include "import/read_outcome.h"
#include "state/app_state.h"

namespace tide {

// The file list performs the tests of the file-based types, the master list
// those of the master-file types, a portfolio entry all of them.
enum class ReaderTests { FileList, MasterList, All };

// The line of text under the chart area, where the window shows the note the
// last load left.
class StatusLineView {
 public:
  virtual ~StatusLineView() = default;
  virtual void ShowStatus(std::string_view note) = 0;
};

// Reads the current security's data file (SecurityName in DataPath, or for a
// master-file type the data file its number names, whatever the case of the
// name on disk) with the format's reader, as much of it as the reader reads.
// The message box (after a beep when asked), the arrow pointer, StatusNote
// and a name the file gives its security follow from the outcome.
ReadOutcome ReadDataFile(AppState& app, Ui& ui, const DataFormat& format);

// Reads the current security with the reader of DataType's format when the
// tests include it. With unpackNumbers (a portfolio entry), the numbers packed
// in DataType are unpacked first. Clears StatusNote first, for the reader to
// leave its note in, and shows the note in the status line. Ends by bringing
// the bar bounds inside the store.
// What the read came to: not read, with a message, when no reader reads the
// type, the reader read no bar, or a price it left is not finite.
ReadOutcome CallMatchingReaders(AppState& app, Ui& ui, StatusLineView& status, ReaderTests tests, bool unpackNumbers);

// CallMatchingReaders for a security that is to be shown. When a bar of it was
// read, it is the security shown and the current one. When none could be, the
// store goes back to what it was and the shell's security to the one shown
// (`before` while none has been), so that nothing shows bars or a name that
// were not read.
ReadOutcome ReadSecurity(AppState& app, Ui& ui, StatusLineView& status, ReaderTests tests, bool unpackNumbers,
                         const SecurityLocation& before);

}  // namespace tide
