// Writes bars as a Worden TC2000 daily file.
#include "writers/worden_writer.h"

#include "writers/mbf_bytes.h"

namespace tide {

std::string WordenFileBytes(const SampleBars& bars, const std::string& name, std::uint8_t fieldCountByte) {
  // The name is cut to 22 characters, padded with blanks to 22, then padded with zeros to 48
  // bytes.
  std::string bytes = name.substr(0, 22);
  bytes.resize(22, ' ');
  bytes.resize(48, '\0');
  bytes[26] = static_cast<char>(fieldCountByte);
  // 77 gives 6 fields and 6 gives 6, while 71 gives 0 and leaves every record empty.
  const std::size_t fields = fieldCountByte < 71 ? fieldCountByte : fieldCountByte - 71u;
  for (const SampleBar& bar : bars) {
    std::string record;
    for (double value : {static_cast<double>(bar.date), bar.high, bar.low, bar.close, bar.volume, bar.open})
      record += SingleToMbf(value);
    // Records longer than 4 × fields bytes are cut, and shorter ones are padded with zeros.
    record.resize(4 * fields, '\0');
    bytes += record;
  }
  return bytes;
}

}  // namespace tide
