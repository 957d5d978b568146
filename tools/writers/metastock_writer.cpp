// CompuTrac/MetaStock files from a table of bars.
#include "writers/metastock_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/file_bytes.h"
#include "writers/mbf_bytes.h"

namespace tide {
namespace {

constexpr std::size_t kMasterRecordLength = 53;

void PutInt16(std::string& bytes, std::size_t offset, int value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Matches the fields ComputracFileBytes writes: 20 bytes hold date, high, low, close, volume (5);
// 24 add open (6); any other length counts 7.
int FieldCountFor(int recordLength) { return recordLength == 20 ? 5 : recordLength == 24 ? 6 : 7; }

}  // namespace

std::string MasterFileBytes(const std::vector<MasterRecord>& records) {
  // The header is a record of the same 53 bytes: the entry count's low byte at offset 0 and the
  // highest file number at offsets 2-3.
  std::string bytes(kMasterRecordLength, '\0');
  bytes[0] = static_cast<char>(records.size() & 0xFF);
  int highest = 0;
  for (const MasterRecord& r : records) highest = std::max(highest, r.fileNumber);
  PutInt16(bytes, 2, highest);
  for (const MasterRecord& r : records) {
    std::string record(kMasterRecordLength, '\0');
    // Entry layout: file number at byte 0, type at 1, record length at 3, field count at 4,
    // space-padded 16-character name at 7 to 22, time frame at 32.
    record[0] = static_cast<char>(r.fileNumber & 0xFF);
    record[1] = 0x65;  // the file type every real master record carries
    record[3] = static_cast<char>(r.recordLength & 0xFF);
    record[4] = static_cast<char>(r.fieldCount & 0xFF);
    std::string name = r.name.substr(0, 16);
    name.resize(16, ' ');
    record.replace(7, 16, name);
    record[32] = 'D';  // daily time frame
    bytes += record;
  }
  return bytes;
}

std::string ComputracFileBytes(const SampleBars& bars, int recordLength, std::optional<int> lastRecord) {
  const std::size_t length = static_cast<std::size_t>(recordLength);
  std::string header(length, '\0');
  // Header bytes 0-1 hold bars + 1, bytes 2-3 the last record number (bars + 1 unless lastRecord
  // is given); the rest is zero up to one record length.
  PutInt16(header, 0, static_cast<int>(bars.size()) + 1);
  PutInt16(header, 2, lastRecord.value_or(static_cast<int>(bars.size()) + 1));
  std::string bytes = header;
  for (const SampleBar& bar : bars) {
    std::vector<double> fields = {static_cast<double>(bar.date)};
    if (recordLength != 20) fields.push_back(bar.open);
    for (double v : {bar.high, bar.low, bar.close, bar.volume}) fields.push_back(v);
    if (recordLength == 28) fields.push_back(0);  // open interest
    std::string record;
    for (double v : fields) record += SingleToMbf(v);
    // Each field is 4 MBF bytes, so 20, 24 and 28 take exactly 5, 6 and 7 fields; other lengths
    // are padded with zeros or cut.
    record.resize(length, '\0');
    bytes += record;
  }
  return bytes;
}

bool WriteMetaStockDirectory(const std::string& dir, const std::vector<MetaStockSecurity>& securities) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::vector<MasterRecord> records;
  for (std::size_t k = 0; k < securities.size(); ++k) {
    const MetaStockSecurity& security = securities[k];
    // File numbers follow list order from 1, so the first security is F1.DAT.
    const int fileNumber = static_cast<int>(k) + 1;
    records.push_back({fileNumber, security.recordLength, FieldCountFor(security.recordLength), security.name});
    const std::string path = dir + "/F" + std::to_string(fileNumber) + ".DAT";
    if (!WriteFileAtomically(path, ComputracFileBytes(security.bars, security.recordLength))) return false;
  }
  // Master is written last, after every data file was written; a failed data file returns false
  // before it.
  return WriteFileAtomically(dir + "/Master", MasterFileBytes(records));
}

}  // namespace tide
