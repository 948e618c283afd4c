// Fw.d and Ew.d fields from the full decimal expansion of the value: the value is expanded
// to 40 significant digits, and to all of its digits (up to 770) when those 40 cannot decide
// the rounding. Slow (thousands of instructions a field) but exact for every double, width
// and number of decimals; the report notation (fortran_format.h) falls back on it outside
// the range its integer arithmetic covers, and its tests compare the two.
#pragma once

#include <string>

namespace corvex {

std::string exactFmtF(double value, int width, int decimals);
std::string exactFmtE(double value, int width, int decimals);

}  // namespace corvex
