/*
 * Implements the clay rules shared by the cone-based offshore methods. Side friction at each node
 * is 0.8·Kc·σ'v·tanδ, where δ comes from the plasticity-index chart and Kc combines sensitivity,
 * yield stress ratio and the distance above the tip over the equivalent radius. The soil plug gets
 * the outside values. End bearing picks a cone-resistance factor by plug mode, closed end and
 * drainage, or falls back to 9 su. offshoreEndBearing sends clay and silt to that rule and sand to
 * the rule each method passes in.
 */
#include "methods/offshore_clay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "methods/offshore_run.h"

namespace corvex {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Interface friction angle (degrees) at PI = 0, 5, 10, ..., 80.
constexpr std::array<double, 17> kInterfaceAngleByPi = {34.0, 32.0, 29.0, 27.0, 24.5, 22.5,
                                                        20.0, 18.5, 17.0, 15.2, 14.7, 13.0,
                                                        12.3, 11.5, 10.0, 9.2,  8.5};
constexpr double kPiStep = 5.0;

}  // namespace

double heightOverEquivalentRadius(const OffshoreIncrement& increment, const OffshorePile& pile) {
  const double d = pile.diameter;
  const double di = pile.endInnerDiameter;
  const double equivalentRadius = std::sqrt(std::max(d * d - di * di, 0.0) / 4.0);
  // When the end inner diameter reaches D there is no annulus, so this negated test (also true for
  // a NaN radius) returns the floor instead of dividing by zero. Example: D 1000 mm and Di 950 mm
  // give R* = 156.1 mm, so 500 mm above the tip gives 3.2, which is raised to 8.
  if (!(equivalentRadius > 0.0)) return 8.0;
  return std::max(heightAboveTip(increment, pile) / equivalentRadius, 8.0);
}

double ultimateInterfaceAngle(double plasticityIndex) {
  // A zero, negative or NaN plasticity index reads the first chart entry, 34°.
  if (!(plasticityIndex > 0.0)) return kInterfaceAngleByPi.front();
  const double last = kPiStep * (kInterfaceAngleByPi.size() - 1);
  if (plasticityIndex >= last) return kInterfaceAngleByPi.back();
  // Interpolates linearly between the entries at upper-1 and upper: PI = 12 gives upper 3 and 27 +
  // 3·2/5 = 28.2°. An exact multiple of 5 lands on its own entry.
  const auto upper = static_cast<std::size_t>(std::ceil(plasticityIndex / kPiStep));
  const double x = kPiStep * upper;
  const double y = kInterfaceAngleByPi[upper];
  const double yBelow = kInterfaceAngleByPi[upper - 1];
  return y - (x - plasticityIndex) * (y - yBelow) / kPiStep;
}

double clayRadialStressCoefficient(const OffshoreIncrement& increment, const OffshorePile& pile) {
  // Sensitivity su/sur enters through its logarithm. A layer without a remoulded (or an
  // undrained) strength has no measured sensitivity, so the term is left out rather than
  // turned into an infinite or undefined value.
  const double su = increment.undrainedShear;
  const double sur = increment.remoldedShear;
  const double logSensitivity = (su > 0.0 && sur > 0.0) ? std::log10(su / sur) : 0.0;
  const double ysr = std::max(increment.yieldStressRatio, 0.0);
  const double kc = (2.0 - 0.625 * logSensitivity) * std::pow(ysr, 0.42) *
                    std::pow(heightOverEquivalentRadius(increment, pile), -0.2);
  // A very sensitive clay would drive the coefficient below zero; the shaft cannot pull
  // the soil, so the radial stress stops at zero.
  return std::max(kc, 0.0);
}

OffshoreSideFriction offshoreClaySideFriction(const OffshoreIncrement& increment,
                                              const OffshorePile& pile) {
  OffshoreSideFriction result;
  result.negativePlasticityIndex = increment.plasticityIndex < 0.0;
  const double tanDelta = std::tan(ultimateInterfaceAngle(increment.plasticityIndex) * kDegree);
  const double kc = clayRadialStressCoefficient(increment, pile);
  result.outside.top = 0.8 * kc * increment.stressTop * tanDelta;
  result.outside.bottom = 0.8 * kc * increment.stressBottom * tanDelta;
  result.inside = result.outside;
  return result;
}

double offshoreClayEndBearing(const OffshoreIncrement& increment, const OffshorePile& pile) {
  const double qc = increment.coneResistance;
  // The checks run in this order. Plugged wins even for a closed end, then a closed end (Di near
  // zero), then unplugged. Only the computed mode with an open end reaches 9 su.
  if (pile.plugMode == kPlugPlugged) return (pile.drainedClay ? 0.65 : 0.4) * qc;
  if (pile.endInnerDiameter < 1.0e-6) return (pile.drainedClay ? 1.3 : 0.8) * qc;
  if (pile.plugMode == kPlugUnplugged) return (pile.drainedClay ? 1.6 : 1.0) * qc;
  return 9.0 * increment.undrainedShear;
}

NodePair offshoreEndBearing(const OffshoreIncrement& increment, const OffshorePile& pile,
                            SandEndBearingRule sandRule) {
  const double q = increment.soilType > kSoilSand + 1.0e-6 ? offshoreClayEndBearing(increment, pile)
                                                           : sandRule(increment, pile);
  return {q, q};
}

void offshoreClayUnitEndBearing(RunState& state, int k, double& top, double& bottom) {
  offshoreUnitEndBearing(state, k, top, bottom,
                         [](const OffshoreIncrement& increment, const OffshorePile& pile) {
                           const double q = offshoreClayEndBearing(increment, pile);
                           return NodePair{q, q};
                         });
}

}  // namespace corvex
