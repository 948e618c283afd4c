#include "base/value_checks.h"

#include <string>
#include <string_view>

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
  if (!(in.totalLength > 0.0)) {
    refuse("The total pile length (" + shown(in.totalLength, labels.length) +
           ") must be greater than zero.");
  }
  if (in.stickUpLength < 0.0) {
    refuse("The stick-up length (" + shown(in.stickUpLength, labels.length) +
           ") must not be negative.");
  }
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
}

}  // namespace corvex
