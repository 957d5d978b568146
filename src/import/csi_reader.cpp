// F<nnn>.DTA: a 32-byte header record with the last record number (MBF) at
// offset 4, then 32-byte bar records.
#include "import/csi_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/rounding.h"
#include "import/csi_price_format.h"
#include "import/data_file_problem.h"
#include "import/mbf.h"
#include "import/reader_contract.h"
#include "import/record_view.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

constexpr int kCsiRecordLength = 32;
constexpr int kFirstCsiBar = 2;
constexpr std::size_t kLastRecordOffset = 4;
constexpr std::size_t kDateOffset = 0;
constexpr std::size_t kPriceOffsets[] = {6, 8, 10, 12};  // open, high, low, close
constexpr std::size_t kHighBitsOffset = 30;

using HighBits = std::array<std::uint8_t, kSlots>;

// Open, high, low, close: the order of the fields and of the high-bit pairs.
std::array<Single*, 4> PriceSeries(AnalysisStore& s) { return {s.BarOpen, s.BarHigh, s.BarLow, s.BarClose}; }

// Step 3: the date and the four prices as signed 16-bit numbers, the high-bits
// byte kept aside. The file holds every record up to LastBar whole.
void LoadRawBars(std::string_view file, AnalysisStore& s, HighBits& highBits) {
  const std::array<Single*, 4> series = PriceSeries(s);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    const std::string_view record = *RecordAt(file, i, kCsiRecordLength);
    s.BarDate[i] = MbfToSingle(record.data() + kDateOffset);
    for (std::size_t p = 0; p < 4; ++p) series[p][i] = Int16At(record, kPriceOffsets[p]);
    highBits[static_cast<std::size_t>(i)] = ByteAt(record, kHighBitsOffset);
  }
}

// Step 4, over bars 1..LastBar in order: a negative field is unsigned, a 0
// takes the same price of the bar before (already corrected), then the bar's
// two high bits for this price add 131072 and 65536. Bits 7-6 belong to the
// open, 5-4 to the high, 3-2 to the low, 1-0 to the close.
void CorrectRawBars(AnalysisStore& s, const HighBits& highBits) {
  const std::array<Single*, 4> series = PriceSeries(s);
  const int last = std::min<int>(s.LastBar, kMaxBar);
  for (int i = 1; i <= last; ++i) {
    const unsigned bits = highBits[static_cast<std::size_t>(i)];
    for (std::size_t p = 0; p < 4; ++p) {
      double value = series[p][i];
      if (value < 0) value += 65536;
      if (value == 0) value = series[p][i - 1];
      const unsigned pair = (bits >> (6 - 2 * static_cast<unsigned>(p))) & 3u;
      value += (pair & 2u ? 131072 : 0) + (pair & 1u ? 65536 : 0);
      series[p][i] = static_cast<Single>(value);
    }
  }
}

// Step 5: the price-format code, bars 1..LastBar.
void ApplyPriceFormat(AnalysisStore& s, double priceCode) {
  const std::array<Single*, 4> series = PriceSeries(s);
  const int last = std::min<int>(s.LastBar, kMaxBar);
  for (int i = 1; i <= last; ++i)
    for (Single* prices : series) prices[i] = static_cast<Single>(CsiPrice(prices[i], priceCode));
}

DataFileResult LoadCsiBars(std::string_view file, const LoadRequest& request, AnalysisStore& s) {
  const std::optional<std::string_view> header = RecordAt(file, 1, kCsiRecordLength);
  if (!header) return {DataFileProblem::NoBars};
  const long claimed = SaturateToInteger(CInt(MbfToSingle(header->data() + kLastRecordOffset)));
  // The header may name records the file does not hold: the bars end at the
  // last whole one, and every bar loaded gets the whole treatment below.
  const RecordSpan span = SpanOfRecords(claimed, static_cast<long>(file.size() / kCsiRecordLength), false);
  if (span.lastBar < kFirstCsiBar) return {DataFileProblem::NoBars};
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, request.fastLoad, kFirstCsiBar);
  // Bars that no record of this file reaches add no high bits.
  HighBits highBits{};
  LoadRawBars(file, s, highBits);
  CorrectRawBars(s, highBits);
  ApplyPriceFormat(s, request.csiPriceCode);
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

// A file that cannot be read is one the directory does not offer: the
// warning of a missing file, with the cause on its second line.
ReadOutcome CsiOutcome(const LoadRequest& request, const DataFileResult& result) {
  ReadOutcome outcome = DataFileOutcome(kCsiFileKind, result, request.path);
  if (result.problem != DataFileProblem::CannotOpen) return outcome;
  return Told(std::move(outcome), kCsiWarningTitle,
              CsiMissingText(request.folder, request.dataFileNumber) + "\n" + outcome.message);
}

}  // namespace

std::string CsiFileName(int fileNumber) {
  const std::string digits = "000" + std::to_string(fileNumber);
  return "F" + digits.substr(digits.size() - 3) + ".DTA";
}

std::string CsiMissingText(const std::string& folder, int fileNumber) {
  // Always one separator before the F, even after a folder that ends in one.
  return "Could not find " + folder + "/" + CsiFileName(fileNumber) + " in the selected directory.";
}

const HeadLimit kCsiHead = {RecordFileBytes(0, kCsiRecordLength)};

ReadOutcome ReadCsiBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  return CsiOutcome(request, file.readable ? LoadCsiBars(file.bytes, request, s) : CannotOpen(file.failure));
}

}  // namespace tide
