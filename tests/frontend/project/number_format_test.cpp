#include "project/number_format.h"

#include "project/number_parse.h"

#include <string>

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct TFormatCase {
  double Value;
  const char* General10;
  const char* General8;
};

TEST(NumberFormat, GeneralNotation) {
  const TFormatCase cases[] = {
      {0.0, "0", "0"},
      {-0.0, "0", "0"},
      {12.5, "12.5", "12.5"},
      {-4.0, "-4", "-4"},
      {1.0 / 3.0, "0.3333333333", "0.33333333"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1E-5", "1E-5"},
      {12345678901.0, "1.23456789E10", "1.2345679E10"},
      {1.5e12, "1.5E12", "1.5E12"},
      {9999999999.0, "9999999999", "1E10"},
      {123456789.0, "123456789", "1.2345679E8"},
      {12345678.0, "12345678", "12345678"},
      {-0.000125, "-0.000125", "-0.000125"},
      {2.0 / 3.0 * 1000.0, "666.6666667", "666.66667"},
      {1e-300, "1E-300", "1E-300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneral10(c.Value), c.General10) << c.Value;
    EXPECT_EQ(FormatGeneral8(c.Value), c.General8) << c.Value;
  }
}

TEST(NumberFormat, ExponentNotation) {
  EXPECT_EQ(FormatExponent3(1.5), "1.50E+00");
  EXPECT_EQ(FormatExponent3(-2345.0), "-2.35E+03");
  EXPECT_EQ(FormatExponent3(0.0), "0.00E+00");
  EXPECT_EQ(FormatExponent3(-0.0), "0.00E+00");
  EXPECT_EQ(FormatExponent3(0.000999), "9.99E-04");
  EXPECT_EQ(FormatExponent3(9.996), "1.00E+01");
  EXPECT_EQ(FormatExponent3(1.0e100), "1.00E+100");
  // Halves go away from zero only when the stored value is exactly the half: 0.3125 and
  // 99950 are; 1.235 is stored a little above it and 0.1235 a little below.
  EXPECT_EQ(FormatExponent3(0.3125), "3.13E-01");
  EXPECT_EQ(FormatExponent3(99950.0), "1.00E+05");
  EXPECT_EQ(FormatExponent3(1.235), "1.24E+00");
  EXPECT_EQ(FormatExponent3(0.1235), "1.23E-01");
  // The smallest subnormal is 4.94065...E-324, whatever its shortest text "5e-324" says.
  EXPECT_EQ(FormatExponent3(5e-324), "4.94E-324");
  EXPECT_EQ(FormatExponent3Short(1.5), "1.50E+0");
}

// The CPT file's numbers: exponent-3 where three digits read back as the same value, else the
// shortest text that does.
TEST(NumberFormat, ExponentNotationThatReadsBackExactly) {
  struct Case {
    double Value;
    const char* Text;
  };
  const Case cases[] = {
      {10.4, "1.04E+01"},
      {10.36, "1.036E+01"},
      {-0.0125, "-1.25E-02"},
      {-12.345, "-1.2345E+01"},
      {0.0, "0.00E+00"},
      {1.0e100, "1.00E+100"},
      {123456.789, "1.23456789E+05"},
      {0.1 + 0.2, "3.0000000000000004E-01"},
      {1.5e-7, "1.50E-07"},
      {3.048, "3.048E+00"},
  };
  for (const Case& c : cases) {
    const std::string text = FormatExponent3Exact(c.Value);
    EXPECT_EQ(text, c.Text) << c.Value;
    double back = 0.0;
    ASSERT_TRUE(ParseDecimalNumber(text, back)) << text;
    EXPECT_EQ(back, c.Value) << text;
  }
  EXPECT_EQ(FormatExponent3Short(0.0), "0.00E+0");
  EXPECT_EQ(FormatExponent3Short(-12.5), "-1.25E+1");
  EXPECT_EQ(FormatExponent3Short(0.01), "1.00E-2");
  EXPECT_EQ(FormatExponent3Short(2.0e15), "2.00E+15");
}

TEST(NumberFormat, ExactGeneralReadsBackAsTheSameValue) {
  EXPECT_EQ(FormatGeneralExact(0.1), "0.1");
  EXPECT_EQ(FormatGeneralExact(120.0), "120");
  EXPECT_EQ(FormatGeneralExact(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(FormatGeneralExact(1e20), "1E20");
  EXPECT_EQ(FormatGeneralExact(-2.5e-7), "-2.5E-7");
}

TEST(NumberFormat, FixedDecimals) {
  struct TFixedCase {
    double Value;
    int Decimals;
    const char* Text;
  };
  // An exact half goes to the even digit, as streams do; 1.005 is stored a little below.
  const TFixedCase cases[] = {
      {12.5, 2, "12.50"}, {-0.25, 1, "-0.2"},  {0.125, 2, "0.12"}, {2.5, 0, "2"},
      {1.005, 2, "1.00"}, {1500.0, 0, "1500"}, {0.0, 3, "0.000"},  {51.34159, 3, "51.342"},
  };
  for (const TFixedCase& c : cases) EXPECT_EQ(FormatFixed(c.Value, c.Decimals), c.Text) << c.Value;
}

TEST(NumberFormat, FixedDecimalsOfAValueWiderThanAnyLine) {
  // 1E70 is stored as a 71-digit integer; every digit is written, none cut off.
  const std::string text = FormatFixed(1.0e70, 1);
  EXPECT_EQ(text.size(), 73u);
  EXPECT_EQ(text.substr(0, 17), "10000000000000000");
  EXPECT_EQ(text.substr(text.size() - 2), ".0");
  EXPECT_EQ(FormatFixed(-1.7976931348623157e308, 0).size(), 310u);
}

}  // namespace
