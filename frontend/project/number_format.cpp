#include "project/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace corvex {

namespace {

struct TDecimalDigits {
  bool Negative = false;
  std::string Digits;  // significant digits without trailing zeros, at least one
  int Exponent = 0;    // X in 0.d1d2... x 10^X
};

// Splits the scientific text "d.ddde+XX" written by to_chars into its digits and exponent.
TDecimalDigits SplitScientific(std::string_view text) {
  TDecimalDigits result;
  if (!text.empty() && text.front() == '-') {
    result.Negative = true;
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') result.Digits += c;
  int scientificExponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                  scientificExponent);
  while (result.Digits.size() > 1 && result.Digits.back() == '0') result.Digits.pop_back();
  result.Exponent = scientificExponent + 1;
  return result;
}

// The value's digits rounded to `digits` significant digits, halves away from zero as in
// ordinary rounding. The digits are taken from a 60-digit expansion, far beyond the precision
// of the value, so that a tie is seen as a tie.
TDecimalDigits RoundedDigits(double value, int digits) {
  char buffer[128];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 60);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  TDecimalDigits number;
  number.Negative = text.front() == '-';
  const std::string_view body = number.Negative ? text.substr(1) : text;
  const std::size_t e = body.find('e');
  std::string all;
  for (char c : body.substr(0, e))
    if (c != '.') all += c;
  std::string_view exponentText = body.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int scientificExponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                  scientificExponent);

  std::string kept = all.substr(0, static_cast<std::size_t>(digits));
  if (all[static_cast<std::size_t>(digits)] >= '5') {
    int i = digits - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
      kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++scientificExponent;
    }
  }
  number.Digits = kept;
  number.Exponent = scientificExponent + 1;
  return number;
}

std::string TrimmedDigits(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string Layout(const TDecimalDigits& number, int fixedLimit) {
  if (number.Digits == "0") return "0";
  std::string text = number.Negative ? "-" : "";
  const std::string& d = number.Digits;
  const int x = number.Exponent;
  if (x >= -3 && x <= fixedLimit) {
    if (x <= 0) {
      text += "0." + std::string(static_cast<std::size_t>(-x), '0') + d;
    } else if (x >= static_cast<int>(d.size())) {
      text += d + std::string(static_cast<std::size_t>(x) - d.size(), '0');
    } else {
      text +=
          d.substr(0, static_cast<std::size_t>(x)) + "." + d.substr(static_cast<std::size_t>(x));
    }
    return text;
  }
  text += d.substr(0, 1);
  if (d.size() > 1) text += "." + d.substr(1);
  text += "E" + std::to_string(x - 1);
  return text;
}

bool IsZero(double value) { return value == 0.0; }

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value's three significant digits, halves away from zero, and its power of ten (the
// value is about d.dd x 10^exponent). to_chars rounds correctly but sends exact halves to the
// even digit; an exact half has exactly four significant digits, the last a 5, and is found
// by an exact test (a fused multiply-add gives zero only for an exact product), then rounded
// away from zero here. No double beyond 10^+-22 times a four-digit number is an exact half.
void ThreeDigits(double magnitude, char digits[3], int& exponent) {
  // The shortest text that reads back as the value settles the rounding unless it is an
  // exact-looking half: a normal double lies closer to its shortest text than any
  // three-digit rounding boundary does, and the boundary itself would be that text.
  char buffer[40];
  if (magnitude >= std::numeric_limits<double>::min()) {
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    // buffer: "d[.ddd...]e+XX"
    char significant[20];
    int count = 0;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
      if (*p != '.') significant[count++] = *p;
    if (!(count == 4 && significant[3] == '5')) {
      int shortestExponent = 0;
      std::from_chars(p + (p[1] == '+' ? 2 : 1), shortest.ptr, shortestExponent);
      int kept = 0;
      for (int k = 0; k < 3; ++k) kept = kept * 10 + (k < count ? significant[k] - '0' : 0);
      if (count > 3 && significant[3] >= '5') ++kept;
      exponent = shortestExponent;
      if (kept == 1000) {
        kept = 100;
        ++exponent;
      }
      digits[0] = static_cast<char>('0' + kept / 100);
      digits[1] = static_cast<char>('0' + kept / 10 % 10);
      digits[2] = static_cast<char>('0' + kept % 10);
      return;
    }
  }
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 3);
  // buffer: "d.ddde+XX"
  int fourExponent = 0;
  const char* e = buffer + 5;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, fourExponent);
  if (buffer[4] == '5') {
    const double four =
        (buffer[0] - '0') * 1000.0 + (buffer[2] - '0') * 100.0 + (buffer[3] - '0') * 10.0 + 5.0;
    const int scale = fourExponent - 3;  // magnitude == four x 10^scale when a half
    bool half = false;
    if (scale >= 0 && scale <= 22)
      half = std::fma(four, kExactPowersOfTen[scale], -magnitude) == 0.0;
    else if (scale < 0 && scale >= -22)
      half = std::fma(magnitude, kExactPowersOfTen[-scale], -four) == 0.0;
    if (half) {
      int kept = (buffer[0] - '0') * 100 + (buffer[2] - '0') * 10 + (buffer[3] - '0') + 1;
      exponent = fourExponent;
      if (kept == 1000) {
        kept = 100;
        ++exponent;
      }
      digits[0] = static_cast<char>('0' + kept / 100);
      digits[1] = static_cast<char>('0' + kept / 10 % 10);
      digits[2] = static_cast<char>('0' + kept % 10);
      return;
    }
  }
  result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 2);
  // buffer: "d.dde+XX"
  digits[0] = buffer[0];
  digits[1] = buffer[2];
  digits[2] = buffer[3];
  e = buffer + 4;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
}

std::string Exponent3(double value, std::size_t minimumExponentDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  char digits[3] = {'0', '0', '0'};  // zero is "0.00E+00", never "-0.00E+00"
  int exponent = 0;
  const bool negative = !IsZero(value) && value < 0;
  if (!IsZero(value)) ThreeDigits(std::fabs(value), digits, exponent);
  char text[40];
  char* out = text;
  if (negative) *out++ = '-';
  *out++ = digits[0];
  *out++ = '.';
  *out++ = digits[1];
  *out++ = digits[2];
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  char exponentDigits[8];
  const auto written = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits,
                                     exponent < 0 ? -exponent : exponent);
  const std::size_t length = static_cast<std::size_t>(written.ptr - exponentDigits);
  for (std::size_t k = length; k < minimumExponentDigits; ++k) *out++ = '0';
  for (std::size_t k = 0; k < length; ++k) *out++ = exponentDigits[k];
  return std::string(text, static_cast<std::size_t>(out - text));
}

}  // namespace

std::string FormatGeneral(double value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (IsZero(value)) return "0";
  TDecimalDigits number = RoundedDigits(value, digits);
  number.Digits = TrimmedDigits(number.Digits);
  return Layout(number, digits);
}

std::string FormatGeneral10(double value) { return FormatGeneral(value, 10); }

std::string FormatGeneral8(double value) { return FormatGeneral(value, 8); }

std::string FormatGeneralExact(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (IsZero(value)) return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return Layout(
      SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))), 18);
}

std::string FormatExponent3(double value) { return Exponent3(value, 2); }

std::string FormatExponent3Exact(double value) {
  if (!std::isfinite(value) || IsZero(value)) return FormatExponent3(value);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // "d.ddde+XX": more than three significant digits when the mantissa has more than 4 chars
  // after an optional sign.
  const std::size_t e = shortest.find('e');
  const std::size_t signLength = shortest.front() == '-' ? 1 : 0;
  if (e - signLength <= 4) return FormatExponent3(value);
  std::string text(shortest.substr(0, e));
  int exponent = 0;
  std::from_chars(shortest.data() + e + (shortest[e + 1] == '+' ? 2 : 1),
                  shortest.data() + shortest.size(), exponent);
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string FormatExponent3Short(double value) { return Exponent3(value, 1); }

std::string FormatFixed(double value, int decimals) {
  decimals = std::max(decimals, 0);
  // Room for the sign, the 309 integer digits of the largest double, the point and the decimals.
  std::string text(static_cast<std::size_t>(decimals) + 320, '\0');
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, decimals);
  text.resize(written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - text.data()) : 0);
  return text;
}

}  // namespace corvex
