// Which reader loads the current security: prefix tests on DataType.
#pragma once

#include "state/app_state.h"

namespace tide {

// The file list performs tests 1 to 5 (the file-based types), the master list
// tests 6 and 7, a portfolio entry all seven.
enum class ReaderTests { FileList, MasterList, All };

// Calls every reader whose test matches DataType, in the table's order (the
// tests are separate, not an else-chain). With unpackNumbers (a portfolio
// entry), the numbers packed in DataType are unpacked before the CSI and the
// CompuTrac/MetaStock readers. Ends by bringing the bar bounds inside the store.
void CallMatchingReaders(AppState& app, Ui& ui, ReaderTests tests, bool unpackNumbers);

}  // namespace tide
