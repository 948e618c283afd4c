/*
 * Implements the Fugro sand rules and connects them to the shared offshore routines.
 * fugroSideFriction sends clay and silt increments to the shared clay rule. For sand it evaluates
 * the friction at the top-node and bottom-node stresses and copies the outside values to the
 * inside. computeFugroUnitResistance passes that rule to computeOffshoreUnitResistance under
 * kMethodFugro. End bearing goes through offshoreUnitEndBearing, using a lambda that gives both
 * nodes the same value.
 */
#include "methods/fugro.h"

#include <algorithm>
#include <cmath>

#include "methods/offshore_clay.h"
#include "methods/offshore_run.h"

namespace corvex {

double fugroEquivalentRadius(const OffshorePile& pile) {
  const double d = pile.diameter;
  // A zero, negative or NaN diameter gives a radius of 0, which the friction rule treats as no
  // shaft.
  if (!(d > 0.0)) return 0.0;
  const double ratio = pile.endInnerDiameter / d;
  // The floor at 0 keeps the root defined when Di exceeds D. For example, D = 40 and Di = 24 give
  // 20 · sqrt(1 − 0.36) = 16.
  return (d / 2.0) * std::sqrt(std::max(1.0 - ratio * ratio, 0.0));
}

double fugroSandSideFriction(const OffshoreIncrement& increment, const OffshorePile& pile,
                             double sigmaV) {
  const double equivalentRadius = fugroEquivalentRadius(pile);
  // Returning here avoids dividing by a zero radius in the next steps.
  if (!(equivalentRadius > 0.0)) return 0.0;
  const double qc = increment.coneResistance;
  const double s = std::max(sigmaV, 0.0) / sideFrictionPa(pile.english);
  const double r = heightAboveTip(increment, pile) / equivalentRadius;
  if (pile.tension) {
    // In tension r is floored at 4, so the last term never exceeds 4^−0.85 near the tip.
    return 0.045 * qc * std::pow(s, 0.15) * std::pow(std::max(r, 4.0), -0.85);
  }
  const double f = 0.08 * qc * std::pow(s, 0.05) * std::pow(r, -0.9);
  // In compression below r = 4 the friction scales down linearly; at r = 2 it is half of f.
  return r > 4.0 ? f : f * (r / 4.0);
}

OffshoreSideFriction fugroSideFriction(const OffshoreIncrement& increment,
                                       const OffshorePile& pile) {
  if (increment.soilType > kSoilSand) return offshoreClaySideFriction(increment, pile);
  OffshoreSideFriction result;
  result.outside.top = fugroSandSideFriction(increment, pile, increment.stressTop);
  result.outside.bottom = fugroSandSideFriction(increment, pile, increment.stressBottom);
  result.inside = result.outside;
  return result;
}

double fugroSandEndBearing(const OffshoreIncrement& increment, const OffshorePile& pile) {
  const double qc = increment.coneResistance;
  const double dm = diameterInMillimetres(pile);
  const double logRatio = std::log10(dm / 36.0);
  double q = 0.0;
  // Open-ended or plugged piles take half the closed-end coefficients. For example, at dm = 360
  // the log term is 1, giving 0.25·qc here against 0.5·qc for a closed end.
  if (pile.endInnerDiameter > 1.0e-4 || pile.plugMode == kPlugPlugged) {
    q = (0.5 - 0.25 * logRatio) * qc;
    if (dm > 900.0) q = std::max(q, 0.15 * qc);
  } else {
    q = (1.0 - 0.5 * logRatio) * qc;
    if (dm > 900.0) q = std::max(q, 0.3 * qc);
  }
  return limitByMaxEndBearing(q, increment.maxEndBearing);
}

void computeFugroUnitResistance(RunState& state) {
  computeOffshoreUnitResistance(state, kMethodFugro, fugroSideFriction);
}

void fugroSandUnitEndBearing(RunState& state, int k, double& top, double& bottom) {
  offshoreUnitEndBearing(state, k, top, bottom,
                         [](const OffshoreIncrement& increment, const OffshorePile& pile) {
                           const double q = fugroSandEndBearing(increment, pile);
                           return NodePair{q, q};
                         });
}

}  // namespace corvex
