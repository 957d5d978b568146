// Any bytes as a Dated CSV file, read in memory: the header test, the date,
// time and price parsers survive them, the reader keeps its contract, a
// failure (and only a failure) has a message, and the result agrees with
// the store.
#include "fuzz_support.h"
#include "import/calendar_date.h"
#include "import/dated_csv_price.h"
#include "import/dated_csv_reader.h"
#include "import/dated_csv_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AnalysisStore* store = new AnalysisStore();  // one store for all inputs, as in the program
  const std::string_view bytes = Text(data, size);
  NamesDateColumn(bytes);
  CsvHeaderEnd headerEnd;
  for (std::size_t start = 0; start < bytes.size(); start += 7)
    if (const std::optional<std::size_t> end = headerEnd(bytes.substr(start, 7))) Check(*end <= 7);
  const std::string_view firstField = bytes.substr(0, bytes.find_first_of("\r\n,;\t"));
  ReadCalendarDate(firstField);
  TimeOfDay(firstField);
  const CsvPrice price = ReadCsvPrice(firstField, size % 3 == 0, size % 2 ? ';' : ',');
  Check(price.kind != CsvPriceKind::Price || std::isfinite(price.value));

  AnalysisStore& s = *store;
  ClearBars(s);
  const LoadRequest request = FileRequest("SECURITY.csv", size % 2 == 1);
  const StoreFence fence(s);
  const DatedCsvResult result = LoadDatedCsv(InMemory(bytes), request, s);
  const ReadOutcome outcome = DatedCsvOutcome(result, request.path);
  Check((result.problem == DatedCsvProblem::None) == outcome.message.empty());
  Check(DatedCsvCause(result).empty() == (result.problem == DatedCsvProblem::None));
  Check(result.barsLoaded >= 0 && result.barsLoaded <= kMostDatedCsvBars);
  if (result.problem != DatedCsvProblem::MissingColumns)
    Check(s.LastBar == kFirstTextBar - 1 + result.barsLoaded);
  // Every price loaded is finite, NaN and infinities being refused (unless
  // the rescale of small prices took a huge one past the range).
  const bool rescaled = s.LastBar >= kFirstTextBar && s.BarHigh[s.LastBar] < 10;
  if (result.problem != DatedCsvProblem::MissingColumns && !rescaled)
    for (int bar = s.FirstBar; bar <= s.LastBar; ++bar)
      for (const Single* series : {s.BarOpen, s.BarHigh, s.BarLow, s.BarClose}) Check(std::isfinite(series[bar]));
  CheckReaderContract(s, fence, outcome, kFirstTextBar);
  return 0;
}
