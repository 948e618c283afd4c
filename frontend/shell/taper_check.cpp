#include "shell/taper_check.h"

#include <cmath>

#include "project/domain_codes.h"
#include "project/number_format.h"
#include "project/program_data.h"

namespace corvex {

namespace {
// Degrees to radians as the check has always used it (not pi/180).
constexpr double kDegreesToRadians = 0.01745;
}  // namespace

TaperInput TaperInputOf(const TProgramData& project) {
  TaperInput in;
  in.units = project.Units;
  in.fhwaSelected = IsOn(project.Method(TDesignMethod::Fhwa));
  in.pileType = project.PileType;
  in.taperAngle = project.TaperAngle;
  in.outerDiameter = project.OuterDiameter;
  in.totalLength = project.TotalLength;
  return in;
}

std::optional<double> LargestTaperAngleIfTooLarge(const TaperInput& in) {
  if (!in.fhwaSelected || !IsTaperedPile(in.pileType) || !(in.taperAngle > 0)) return std::nullopt;
  const double length = in.totalLength * (IsEnglish(in.units) ? 12.0 : 1000.0);  // in or mm
  const double tipDiameter =
      in.outerDiameter - std::tan(in.taperAngle * kDegreesToRadians) * 2 * length;
  if (!(tipDiameter < 0)) return std::nullopt;
  return std::atan((in.outerDiameter / 2) / length) / kDegreesToRadians;
}

std::string TaperWarningText(double largestAngle) {
  return std::string(
             "Taper angle is large since it generates a negative diameter at tip of pile.\r"
             "Taper angle should be smaller than ") +
         FormatFixed(largestAngle, 3) + " degrees.\rPlease check input data ";
}

}  // namespace corvex
