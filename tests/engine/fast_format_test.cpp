// The report notation written with integer arithmetic (fortran_format.h) against the exact
// decimal expansion (exact_decimal_format.h): every field the same, character for character,
// on the hard cases of rounding and on millions of random values of every format the report
// and the plot-data file use.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/exact_decimal_format.h"
#include "base/fortran_format.h"

namespace corvex {
namespace {

struct Format {
  char kind;  // 'F', 'E' or 'P' (plot-data field)
  int width;
  int decimals;
};

// Every Fw.d, Ew.d and plot-data field the engine writes.
const Format kFormats[] = {
    {'F', 6, 2},  {'F', 7, 2},  {'F', 8, 1},  {'F', 8, 2},  {'F', 8, 3},  {'F', 9, 1},
    {'F', 9, 2},  {'F', 9, 3},  {'F', 10, 2}, {'F', 10, 3}, {'F', 11, 2}, {'F', 13, 2},
    {'E', 10, 3}, {'E', 16, 4}, {'E', 17, 4}, {'E', 18, 4}, {'E', 19, 4}, {'E', 23, 4},
    {'P', 7, 2},  {'P', 8, 1},  {'P', 9, 1},  {'P', 9, 3},
};

// The plot-data field from whole exact fields: fewer decimals, then Ew.d with its leading zero.
std::string exactPlotNumber(double value, int width, int decimals) {
  for (int d = decimals; d >= 0; --d) {
    std::string field = exactFmtF(value, width, d);
    if (field.find('*') == std::string::npos) return field;
  }
  for (int d = width - 6; d >= 1; --d) {
    std::string field = exactFmtE(value, width, d);
    const auto point = field.find('.');
    if (field.find('*') == std::string::npos && point != std::string::npos && point > 0 &&
        field[point - 1] == '0') {
      return field;
    }
  }
  return exactFmtE(value, width, 1);
}

std::string fast(const Format& f, double v) {
  if (f.kind == 'F') return fmtF(v, f.width, f.decimals);
  if (f.kind == 'E') return fmtE(v, f.width, f.decimals);
  return plotNumber(v, f.width, f.decimals);
}

std::string exact(const Format& f, double v) {
  if (f.kind == 'F') return exactFmtF(v, f.width, f.decimals);
  if (f.kind == 'E') return exactFmtE(v, f.width, f.decimals);
  return exactPlotNumber(v, f.width, f.decimals);
}

// Compares one value in one format; stops the test after a few differences.
void expectSame(const Format& f, double v, int& failures) {
  const std::string a = fast(f, v);
  const std::string b = exact(f, v);
  if (a != b && ++failures <= 10) {
    ADD_FAILURE() << f.kind << f.width << "." << f.decimals << " of " << std::bit_cast<uint64_t>(v)
                  << " (" << v << "): \"" << a << "\" instead of \"" << b << "\"";
  }
}

TEST(FastFormatTest, HardCasesEqualTheExactExpansion) {
  const double hard[] = {
      0.0,
      -0.0,
      0.125,
      -0.125,
      0.5,
      -0.5,
      2.5,
      2.675,
      9.995,
      9.9996,
      99.995,
      99.95,
      0.045,
      0.05,
      0.005,
      -0.005,
      0.0049999999999999999,
      1.005,
      999.95,
      9999.95,
      99999.95,
      999999.95,
      9999999.5,
      99999999.5,
      0.99995,
      0.99994999,
      1.0e-5,
      123456789012.5,
      1.0e12,
      1.0e15,
      1.0e18,
      1.0e19,
      1.0e20,
      1.0e22,
      1.0e38,
      1.0e39,
      1.7e308,
      -1.7e308,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::epsilon(),
      1.0e-300,
      1.5e-120,
      2.0e150,
      0.012345,
      0.00095,
      0.0009999,
      -0.00095,
      99.96,
      9.9995,
      0.99995e10,
      4503599627370495.5,
      9007199254740993.0,
      // The largest values that fit F7.2, F8.1, F9.1 and F9.3, and the next ones up.
      9999.99,
      9999.994999,
      9999.995,
      999999.9,
      999999.95,
      9999999.9,
      9999999.95,
      99999.999,
      99999.9995,
      -999.99,
      -999.995,
      -99999.9,
      -99999.95,
      0.0995,
      -0.0995,
  };
  int failures = 0;
  for (const Format& f : kFormats) {
    for (double v : hard) {
      expectSame(f, v, failures);
      expectSame(f, -v, failures);
      expectSame(f, std::nextafter(v, 1.0e308), failures);
      expectSame(f, std::nextafter(v, -1.0e308), failures);
    }
  }
  EXPECT_EQ(failures, 0);
}

// splitmix64, for values that are the same on every run.
uint64_t nextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Values of five kinds, in turn: any bit pattern; any magnitude from 1e-12 to 1e12 with a
// random mantissa; decimal ties of 1 to 4 decimals and their neighbours; near a power of ten;
// integers and halves.
double randomValue(uint64_t& state, uint64_t k) {
  const uint64_t r = nextRandom(state);
  const double unit = static_cast<double>(nextRandom(state) >> 11) * 0x1.0p-53;
  const double sign = (r & 1) != 0 ? -1.0 : 1.0;
  switch (k % 5) {
    case 0: {
      const double v = std::bit_cast<double>(r);
      return std::isfinite(v) ? v : unit;
    }
    case 1:
      return sign * std::pow(10.0, -12.0 + 24.0 * unit);
    case 2: {
      const int decimals = 1 + static_cast<int>((r >> 8) % 4);
      const double scale = std::pow(10.0, decimals);
      const double tie = (std::floor(unit * 1.0e6) + 0.5) / scale;
      const int step = static_cast<int>((r >> 16) % 3) - 1;
      return sign * (step == 0 ? tie : std::nextafter(tie, step * 1.0e308));
    }
    case 3: {
      const double power = std::pow(10.0, static_cast<int>((r >> 8) % 20) - 6);
      return sign * power * (1.0 - (static_cast<double>((r >> 32) % 1000) - 500.0) * 1.0e-9);
    }
    default:
      return sign * std::floor(unit * 2.0e8) * 0.5;
  }
}

// Two million values in every format of one kind; CORVEX_FORMAT_SAMPLES sets another count.
void expectRandomValuesSame(char kind) {
  const char* env = std::getenv("CORVEX_FORMAT_SAMPLES");
  const uint64_t samples = env != nullptr ? std::strtoull(env, nullptr, 10) : 2000000;
  int failures = 0;
  uint64_t state = 18 + static_cast<uint64_t>(kind);
  for (uint64_t k = 0; k < samples; ++k) {
    const double v = randomValue(state, k);
    for (const Format& f : kFormats) {
      if (f.kind == kind) expectSame(f, v, failures);
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(FastFormatTest, RandomValuesInFixedFormats) { expectRandomValuesSame('F'); }
TEST(FastFormatTest, RandomValuesInExponentFormats) { expectRandomValuesSame('E'); }
TEST(FastFormatTest, RandomValuesInPlotDataFields) { expectRandomValuesSame('P'); }

TEST(FastFormatTest, PutFunctionsFillExactlyTheirWidth) {
  char buffer[32];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  char* end = putF(buffer, 3.14159, 8, 3);
  EXPECT_EQ(end - buffer, 8);
  EXPECT_EQ(std::string(buffer, 9), "   3.142#");
  end = putE(buffer, 123.4, 11, 4);
  EXPECT_EQ(std::string(buffer, end), " 0.1234E+03");
  end = putI(buffer, -42, 5);
  EXPECT_EQ(std::string(buffer, end), "  -42");
  EXPECT_EQ(putF(buffer, 1.0, 0, 2), buffer);
  EXPECT_EQ(std::string(buffer, putPlotNumber(buffer, 123456789.0, 9, 1)), "0.123E+09");
}

}  // namespace
}  // namespace corvex
