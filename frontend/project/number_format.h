#pragma once
// Number writers of the front end's text files. All of them write "." as decimal separator
// and no thousands separators, whatever the locale.
#include <string>

namespace corvex {

// The value rounded to `digits` significant digits, in fixed notation when the decimal
// exponent X of the rounded value (written 0.d1d2... x 10^X) lies in -3 <= X <= digits,
// otherwise in scientific notation ("1E-5", "1.5E12"); no trailing zeros.
std::string FormatGeneral(double value, int digits);

// `general-10` and `general-8` of the project file.
std::string FormatGeneral10(double value);
std::string FormatGeneral8(double value);

// The shortest text that reads back as exactly the same value, laid out like FormatGeneral
// with up to 18 significant digits (numeric fields and the expression evaluator).
std::string FormatGeneralExact(double value);

// `exponent-3`: three significant digits, always scientific, sign and at least two exponent
// digits ("1.50E+00", "-2.35E+03").
std::string FormatExponent3(double value);

// `exponent-3` when three significant digits give the value back exactly; else as many
// digits as it takes for the text to read back as exactly the same value ("1.0360000000000001E+01"
// stays as long as that, "1.036E+01" is written so).
std::string FormatExponent3Exact(double value);

// `exponent-3/1`: as `exponent-3` with at least one exponent digit ("1.50E+0").
std::string FormatExponent3Short(double value);

// `decimals` (0 or more) digits after the point, fixed notation, "." as decimal separator and
// no thousands separators ("12.50", "-0.3", "1500"); the value rounded correctly to the last
// written digit.
std::string FormatFixed(double value, int decimals);

}  // namespace corvex
