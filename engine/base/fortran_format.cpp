#include "base/fortran_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/exact_decimal_format.h"

namespace corvex {

namespace {

using u128 = unsigned __int128;

// The helpers below are inlined into each put function: a report of the largest project
// writes some 80,000 fields, and the calls between them cost as much as their work.

// Widths and decimals that the integer arithmetic below covers; anything else (never used
// by the report or plot-data file) goes to the exact decimal expansion.
constexpr int kMaxFastWidth = 39;
constexpr int kMaxFastFixedDecimals = 19;
constexpr int kMaxFastExponentDigits = 18;

constexpr uint64_t kPow10[20] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};

[[gnu::always_inline]] inline int bitLength(u128 x) {
  const auto high = static_cast<uint64_t>(x >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<uint64_t>(x));
}

// A positive finite double as m * 2^e with an integer m below 2^53.
struct Binary {
  uint64_t m;
  int e;
};

[[gnu::always_inline]] inline Binary binaryOf(double positive) {
  const auto bits = std::bit_cast<uint64_t>(positive);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};
  return {fraction | (uint64_t{1} << 52), biased - 1075};
}

// The value m * 2^e * 10^p as an exact quotient: floor and whether the remainder is at least
// half the divisor (the rounding away from zero of a hand calculation). False when the
// numerator does not fit in 128 bits.
struct Scaled {
  u128 floor = 0;
  bool roundUp = false;
};

[[gnu::always_inline]] inline bool scaled(Binary b, int p, Scaled& out) {
  if (p > 19 || p < -19) return false;
  if (p >= 0) {
    // m * 10^p * 2^e: a shift, the bits shifted out decide the rounding.
    const u128 num = static_cast<u128>(b.m) * kPow10[p];
    if (b.e >= 0) {
      if (bitLength(num) + b.e > 127) return false;
      out.floor = num << b.e;
      out.roundUp = false;
      return true;
    }
    const int shift = -b.e;
    if (shift > 118) {  // num is below 2^117: less than half of 2^shift
      out.floor = 0;
      out.roundUp = false;
      return true;
    }
    out.floor = num >> shift;
    out.roundUp = ((num >> (shift - 1)) & 1) != 0;
    return true;
  }
  const uint64_t divisor = kPow10[-p];
  if (b.e < 0) {
    // m / (10^-p * 2^shift) = floor(floor(m / 2^shift) / 10^-p), and the remainder is
    // (that division's remainder) * 2^shift + (the bits shifted out).
    const int shift = -b.e;
    if (shift > 63) {
      out.floor = 0;
      out.roundUp = false;
      return true;
    }
    const uint64_t high = b.m >> shift;
    const uint64_t low = b.m & ((uint64_t{1} << shift) - 1);
    out.floor = high / divisor;
    const u128 remainder = (static_cast<u128>(high % divisor) << shift) + low;
    out.roundUp = 2 * remainder >= (static_cast<u128>(divisor) << shift);
    return true;
  }
  if (b.e > 74) return false;
  const u128 num = static_cast<u128>(b.m) << b.e;
  out.floor = num / divisor;
  const u128 remainder = num - out.floor * divisor;
  out.roundUp = 2 * remainder >= divisor;
  return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of n ending just before `end`; returns the first digit.
[[gnu::always_inline]] inline char* digitsBefore(char* end, u128 n) {
  while (n > UINT64_MAX) {
    *--end = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  }
  auto small = static_cast<uint64_t>(n);
  while (small >= 100) {
    const char* pair = kDigitPairs + 2 * (small % 100);
    end -= 2;
    end[0] = pair[0];
    end[1] = pair[1];
    small /= 100;
  }
  if (small >= 10) {
    end -= 2;
    end[0] = kDigitPairs[2 * small];
    end[1] = kDigitPairs[2 * small + 1];
  } else {
    *--end = static_cast<char>('0' + small);
  }
  return end;
}

// Writes the decimal digits of n, zero-padded on the left to `count` digits, ending before `end`.
[[gnu::always_inline]] inline char* paddedDigitsBefore(char* end, uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    const char* pair = kDigitPairs + 2 * (n % 100);
    end -= 2;
    end[0] = pair[0];
    end[1] = pair[1];
    n /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
  return end;
}

// Copies text into the field of `width` columns, right-aligned, or asterisks when it does
// not fit.
[[gnu::always_inline]] inline char* placed(char* out, const char* text, int length, int width) {
  if (length > width) {
    std::memset(out, '*', width);
    return out + width;
  }
  char* at = out;
  for (char* pad = out + (width - length); at < pad; ++at) *at = ' ';
  for (const char* end = text + length; text < end; ++text) *at++ = *text;
  return at;
}

// A value that is not a number has no digits to show: like a value too wide for its field
// it is written as asterisks, so that no "NaN" or "Inf" ever reaches a file.
// The field of `width` columns that ends at `end` in a text buffer that held blanks before
// the text of `length` characters was written backwards to `end`, or asterisks when the
// text does not fit (a negative length). Copied in eight-column pieces, the last one
// overlapping the one before: a field is written for every number of the report.
[[gnu::always_inline]] inline char* placedField(char* out, const char* end, int length, int width) {
  if (length < 0 || length > width) {
    std::memset(out, '*', static_cast<std::size_t>(width));
    return out + width;
  }
  const char* from = end - width;
  if (width >= 8) {
    for (int i = 0; i + 8 < width; i += 8) std::memcpy(out + i, from + i, 8);
    std::memcpy(out + width - 8, from + width - 8, 8);
  } else {
    for (int i = 0; i < width; ++i) out[i] = from[i];
  }
  return out + width;
}

char* placedNonFinite(char* out, int width) { return placed(out, "", width + 1, width); }

char* placedString(char* out, const std::string& field) {
  std::memcpy(out, field.data(), field.size());
  return out + field.size();
}

// The text of an Fw.d field without its padding, ending before `end`: its length, or -1
// when it does not fit in `width` columns. Needs a finite value, 0 <= decimals <= 19 and
// width <= 39; `end` must have 48 characters before it.
[[gnu::always_inline]] inline int fixedText(char* end, double value, int width, int decimals,
                                            char*& begin) {
  u128 q = 0;
  if (value != 0.0) {
    Scaled s;
    if (!scaled(binaryOf(std::fabs(value)), decimals, s)) return -1;  // beyond 10^38
    q = s.floor + (s.roundUp ? 1 : 0);
  }
  char* p = end;
  const uint64_t unit = kPow10[decimals];
  u128 integerPart = 0;
  uint64_t fraction = 0;
  if (q <= UINT64_MAX) {
    const auto small = static_cast<uint64_t>(q);
    integerPart = small / unit;
    fraction = small % unit;
  } else {
    integerPart = q / unit;
    fraction = static_cast<uint64_t>(q - integerPart * unit);
  }
  p = paddedDigitsBefore(p, fraction, decimals);
  *--p = '.';  // the point is always written
  const bool negative = value < 0.0 && q != 0;
  // A leading zero of a value below 1 is left out when the field is one column short.
  const int withZero = static_cast<int>(end - p) + 1 + (negative ? 1 : 0);
  if (integerPart != 0) {
    p = digitsBefore(p, integerPart);
  } else if (withZero <= width || decimals == 0) {
    *--p = '0';
  }
  if (negative) *--p = '-';
  const int length = static_cast<int>(end - p);
  if (length > width) return -1;
  begin = p;
  return length;
}

// The text of an Ew.d field without its padding, as fixedText. `withLeadingZero` false allows
// the leading zero to be left out when the field is one column short. Returns -2 when the
// integer arithmetic cannot hold the value (the caller falls back on the exact expansion).
[[gnu::always_inline]] inline int exponentText(char* end, double value, int width, int decimals,
                                               bool withLeadingZero, char*& begin) {
  uint64_t digits = 0;
  int exponent = 0;  // of the 0.ddd form
  if (value != 0.0) {
    const Binary b = binaryOf(std::fabs(value));
    // 10^k <= |v| < 10^(k+1): k is floor(log10 2 * floor(log2 |v|)) or one more.
    const int log2 = b.e + 63 - std::countl_zero(b.m);
    int k = static_cast<int>((static_cast<int64_t>(log2) * 78913) >> 18);
    const uint64_t low = kPow10[decimals - 1];
    const uint64_t high = kPow10[decimals];
    Scaled s;
    for (int attempt = 0;; ++attempt) {
      if (attempt > 3 || !scaled(b, decimals - 1 - k, s)) return -2;
      if (s.floor < low) {
        --k;
      } else if (s.floor >= high) {
        // One digit too many: dividing the floor by ten is exact, and the dropped digit
        // decides the rounding (the fraction below it cannot lift it to the next digit).
        if (s.floor / 10 < high) {
          s.roundUp = s.floor % 10 >= 5;
          s.floor /= 10;
          ++k;
          break;
        }
        ++k;
      } else {
        break;
      }
    }
    digits = static_cast<uint64_t>(s.floor) + (s.roundUp ? 1 : 0);
    if (digits == high) {
      digits = low;
      ++k;
    }
    exponent = k + 1;
  }
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude > 999) return -1;
  char* p = end;
  if (magnitude <= 99) {
    p = paddedDigitsBefore(p, static_cast<uint64_t>(magnitude), 2);
    *--p = exponent < 0 ? '-' : '+';
    *--p = 'E';
  } else {
    p = paddedDigitsBefore(p, static_cast<uint64_t>(magnitude), 3);
    *--p = exponent < 0 ? '-' : '+';
  }
  p = paddedDigitsBefore(p, digits, decimals);
  *--p = '.';
  const bool negative = value < 0.0;
  const int withZero = static_cast<int>(end - p) + 1 + (negative ? 1 : 0);
  if (withLeadingZero || withZero <= width) *--p = '0';
  if (negative) *--p = '-';
  const int length = static_cast<int>(end - p);
  if (length > width) return -1;
  begin = p;
  return length;
}

constexpr int kTextRoom = 64;

}  // namespace

char* putF(char* out, double value, int width, int decimals) {
  if (width <= 0) return out;
  if (decimals < 0) return placed(out, "", width + 1, width);
  if (!std::isfinite(value)) return placedNonFinite(out, width);
  if (width > kMaxFastWidth || decimals > kMaxFastFixedDecimals) {
    return placedString(out, exactFmtF(value, width, decimals));
  }
  char text[kTextRoom];
  std::memset(text, ' ', kTextRoom);
  char* begin = nullptr;
  const int length = fixedText(text + kTextRoom, value, width, decimals, begin);
  return placedField(out, text + kTextRoom, length, width);
}

char* putE(char* out, double value, int width, int decimals) {
  if (width <= 0) return out;
  if (decimals < 1) return placed(out, "", width + 1, width);
  if (!std::isfinite(value)) return placedNonFinite(out, width);
  if (width > kMaxFastWidth || decimals > kMaxFastExponentDigits) {
    return placedString(out, exactFmtE(value, width, decimals));
  }
  char text[kTextRoom];
  std::memset(text, ' ', kTextRoom);
  char* begin = nullptr;
  const int length = exponentText(text + kTextRoom, value, width, decimals, false, begin);
  if (length == -2) return placedString(out, exactFmtE(value, width, decimals));
  return placedField(out, text + kTextRoom, length, width);
}

char* putI(char* out, int64_t value, int width) {
  if (width <= 0) return out;
  char text[24];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return placed(out, "", width + 1, width);
  return placed(out, text, static_cast<int>(end - text), width);
}

namespace {

// The plot-data field built from whole fields: Fw.d with fewer and fewer decimals while the
// value does not fit, then Ew.d with the leading zero kept.
char* generalPlotNumber(char* out, double value, int width, int decimals) {
  for (int d = decimals; d >= 0; --d) {
    char* end = putF(out, value, width, d);
    if (std::memchr(out, '*', width) == nullptr) return end;
  }
  for (int d = width - 6; d >= 1; --d) {
    char* end = putE(out, value, width, d);
    const char* point = static_cast<const char*>(std::memchr(out, '.', width));
    if (std::memchr(out, '*', width) == nullptr && point != nullptr && point > out &&
        point[-1] == '0') {
      return end;
    }
  }
  return putE(out, value, width, 1);
}

}  // namespace

char* putPlotNumber(char* out, double value, int width, int decimals) {
  if (width <= 0) return out;
  if (!std::isfinite(value) || width > kMaxFastWidth || decimals > kMaxFastFixedDecimals ||
      width - 6 > kMaxFastExponentDigits) {
    return generalPlotNumber(out, value, width, decimals);
  }
  char text[kTextRoom];
  char* begin = nullptr;
  for (int d = decimals; d >= 0; --d) {
    const int length = fixedText(text + kTextRoom, value, width, d, begin);
    if (length >= 0) return placed(out, begin, length, width);
  }
  for (int d = width - 6; d >= 1; --d) {
    const int length = exponentText(text + kTextRoom, value, width, d, true, begin);
    if (length >= 0) return placed(out, begin, length, width);
    if (length == -2) return generalPlotNumber(out, value, width, decimals);
  }
  return putE(out, value, width, 1);
}

std::string fmtF(double value, int width, int decimals) {
  std::string field(width > 0 ? width : 0, ' ');
  putF(field.data(), value, width, decimals);
  return field;
}

std::string fmtE(double value, int width, int decimals) {
  std::string field(width > 0 ? width : 0, ' ');
  putE(field.data(), value, width, decimals);
  return field;
}

std::string fmtI(int64_t value, int width) {
  std::string field(width > 0 ? width : 0, ' ');
  putI(field.data(), value, width);
  return field;
}

std::string plotNumber(double value, int width, int decimals) {
  std::string field(width > 0 ? width : 0, ' ');
  putPlotNumber(field.data(), value, width, decimals);
  return field;
}

std::string fmtX(int count) { return std::string(count > 0 ? count : 0, ' '); }

std::string fmtA(std::string_view text, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

}  // namespace corvex
