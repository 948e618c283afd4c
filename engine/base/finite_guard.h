// A value that is not a finite number (the overflow of huge inputs, or zero over zero) must
// never reach the report or the plot-data file. Before results are written they pass these
// checks; the first value that fails ends the run with status 2 and a one-line reason that
// names the quantity and the depth where it arose.
#pragma once

#include <string>
#include <string_view>

#include "base/run_state.h"

namespace corvex {

// A number as a reason shows it: up to six significant digits, exponent form when needed.
std::string reasonNumber(double value);

// Ends the run (RunFailure) when `value` is not finite: "The <quantity> is not a finite
// number at a depth of <depth> <length label>".
void requireFinite(double value, std::string_view quantity, double depth,
                   std::string_view lengthLabel);

// Every depth row of a method's reported columns: unit friction, skin friction, end bearing,
// ultimate capacity and the load-transfer column with its unfactored tip resistance.
void requireFiniteMethodRows(const RunState& state, int methodCode);

}  // namespace corvex
