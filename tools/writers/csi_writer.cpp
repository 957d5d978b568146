// CSI files from a table of bars.
#include "writers/csi_writer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/file_bytes.h"
#include "writers/mbf_bytes.h"

namespace tide {
namespace {

constexpr std::size_t kQMasterRecordLength = 64;
constexpr std::size_t kCsiRecordLength = 32;

// Text at positions counted from 1.
void PutText(std::string& record, std::size_t position, const std::string& text) {
  // Overwrites text.size() characters in place, so the record keeps its length as long as the text
  // fits.
  record.replace(position - 1, text.size(), text);
}

void PutUInt16(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

}  // namespace

std::string QMasterFileBytes(const std::vector<QMasterRecord>& records, bool endMark) {
  std::string bytes;
  for (const QMasterRecord& r : records) {
    // A space-filled record: name at positions 5 to 24, contract at 26 to 29, price code at 30 to
    // 31, "C" at 39 and the listed flag at 52.
    std::string record(kQMasterRecordLength, ' ');
    std::string name = r.name.substr(0, 20);
    name.resize(20, ' ');
    PutText(record, 5, name);
    std::string contract = r.contract.substr(0, 4);
    contract.resize(4, ' ');
    PutText(record, 26, contract);
    char code[8];
    // "%2d" right-aligns one digit ("2" becomes " 2"); a code of three characters such as -10 is
    // cut to its first two by the substr below.
    std::snprintf(code, sizeof code, "%2d", r.priceCode);
    PutText(record, 30, std::string(code).substr(0, 2));
    if (r.commodity) PutText(record, 39, "C");
    PutText(record, 52, r.listed ? "1" : "0");
    bytes += record;
  }
  if (endMark) {
    std::string record(kQMasterRecordLength, ' ');
    PutText(record, 5, "99999");
    bytes += record;
  }
  return bytes;
}

long CsiRawPrice(double price, int priceCode) {
  // Decimal codes scale and round, e.g. 12.34 with code 2 gives 1234.
  if (priceCode >= 0) return std::lround(price * std::pow(10.0, priceCode));
  const long digitScale = priceCode == -1 ? 10 : 100;
  // The fraction's denominator is 2^(2 - code): 8 for code -1, 16 for -2, 32 for -3. For 12.375
  // with code -1, whole is 12 and the numerator is 3, giving 12 * 10 + 3 = 123.
  const double denominator = std::pow(2.0, 2 - priceCode);
  long whole = static_cast<long>(std::floor(price));
  long numerator = std::lround((price - whole) * denominator);
  // Rounding can reach the denominator, e.g. 12.99 with code -1 gives 7.92, rounded to 8; the bar
  // then becomes 13 with numerator 0, i.e. 130.
  if (numerator >= denominator) {
    ++whole;
    numerator = 0;
  }
  return whole * digitScale + numerator;
}

CsiRawBar CsiBarFromRaw(double date, long open, long high, long low, long close) {
  CsiRawBar bar;
  bar.date = date;
  std::uint16_t* fields[] = {&bar.open, &bar.high, &bar.low, &bar.close};
  const long raws[] = {open, high, low, close};
  for (int p = 0; p < 4; ++p) {
    *fields[p] = static_cast<std::uint16_t>(raws[p] & 0xFFFF);
    const unsigned pair = static_cast<unsigned>((raws[p] >> 16) & 3);
    // Bits 16 and 17 of each price go into highBits, open in bits 7-6, high 5-4, low 3-2, close
    // 1-0; a raw 70000 stores 4464 in its field and 1 as its pair.
    bar.highBits = static_cast<std::uint8_t>(bar.highBits | pair << (6 - 2 * p));
  }
  return bar;
}

std::string CsiFileBytes(const std::vector<CsiRawBar>& bars, std::optional<double> lastRecord) {
  // Header record of 32 zero bytes with only the MBF last-record number at offset 4.
  std::string bytes(kCsiRecordLength, '\0');
  bytes.replace(4, 4, SingleToMbf(lastRecord.value_or(static_cast<double>(bars.size()) + 1)));
  for (const CsiRawBar& bar : bars) {
    std::string record(kCsiRecordLength, '\0');
    // Record layout: MBF date at bytes 0-3, open, high, low and close as 16-bit little-endian at 6
    // to 13, highBits at byte 30, the rest zero.
    record.replace(0, 4, SingleToMbf(bar.date));
    PutUInt16(record, 6, bar.open);
    PutUInt16(record, 8, bar.high);
    PutUInt16(record, 10, bar.low);
    PutUInt16(record, 12, bar.close);
    record[30] = static_cast<char>(bar.highBits);
    bytes += record;
  }
  return bytes;
}

std::string CsiFileBytes(const SampleBars& bars, int priceCode) {
  std::vector<CsiRawBar> raw;
  for (const SampleBar& b : bars)
    raw.push_back(CsiBarFromRaw(static_cast<double>(b.date), CsiRawPrice(b.open, priceCode), CsiRawPrice(b.high, priceCode),
                                CsiRawPrice(b.low, priceCode), CsiRawPrice(b.close, priceCode)));
  return CsiFileBytes(raw);
}

bool WriteCsiDirectory(const std::string& dir, const std::vector<CsiSecurity>& securities) {
  std::error_code error;
  // A failed create is not reported here; it shows up as a failed write below.
  std::filesystem::create_directories(dir, error);
  std::vector<QMasterRecord> records;
  for (std::size_t k = 0; k < securities.size(); ++k) {
    const CsiSecurity& security = securities[k];
    records.push_back({security.name, "", security.priceCode, false, true});
    char name[32];
    // File numbers follow list order from 1, modulo 1000, in three digits: the first security is
    // F001.DTA.
    std::snprintf(name, sizeof name, "/F%03d.DTA", static_cast<int>((k + 1) % 1000));
    if (!WriteFileAtomically(dir + name, CsiFileBytes(security.bars, security.priceCode))) return false;
  }
  // QMaster is written only after every data file succeeded; any failed data file returns false
  // before it.
  return WriteFileAtomically(dir + "/QMaster", QMasterFileBytes(records));
}

}  // namespace tide
