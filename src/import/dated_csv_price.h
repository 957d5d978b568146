// A price field of a Dated CSV file: a number as portals and spreadsheets
// write it, or a mark that the row has no price.
#pragma once

#include <string_view>

#include "engine/analysis_store.h"

namespace tide {

enum class CsvPriceKind {
  Price,      // value holds it
  Missing,    // empty, "null" or "-": what portals write on a day without trading
  NotNumber,  // any other text
  NotFinite,  // NaN or an infinity
  TooLarge,   // a number beyond what a Single holds (1e308)
};

struct CsvPrice {
  CsvPriceKind kind = CsvPriceKind::Missing;
  Single value = 0;
};

// The field's price. A number is an optional sign, an optional currency sign
// ($, €, £, ¥; a sign may also follow it), then digits with at most one
// decimal point, optionally an exponent E or D and its digits. With
// semicolons between the fields the decimal point may also be a comma. A
// quoted field may group its thousands, strictly in threes: "$1,234.50", or
// "1.234,50" with semicolons. The value comes from the ASCII reader's parser,
// so the same digits give the same Single.
CsvPrice ReadCsvPrice(std::string_view text, bool quoted, char separator);

}  // namespace tide
