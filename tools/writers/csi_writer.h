// Writes bars as a CSI directory: "QMaster" and F<nnn>.DTA files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "writers/sample_bar.h"

namespace tide {

struct QMasterRecord {
  std::string name;        // up to 20 characters
  std::string contract;    // 4 characters appended to a commodity's name
  int priceCode = 2;       // written right-aligned in two characters
  bool commodity = false;  // "C" at position 39
  bool listed = true;      // "1" at position 52
};

// One 64-byte record per entry (record k is the security of F<k>.DTA), then a
// record with the end mark "99999" when endMark is set.
std::string QMasterFileBytes(const std::vector<QMasterRecord>& records, bool endMark = true);

// One bar record as stored: the 16-bit price fields and the high-bits byte.
struct CsiRawBar {
  double date = 0;
  std::uint16_t open = 0, high = 0, low = 0, close = 0;
  std::uint8_t highBits = 0;
};

// The raw number of a price under a price code: price x 10^code for a code of
// 0 or more; for a fraction code the whole part followed by the numerator's
// one (code -1) or two digits. A numerator of more digits than that (an odd
// 256th) cannot be written in the format and spills into the whole part.
long CsiRawPrice(double price, int priceCode);

// A bar of raw prices of up to 18 bits, split into fields and high bits.
CsiRawBar CsiBarFromRaw(double date, long open, long high, long low, long close);

// A 32-byte header whose last record number (MBF at offset 4) is lastRecord
// when given, else bars.size() + 1, then one record per bar.
std::string CsiFileBytes(const std::vector<CsiRawBar>& bars, std::optional<double> lastRecord = std::nullopt);
std::string CsiFileBytes(const SampleBars& bars, int priceCode);

struct CsiSecurity {
  std::string name;
  SampleBars bars;
  int priceCode = 2;
};

// Creates dir when needed and writes "QMaster" listing the securities in order
// and the data file F<kkk>.DTA of the k-th security (from 1). False when a file
// cannot be written.
bool WriteCsiDirectory(const std::string& dir, const std::vector<CsiSecurity>& securities);

}  // namespace tide
