// The plot-data file's header line and its method blocks (one line per printed depth row).
#pragma once

#include <string>

#include "base/run_state.h"

namespace corvex {

// Header: number of method blocks, number of printed rows, unit system, t-z method code.
void writePlotHeader(RunState& state, int methodBlockCount);

// The block of the method with the given internal code.
void writePlotMethodBlock(RunState& state, int methodCode);

}  // namespace corvex
