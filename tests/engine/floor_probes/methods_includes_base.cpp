// The same kind of methods-level file including the folder below it: it must compile, so
// the failure of methods_includes_run.cpp comes from the include of the run folder alone.
#include "base/run_state.h"

namespace corvex {

int probeMethodsIncludesBase(const RunState& state) { return state.computation.incrementCount; }

}  // namespace corvex
