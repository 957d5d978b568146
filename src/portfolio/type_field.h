// The 15-character type field of a portfolio entry, with the numbers that
// locate a master-file security packed into it.
#pragma once

#include <string>

#include "state/app_state.h"

namespace tide {

// The last three characters of three blanks followed by the text: " 24" stays,
// " 7" becomes "  7", " 100" becomes "100".
std::string PackedField(const std::string& numberText);

// Whether the type's securities come from a master list (CompuTrac,
// MetaStock, CSI), so that its entries pack the numbers that locate them.
bool IsMasterFileType(const std::string& dataType);

// CompuTrac and MetaStock: the type name, RecordLength and DataFileNumber.
// CSI: "CSI", CsiPriceCode, six blanks and DataFileNumber. Any other type:
// DataType as it stands.
std::string TypeField(const SecurityLocation& security);
inline std::string TypeField(const ShellState& shell) { return TypeField(LocationOf(shell)); }

// The whole entry for a security: type field, DataPath, "***" and SecurityName.
std::string PortfolioEntryFor(const SecurityLocation& security);
inline std::string PortfolioEntryFor(const ShellState& shell) { return PortfolioEntryFor(LocationOf(shell)); }

}  // namespace tide
