// The price fields of a Dated CSV file: the number forms portals and
// spreadsheets write, the marks of a day without prices, and what is refused.
#include "import/dated_csv_price.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tide {
namespace {

TEST(ReadCsvPrice, NumbersMarksAndRefusals) {
  using enum CsvPriceKind;
  const float kLargest = std::numeric_limits<float>::max();
  const struct {
    const char* text;
    bool quoted;
    char separator;
    CsvPriceKind kind;
    float value;
  } cases[] = {
      {"105.25", false, ',', Price, 105.25f},
      {"+100", false, ',', Price, 100},
      {"-5", false, ',', Price, -5},
      {".5", false, ',', Price, 0.5f},
      {"1.1E2", false, ',', Price, 110},
      {"9d1", false, ',', Price, 90},
      {"3.4028234E38", false, ',', Price, kLargest},
      // A currency sign before the number, a sign before or after it.
      {"$1234.5", false, ',', Price, 1234.5f},
      {"-$1.5", false, ',', Price, -1.5f},
      {"$-1.5", false, ',', Price, -1.5f},
      {"\xE2\x82\xAC 12", false, ',', Price, 12},  // the euro in UTF-8, a blank after it
      {"\x80" "12", false, ',', Price, 12},          // and in Windows-1252
      {"\xC2\xA3" "7", false, ',', Price, 7},
      {"\xA5" "700", false, ',', Price, 700},
      // Thousands in threes, only in quotes: the separator could split them otherwise.
      {"1,234.50", true, ',', Price, 1234.5f},
      {"$12,345,678", true, ',', Price, 12345678},
      {"1,234.50", false, '\t', NotNumber, 0},
      {"1,23.5", true, ',', NotNumber, 0},
      {"1,2345", true, ',', NotNumber, 0},
      {"1234,567.5", true, ',', NotNumber, 0},
      {"1,234.", true, ',', NotNumber, 0},
      {"1,234.5E2", true, ',', NotNumber, 0},
      // With semicolons the decimal point may be a comma, and points group.
      {"105,75", false, ';', Price, 105.75f},
      {"105.75", false, ';', Price, 105.75f},
      {"1.234,5", true, ';', Price, 1234.5f},
      {"1.234.567", true, ';', Price, 1234567},
      {"1.234", true, ';', Price, 1.234f},  // a lone mark is the decimal point
      {"1.234,5", false, ';', NotNumber, 0},
      {"1,234.50", true, ';', NotNumber, 0},
      {"105,75", false, ',', NotNumber, 0},
      // No price that day.
      {"", false, ',', Missing, 0},
      {"null", false, ',', Missing, 0},
      {"NULL", true, ',', Missing, 0},
      {"-", false, ',', Missing, 0},
      // Not finite, or beyond a Single.
      {"NaN", false, ',', NotFinite, 0},
      {"-inf", false, ',', NotFinite, 0},
      {"Infinity", false, ',', NotFinite, 0},
      {"$nan", false, ',', NotFinite, 0},
      {"3.5E38", false, ',', TooLarge, 0},
      {"1e308", false, ',', TooLarge, 0},
      {"-1e308", false, ',', TooLarge, 0},
      {"1E999", false, ',', TooLarge, 0},
      // Anything else.
      {"n/a", false, ',', NotNumber, 0},
      {"1.5E-05", false, ',', NotNumber, 0},
      {"12abc", false, ',', NotNumber, 0},
      {"1 234", false, ',', NotNumber, 0},
      {"$", false, ',', NotNumber, 0},
      {"--1", false, ',', NotNumber, 0},
      {"+-1", false, ',', NotNumber, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.quoted ? " quoted" : "") + ", separator " + c.separator);
    const CsvPrice price = ReadCsvPrice(c.text, c.quoted, c.separator);
    EXPECT_EQ(price.kind, c.kind);
    if (c.kind == Price) {
      EXPECT_EQ(price.value, c.value);
    }
  }
}

}  // namespace
}  // namespace tide
