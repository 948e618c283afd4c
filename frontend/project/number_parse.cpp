#include "project/number_parse.h"

#include <charconv>
#include <cstdint>

namespace corvex {

namespace {

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

enum class TShortReading { Done, NotDecimal, TooLong };

// Checks that the unsigned text starts with digits* ( "." digits* )? ( [eE] [+-]? digits+ )? with
// at least one digit in the mantissa and, in the same pass, reads its magnitude when its
// digits and its power of ten are both exact doubles (up to 15 mantissa digits, 10^-22 to
// 10^22): one multiplication or division then rounds correctly, as the full conversion
// would. TooLong asks for the full conversion. The reading stops at the first character that
// cannot continue the number; `stop` tells where (the text matches only if that is its end).
// Inlined into both readers: it runs once for nearly every number of a results file.
[[gnu::always_inline]] inline TShortReading ReadShortDecimal(const char* p, const char* const end,
                                                             double& magnitude, const char*& stop) {
  // Every mantissa digit, leading zeros included, goes into `digits`; more than 15 of
  // them ask for the full conversion.
  std::uint64_t digits = 0;
  const char* const integerStart = p;
  while (p < end && static_cast<unsigned>(*p - '0') < 10)
    digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
  int mantissaDigits = static_cast<int>(p - integerStart);
  int scale = 0;  // the value is digits * 10^scale
  if (p < end && *p == '.') {
    const char* const fractionStart = ++p;
    while (p < end && static_cast<unsigned>(*p - '0') < 10)
      digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    scale = -static_cast<int>(p - fractionStart);
    mantissaDigits -= scale;
  }
  if (mantissaDigits == 0) return TShortReading::NotDecimal;
  int exponent = 0;
  bool exponentTooLarge = false;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* const exponentStart = p;
    for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p) {
      if (exponent < 10000)
        exponent = exponent * 10 + (*p - '0');
      else
        exponentTooLarge = true;
    }
    if (p == exponentStart) return TShortReading::NotDecimal;
    if (negative) exponent = -exponent;
  }
  stop = p;
  if (mantissaDigits > 15 || exponentTooLarge) return TShortReading::TooLong;
  if (digits == 0) {
    magnitude = 0.0;
    return TShortReading::Done;
  }
  scale += exponent;
  if (scale < -22 || scale > 22) return TShortReading::TooLong;
  const double d = static_cast<double>(digits);
  magnitude = scale < 0 ? d / kExactPowersOfTen[-scale] : d * kExactPowersOfTen[scale];
  return TShortReading::Done;
}

}  // namespace

bool ParseDecimalNumber(std::string_view text, double& value) {
  bool negative = false;
  std::string_view unsignedText = text;
  if (!unsignedText.empty() && (unsignedText.front() == '+' || unsignedText.front() == '-')) {
    negative = unsignedText.front() == '-';
    unsignedText.remove_prefix(1);
  }
  double magnitude = 0.0;
  const char* const end = unsignedText.data() + unsignedText.size();
  const char* stop = nullptr;
  const TShortReading reading = ReadShortDecimal(unsignedText.data(), end, magnitude, stop);
  if (reading == TShortReading::NotDecimal || stop != end) return false;
  if (reading == TShortReading::Done) {
    value = negative ? -magnitude : magnitude;
    return true;
  }
  const auto result =
      std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), magnitude,
                      std::chars_format::general);
  // A value beyond the range of the type is not a usable number.
  if (result.ec != std::errc() || result.ptr != unsignedText.data() + unsignedText.size())
    return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ParseShortDecimalPrefix(const char* begin, const char* end, double& value, const char*& stop) {
  bool negative = false;
  if (begin < end && (*begin == '+' || *begin == '-')) negative = *begin++ == '-';
  double magnitude = 0.0;
  if (ReadShortDecimal(begin, end, magnitude, stop) != TShortReading::Done) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace corvex
