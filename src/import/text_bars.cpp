// What the ASCII and the Dated CSV readers share.
#include "import/text_bars.h"

#include "import/reader_contract.h"
#include "import/text_number.h"

namespace tide {

Single TextFieldValue(std::string_view field) { return static_cast<Single>(LeadingNumber(field)); }

void FinishTextLoad(AnalysisStore& s) {
  SetViewBounds(s);
  RescaleSmallPrices(s, kFirstTextBar);
}

}  // namespace tide
