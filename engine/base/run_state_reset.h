// Starting a run in a state that the previous run has used: the single values go back to
// their defaults at once, and each table is cleared only as far as the project reaches, once
// its counts are known. What one run costs therefore follows its own project, not the limits.
#pragma once

#include "base/run_state.h"

namespace corvex {

// The single values of the whole state back to their defaults. The output files keep the
// text buffers they have grown; the tables are left as they are.
void resetRunState(RunState& state);

// The computation's values back to their defaults and its tables cleared for `increments`
// increments (nodes 2 per increment) and `rows` depth rows.
void resetComputationState(ComputationState& computation, int increments, int rows);

// The settlement's values back to their defaults and its tables cleared for `rows`
// load-transfer rows, `areaRows` rows of the area table and `extraDepths` extra depths.
void resetSettlementState(SettlementState& settlement, int rows, int areaRows, int extraDepths);

}  // namespace corvex
