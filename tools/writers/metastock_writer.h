// Writes bars as a CompuTrac/MetaStock directory: "Master" and F<n>.DAT files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "writers/sample_bar.h"

namespace tide {

struct MasterRecord {
  int fileNumber = 1;     // its data file is F<fileNumber>.DAT (one byte)
  int recordLength = 28;  // bytes per data record
  int fieldCount = 7;
  std::string name;       // up to 16 characters, padded with blanks
};

// A header record with the count of entries in byte 0, then one 53-byte
// record per entry.
std::string MasterFileBytes(const std::vector<MasterRecord>& records);

// The bars as the records of an F<n>.DAT of recordLength bytes (20: date,
// high, low, close, volume; 24: date, open, high, low, close, volume; 28: the
// same and open interest), every field an MBF single. The header's last record
// number is lastRecord when given, else bars.size() + 1.
std::string ComputracFileBytes(const SampleBars& bars, int recordLength, std::optional<int> lastRecord = std::nullopt);

struct MetaStockSecurity {
  std::string name;
  SampleBars bars;
  int recordLength = 28;
};

// Creates dir when needed and writes "Master" listing the securities in order
// and the data file F<k>.DAT of the k-th security (from 1). False when a file
// cannot be written.
bool WriteMetaStockDirectory(const std::string& dir, const std::vector<MetaStockSecurity>& securities);

}  // namespace tide
