// Starting a run in a state that the previous run has used: the single values go back to
// their defaults at once, and each table is cleared only as far as the project reaches, once
// its counts are known. What one run costs therefore follows its own project, not the limits.
#pragma once

#include <array>

#include "base/codes.h"
#include "base/run_state.h"

namespace corvex {

// The single values of the whole state back to their defaults. The output files keep the
// text buffers they have grown; the tables are left as they are.
void resetRunState(RunState& state);

// Which methods' result columns a run uses, by method code.
using MethodsInUse = std::array<bool, kMethodCodeCount + 1>;

// The computation's values back to their defaults and its tables cleared for `increments`
// increments (nodes 2 per increment) and `rows` depth rows; of the methods' result columns,
// those of the methods in use.
void resetComputationState(ComputationState& computation, int increments, int rows,
                           const MethodsInUse& methods);

// The settlement's values back to their defaults and its tables cleared for `rows`
// load-transfer rows, `areaRows` rows of the area table and `extraDepths` extra depths.
void resetSettlementState(SettlementState& settlement, int rows, int areaRows, int extraDepths);

}  // namespace corvex
