// MBF singles to floats.
#include "import/mbf.h"

#include <gtest/gtest.h>

#include <cstring>

#include "writers/mbf_bytes.h"

namespace tide {
namespace {

float Mbf(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  const std::uint8_t bytes[] = {b0, b1, b2, b3};
  return MbfToSingle(bytes);
}

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct MbfCase {
  const char* name;
  std::uint8_t b0, b1, b2, b3;
  float value;
};

const MbfCase kByteExamples[] = {
    {"one", 0x00, 0x00, 0x00, 0x81, 1.0f},
    {"eight", 0x00, 0x00, 0x00, 0x84, 8.0f},
    {"minus one", 0x00, 0x00, 0x80, 0x81, -1.0f},
    {"ten", 0x00, 0x00, 0x20, 0x84, 10.0f},
    {"zero", 0x00, 0x00, 0x00, 0x00, 0.0f},
    {"exponent 0 ignores the other bytes", 0xFF, 0xFF, 0xFF, 0x00, 0.0f},
    {"three quarters", 0x00, 0x00, 0x40, 0x80, 0.75f},
    {"a date", 0xF0, 0x1D, 0x6D, 0x94, 971231.0f},
    {"a date after 1999", 0x78, 0x4F, 0x0B, 0x95, 1141231.0f},
    {"largest exponent", 0xFF, 0xFF, 0x7F, 0xFF, 0x1.fffffep126f},
};

TEST(Mbf, ByteExamples) {
  for (const MbfCase& c : kByteExamples) {
    SCOPED_TRACE(c.name);
    const float value = Mbf(c.b0, c.b1, c.b2, c.b3);
    EXPECT_EQ(Bits(value), Bits(c.value)) << value;
  }
}

// For exponents 3 to 255 the IEEE bits are the MBF bits rearranged, with the
// exponent lowered by 2: every fraction pattern and sign must land exactly.
TEST(Mbf, EveryNormalExponentIsExact) {
  const std::uint32_t fractions[] = {0, 1, 0x2AAAAA, 0x400000, 0x555555, 0x7FFFFE, 0x7FFFFF};
  for (int e = 3; e <= 255; ++e) {
    for (std::uint32_t f : fractions) {
      for (std::uint32_t sign : {0u, 1u}) {
        const float value = Mbf(f & 0xFF, (f >> 8) & 0xFF, ((f >> 16) & 0x7F) | sign << 7, static_cast<std::uint8_t>(e));
        const std::uint32_t expected = sign << 31 | static_cast<std::uint32_t>(e - 2) << 23 | f;
        ASSERT_EQ(Bits(value), expected) << "exponent " << e << " fraction " << f;
      }
    }
  }
}

// Exponents 1 and 2 fall below the smallest normal float: the nearest
// subnormal, an exact half going to the even neighbour.
TEST(Mbf, ExponentsOneAndTwoGiveTheNearestSubnormal) {
  struct Case {
    const char* name;
    std::uint32_t fraction;
    std::uint8_t exponent;
    std::uint32_t bits;
  };
  const Case cases[] = {
      {"2^-128", 0, 1, 0x00200000},
      {"2^-127", 0, 2, 0x00400000},
      {"a quarter step rounds down", 1, 1, 0x00200000},
      {"just below 2^-127 rounds up", 0x7FFFFF, 1, 0x00400000},
      {"a half step goes to the even neighbour below", 1, 2, 0x00400000},
      {"a half step goes to the even neighbour above", 3, 2, 0x00400002},
      {"three quarters of a step rounds up", 3, 1, 0x00200001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint32_t f = c.fraction;
    EXPECT_EQ(Bits(Mbf(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0x7F, c.exponent)), c.bits);
    EXPECT_EQ(Bits(Mbf(f & 0xFF, (f >> 8) & 0xFF, ((f >> 16) & 0x7F) | 0x80, c.exponent)), c.bits | 0x80000000u);
  }
}

// The fixture writers depend on the inverse; it must give back every value.
TEST(Mbf, WriterRoundTrips) {
  for (double v : {1.0, -1.0, 0.75, 100.25, 971231.0, 1141231.0, 0.001, -123.456, 1.0e38, 1.2e-38}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(MbfToSingle(SingleToMbf(v).data()), static_cast<float>(v));
  }
  EXPECT_EQ(SingleToMbf(0), std::string(4, '\0'));
}

}  // namespace
}  // namespace tide
