#pragma once
// Locale-independent reading of a decimal number: optional sign, digits, optional fraction
// with "." as separator, optional exponent introduced by E or e. Nothing else is accepted
// (no blanks, no "inf" or "nan", no hexadecimal).
#include <string_view>

namespace corvex {

bool ParseDecimalNumber(std::string_view text, double& value);

// The short exact reading of a decimal number at the start of [begin, end): true with the
// value and `stop` (where the number ends) when the characters from begin up to the first
// one that cannot continue a number form a number with at most 15 mantissa digits and a power
// of ten within 10^+-22. ParseDecimalNumber of exactly those characters gives the same value.
// False otherwise; the caller then reads the word as a whole.
bool ParseShortDecimalPrefix(const char* begin, const char* end, double& value, const char*& stop);

}  // namespace corvex
