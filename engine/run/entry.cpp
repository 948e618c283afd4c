// The engine's only entry point. Interface code 7 performs one complete analysis; any
// other code does nothing and returns 1.
#include <cstdint>
#include <iostream>

#include "base/run_state.h"
#include "run/run.h"

#define CORVEX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The engine's one run state, kept from one run to the next: each run sets its values back
// and clears its tables only as far as its own project reaches (run_state_reset.h).
corvex::RunState theRunState;

}  // namespace

CORVEX_EXPORT int32_t ICORVEX(int32_t code) {
  if (code != 7) return 1;
  try {
    corvex::Console console{std::cin, std::cout};
    const int32_t status = corvex::runAnalysis(theRunState, console);
    std::cout.flush();
    return status;
  } catch (...) {
    // Nothing may escape into the caller's process.
    return corvex::kStatusFailed;
  }
}

// The same entry under the name with one leading underscore, which the front end resolves.
CORVEX_EXPORT int32_t _ICORVEX(int32_t code) { return ICORVEX(code); }
