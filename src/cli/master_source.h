// Command-line sources of the master-file types: DIR:K is entry K (from 1) of
// the master list of directory DIR, selected as a click on line K would.
#pragma once

#include <string>

#include "import/data_formats.h"
#include "state/app_state.h"

namespace tide {

// Splits DIR:K at its last colon; false unless K is a decimal number.
bool SplitMasterSource(const std::string& source, std::string& dir, long& k);

// The --type name a DIR:K source has without --type, or nullptr when source is
// not of that form (or is itself an existing file): "metastock" when DIR holds
// a "Master" (CompuTrac and MetaStock share the format and the reader), "csi"
// when it holds a "QMaster" only, and "metastock" when it holds neither, so
// that the MASTER warning names what is missing.
const char* GuessMasterSourceType(const std::string& source);

// Points the shell at DIR:K: DataType, DataPath := DIR, the master list read
// from the format's master file in DIR, then line K selected. False, with the reason in error, when the source is not DIR:K, the
// master file cannot be read (its reader has shown its message) or the list
// has no line K.
bool SelectMasterSource(AppState& app, Ui& ui, const DataFormat& format, const std::string& source, std::string& error);

}  // namespace tide
