// The values the computation needs before it starts: a print interval of at least 1, a pile
// length, a stick-up and an embedded length that make a pile in the ground, a diameter (or
// perimeter) greater than zero and inside diameters below the outside one. A value outside
// these ranges ends the run with status 2 and a one-line reason naming the value, instead of
// a run that divides by zero or reports a pile that is not there.
#pragma once

#include "base/run_state.h"

namespace corvex {

// Throws RunFailure with the reason for the first value out of its range.
void checkComputableValues(const InputModel& input, const UnitLabels& labels);

// Throws RunFailure naming a code to which the computation gives no meaning (t-z method, pile
// type, plug mode, critical-depth mode, soil type of a profile point).
void checkCodes(const InputModel& input);

}  // namespace corvex
