// The check run before an analysis that a tapered pile keeps a positive diameter at its tip.
#pragma once

#include <optional>
#include <string>

#include "project/domain_codes.h"

namespace corvex {

class TProgramData;

struct TaperInput {
  int units = Code(TUnitSystem::English);  // TUnitSystem code: English (ft, in) or SI (m, mm)
  bool fhwaSelected = false;               // Methods entry of FHWA
  int pileType = Code(TPileType::SteelPipe);
  double taperAngle = 0;     // degrees
  double outerDiameter = 0;  // in or mm
  double totalLength = 0;    // ft or m
};

// The facts of the project that the check takes.
TaperInput TaperInputOf(const TProgramData& project);

// The largest taper angle (degrees) that keeps the tip diameter non-negative, when the
// given angle makes it negative; nothing when the check does not apply or passes.
std::optional<double> LargestTaperAngleIfTooLarge(const TaperInput& in);

// The warning shown for a taper angle that is too large.
std::string TaperWarningText(double largestAngle);

}  // namespace corvex
