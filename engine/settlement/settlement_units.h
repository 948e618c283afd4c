// Constants and unit conversions shared by the load-transfer curves and the solver.
#pragma once

#include "base/run_state.h"  // kDepthTolerance

namespace corvex::settlement {

// The circle constant of the load-transfer computation: 3.1416 held in single precision.
inline constexpr double kPiSingle = static_cast<double>(3.1416f);

// Curve movements are tabulated in inches; SI runs divide them by this factor (metres).
inline constexpr double kInchesPerMetre = 39.37;

inline bool isEnglish(int unitSystem) { return unitSystem == kUnitsEnglish; }

}  // namespace corvex::settlement
