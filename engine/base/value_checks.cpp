/*
 * Checks the input values that the computation divides by or sizes tables from.
 * checkComputableValues tests the print interval, lengths, perimeter and diameters in a fixed
 * order, then calls checkCodes for the method, pile, plug and critical-depth codes and each
 * profile point's soil type. The first value out of range throws RunFailure with a one-line
 * reason, so only that value is reported. Numbers in a reason are followed by their unit label.
 */
#include "base/value_checks.h"

#include <string>
#include <string_view>

#include "base/codes.h"
#include "base/finite_guard.h"
#include "base/run_failure.h"

namespace corvex {
namespace {

std::string shown(double value, std::string_view label) {
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  return reasonNumber(value) + " " + std::string(label);
}

void refuse(const std::string& reason) { throw RunFailure(reason); }

}  // namespace

void checkComputableValues(const InputModel& in, const UnitLabels& labels) {
  if (in.printInterval < 1) {
    refuse("The print interval (" + std::to_string(in.printInterval) + ") must be at least 1.");
  }
  // The test is negated so that a NaN length also fails, since every comparison with NaN is false.
  if (!(in.totalLength > 0.0)) {
    refuse("The total pile length (" + shown(in.totalLength, labels.length) +
           ") must be greater than zero.");
  }
  if (in.stickUpLength < 0.0) {
    refuse("The stick-up length (" + shown(in.stickUpLength, labels.length) +
           ") must not be negative.");
  }
  // With total 10 and stick-up 10 the difference is 0 and the run is refused; a NaN difference
  // fails too.
  if (!(in.totalLength - in.stickUpLength > 0.0)) {
    refuse("The embedded pile length (total length " + shown(in.totalLength, labels.length) +
           " less stick-up " + shown(in.stickUpLength, labels.length) +
           ") must be greater than zero.");
  }
  if (in.perimeter < 0.0) {
    refuse("The perimeter of the pile (" + shown(in.perimeter, labels.diameter) +
           ") must not be negative.");
  }
  // A noncircular section has its diameter from the perimeter, which is positive here.
  if (!(in.outerDiameter > 0.0)) {
    refuse("The outside diameter of the pile (" + shown(in.outerDiameter, labels.diameter) +
           ") must be greater than zero.");
  }
  // The negated second test refuses an inside diameter equal to the outside one (no wall) as well
  // as NaN.
  const auto checkInside = [&](double inside, const char* what) {
    if (inside < 0.0) {
      refuse(std::string("The inside diameter of the ") + what + " (" +
             shown(inside, labels.diameter) + ") must not be negative.");
    }
    if (!(inside < in.outerDiameter)) {
      refuse(std::string("The inside diameter of the ") + what + " (" +
             shown(inside, labels.diameter) + ") must be less than the outside diameter (" +
             shown(in.outerDiameter, labels.diameter) + ").");
    }
  };
  checkInside(in.innerDiameter, "pile");
  checkInside(in.enhancedEndInnerDiameter, "enhanced end section");
  // Codes are checked last, so a run with both a bad length and a bad code reports the length.
  checkCodes(in);
}

// Codes for which the computation has no rule at all; the codes whose every other value has a
// meaning (unit system, loading type, the on/off switches) are run as they are.
void checkCodes(const InputModel& in) {
  const auto inSet = [](int32_t code, int32_t first, int32_t last, const char* field,
                        const char* values) {
    if (code < first || code > last) {
      refuse("The " + std::string(field) + " code " + std::to_string(code) +
             " has no meaning; it must be " + values + ".");
    }
  };
  inSet(in.tzMethod, 1, kMethodCodeCount, "t-z method", "1 to 9");
  inSet(in.pileType, kPileSteelPipe, kPileMonotubeTaper, "pile type", "1 to 7");
  inSet(in.plugMode, kPlugComputed, kPlugUnplugged, "plug mode", "0, 1 or 2");
  inSet(in.criticalDepthMode, kCriticalDepthByDensity, kCriticalDepthUser, "critical-depth mode",
        "0, 1 or 2");
  // Soil type is a double, so only exactly 1.0, 2.0 or 3.0 passes; 1.5 is refused.
  for (int k = 1; k <= in.profilePointCount; ++k) {
    const double type = in.points[k].soilType;
    if (type != 1.0 && type != 2.0 && type != 3.0) {
      refuse("The soil type " + reasonNumber(type) + " of profile point " + std::to_string(k) +
             " has no meaning; it must be 1 (sand), 2 (clay) or 3 (silt).");
    }
  }
}

}  // namespace corvex
