// A capacity-method file that includes the run folder above it. It must not compile: the
// methods folder sees only its own headers and those of engine/base.
#include "run/driver.h"

namespace corvex {

void probeMethodsIncludesRun(RunState& state) { runComputation(state); }

}  // namespace corvex
