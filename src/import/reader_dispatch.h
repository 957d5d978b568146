// Which reader loads the current security: prefix tests on DataType.
#pragma once

#include "import/read_outcome.h"
#include "state/app_state.h"

namespace tide {

// The file list performs the tests of the file-based types (1 to 5 and 8),
// the master list tests 6 and 7, a portfolio entry all eight.
enum class ReaderTests { FileList, MasterList, All };

// Calls every reader whose test matches DataType, in the table's order (the
// tests are separate, not an else-chain). With unpackNumbers (a portfolio
// entry), the numbers packed in DataType are unpacked before the CSI and the
// CompuTrac/MetaStock readers. Clears StatusNote first, for the reader to
// leave its note in, and shows the note in the status line (Control::StatusLine).
// Ends by bringing the bar bounds inside the store. What the read came to: not
// read when no test matched or the reader read no bar.
ReadOutcome CallMatchingReaders(AppState& app, Ui& ui, ReaderTests tests, bool unpackNumbers);

// CallMatchingReaders for a security that is to be shown. When a bar of it was
// read, it is the security shown and the current one. When none could be, the
// store goes back to what it was and the shell's security to the one shown
// (`before` while none has been), so that nothing shows bars or a name that
// were not read.
ReadOutcome ReadSecurity(AppState& app, Ui& ui, ReaderTests tests, bool unpackNumbers,
                         const SecurityLocation& before);

}  // namespace tide
