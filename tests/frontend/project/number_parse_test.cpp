// Reading decimal numbers: the short exact reading of plain decimals gives the same double,
// bit for bit, as the full conversion, for the fields the engine writes and for words at the
// edges of the short reading (15 digits, powers of ten up to 22).
#include "project/number_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace corvex;

namespace {

// The full conversion of an unsigned decimal, with the sign applied afterwards.
double FullConversion(std::string_view word) {
  bool negative = false;
  if (word.front() == '-' || word.front() == '+') {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  double value = 0.0;
  std::from_chars(word.data(), word.data() + word.size(), value);
  return negative ? -value : value;
}

void ExpectSameAsFullConversion(const std::string& word) {
  double value = 0.0;
  ASSERT_TRUE(ParseDecimalNumber(word, value)) << word;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(FullConversion(word)))
      << word;
}

TEST(NumberParse, ShortReadingEqualsTheFullConversion) {
  for (const char* word : {"0",
                           "-0.0",
                           "0.00",
                           ".5",
                           "-7.",
                           "+2",
                           "0.1",
                           "0.3",
                           "123.45",
                           "-1234568.",
                           "0.123E+09",
                           "-0.12E+09",
                           "0.1000E-02",
                           "9007199254740993",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000000000000001",
                           "1e22",
                           "1e23",
                           "1e-22",
                           "1e-23",
                           "4.35E-22",
                           "999999999999999e7",
                           "0.999999999999999E-07",
                           "1E400",
                           "0e999",
                           "2.2250738585072014E-308"}) {
    if (std::string(word) == "1E400") {
      double value = 0.0;
      EXPECT_FALSE(ParseDecimalNumber(word, value));
      continue;
    }
    ExpectSameAsFullConversion(word);
  }
  // Fields as the plot-data file writes them, over many values.
  std::uint64_t state = 7;
  for (int k = 0; k < 200000; ++k) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const double v =
        static_cast<double>(static_cast<std::int64_t>(state >> 20) % 200000000) / 1000.0;
    char field[64];
    std::snprintf(field, sizeof field, k % 2 == 0 ? "%.3f" : "%.4E", v);
    ExpectSameAsFullConversion(field);
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
