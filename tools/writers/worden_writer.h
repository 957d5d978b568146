// Writes bars as a Worden TC2000 daily file (*.NDX).
#pragma once

#include <cstdint>
#include <string>

#include "writers/sample_bar.h"

namespace tide {

// A 48-byte header (the name blank-padded or cut to 22 characters at offset 0,
// the field-count byte at offset 26, zeros elsewhere), then one record per bar
// of MBF fields: date, high, low, close, volume, open. The field-count byte 77
// ("M") or 6 means 6 fields per record; another count X (the byte, or the byte
// - 71 from 71 on) zero-pads each record to 4X bytes, or cuts it there.
std::string WordenFileBytes(const SampleBars& bars, const std::string& name, std::uint8_t fieldCountByte = 77);

}  // namespace tide
