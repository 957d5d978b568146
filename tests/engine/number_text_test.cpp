// The standard number text and the price text.
#include "engine/number_text.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

// One expected rendering; the name is passed to SCOPED_TRACE so a failing row reports which case
// it was.
struct TextCase {
  const char* name;
  float value;
  const char* text;
};

// The standard text puts a blank where a minus would go and drops the zero before the point. It
// keeps seven significant digits and uses the exponent form outside 1E-5 up to just below 1E7.
// That limit is judged after rounding: 9999999.5 rounds to 1E+07.
const TextCase kSingleCases[] = {
    {"whole value has no point", 971231.0f, " 971231"},
    {"a half has no leading zero", 0.5f, " .5"},
    {"negative", -45.5f, "-45.5"},
    {"seven significant digits", 1234.5678f, " 1234.568"},
    {"zero", 0.0f, " 0"},
    {"minus zero", -0.0f, " 0"},
    {"sine of 180 degrees", 2.65359e-06f, " 2.65359E-06"},
    {"just below 1E-5 switches to exponent", 9.9e-06f, " 9.9E-06"},
    {"1E-5 stays fixed", 1e-05f, " .00001"},
    {"1E7 switches to exponent", 1.5e07f, " 1.5E+07"},
    {"below 1E7 stays fixed", 9999999.0f, " 9999999"},
    {"rounding to 1E7 switches", 9999999.5f, " 1E+07"},
    {"float value shown as its 7-digit rounding", 0.1f, " .1"},
    {"negative fraction", -0.8660237f, "-.8660237"},
    {"large exponent", 3.0e20f, " 3E+20"},
};

TEST(StandardText, SinglesAsPrinted) {
  for (const TextCase& c : kSingleCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StandardText(c.value), c.text);
  }
}

// The integer and double overloads follow the same rules as float.
TEST(StandardText, IntegersAndDoubles) {
  EXPECT_EQ(StandardText(18), " 18");
  EXPECT_EQ(StandardText(-1), "-1");
  EXPECT_EQ(StandardText(0), " 0");
  EXPECT_EQ(StandardText(-3.0), "-3");
  EXPECT_EQ(StandardText(0.1), " .1");  // 15 digits hide the binary tail
}

TEST(StandardText, ExactTieGoesToEvenDigit) {
  // 0.125 needs 3 digits; 1.0000005 is not exact, so test a representable tie:
  // 16777215 / 2 = 8388607.5 is exact in a float and has 8 digits.
  EXPECT_EQ(StandardText(8388607.5f), " 8388608");
  // 2097152.5 is also exact in a float, and its tie goes down to the even digit 2.
  EXPECT_EQ(StandardText(2097152.5f), " 2097152");
}

// A price is rounded to two decimals with ties away from zero. A value below 10 gets one leading
// blank. A value below 1 gets three leading blanks and loses its zero before the point. The blanks
// go before any minus sign.
const TextCase kPriceCases[] = {
    {"rounds to two decimals", 123.456f, "123.46"},
    {"below 10 gets one blank", 5.0f, " 5.00"},
    {"below 1 gets three blanks", 0.5f, "   .50"},
    {"zero", 0.0f, "   .00"},
    {"thousands", 1234.5f, "1234.50"},
    {"negative below 1", -0.25f, "   -.25"},
    {"exact tie away from zero", 0.125f, "   .13"},
    {"negative tie away from zero", -2.375f, " -2.38"},
    {"five and a quarter", 5.25f, " 5.25"},
};

TEST(FormatPrice, PatternAndLeadingBlanks) {
  for (const TextCase& c : kPriceCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatPrice(c.value), c.text);
  }
}

}  // namespace
}  // namespace tide
