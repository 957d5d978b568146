// What stops an Ensign, FutureSource, Technical Tools or Worden TC2000 load,
// and the message box that tells the user.
#pragma once

#include <string>

#include "state/ui.h"

namespace tide {

enum class DataFileProblem {
  None,
  CannotOpen,        // missing, unreadable, or not a regular file
  ShortHeader,       // the file ends inside its header
  TruncatedRecord,   // a bar's record is cut short by the end of the file
  TooManyBars,       // a bar index above the store's 5000 would be needed
  UnknownPriceCode,  // Technical Tools: a price format code not in the table
  BadFieldCount,     // Worden TC2000: fewer than the 6 fields a daily record holds
};

struct DataFileResult {
  DataFileProblem problem = DataFileProblem::None;
  long detail = 0;  // the price code or the field count the message names
};

// One of the four formats as its messages name it.
struct DataFileKind {
  const char* title;  // "Ensign File Warning", ...
  const char* name;   // "an Ensign data file", ...
};

extern const DataFileKind kEnsignFileKind;
extern const DataFileKind kFutureSourceFileKind;
extern const DataFileKind kTechToolsFileKind;
extern const DataFileKind kWordenFileKind;

// The text of the message box for a problem with the file at path.
std::string DataFileProblemText(const DataFileKind& kind, const DataFileResult& result, const std::string& path);

// Shows the message box (OK button) for a problem and sets the pointer back
// to the arrow; does nothing when there was none.
void ReportDataFileProblem(Ui& ui, const DataFileKind& kind, const DataFileResult& result, const std::string& path);

}  // namespace tide
