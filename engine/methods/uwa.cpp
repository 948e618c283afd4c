/*
 * Computes the UWA rules for sand from cone resistance. The filling ratio feeds the effective area
 * ratio, and that ratio scales both the radial stress in side friction and the end bearing. Clay
 * and silt increments go to the shared offshore clay rule instead. computeUwaUnitResistance passes
 * uwaSideFriction to the shared offshore routine, and the end-bearing wrapper gives the same value
 * to both nodes.
 */
#include "methods/uwa.h"

#include <algorithm>
#include <cmath>

#include "methods/offshore_clay.h"
#include "methods/offshore_run.h"

namespace corvex {

double uwaFillingRatio(const OffshorePile& pile) {
  // The inside diameter is taken to metres (inches × 0.0254 in English runs, mm × 0.001 in SI),
  // with a negative value clamped to 0. For example, Di = 0.75 m gives 0.5^0.2 ≈ 0.87, and any Di
  // of 1.5 m or more gives 1.
  const double innerMetres = std::max(pile.endInnerDiameter, 0.0) * (pile.english ? 0.0254 : 0.001);
  return std::min(1.0, std::pow(innerMetres / 1.5, 0.2));
}

double uwaEffectiveAreaRatio(const OffshorePile& pile) {
  // A zero, negative or NaN diameter returns 1 before the division.
  if (!(pile.diameter > 0.0)) return 1.0;
  // For example, Di/D = 0.9 with IFR = 0.87 gives Ar = 1 − 0.87 × 0.81 ≈ 0.30.
  const double ratio = pile.endInnerDiameter / pile.diameter;
  return 1.0 - uwaFillingRatio(pile) * ratio * ratio;
}

double uwaSandSideFriction(const OffshoreIncrement& increment, const OffshorePile& pile,
                           double sigmaV) {
  const double pa = sideFrictionPa(pile.english);
  const double qc = increment.coneResistance;
  const double d = pile.diameter;
  if (!(d > 0.0)) return 0.0;
  const double ar = uwaEffectiveAreaRatio(pile);
  // h/D is floored at 2 so the −0.5 power cannot grow without bound near the tip. Ar is clamped at
  // 0 so that its 0.3 power cannot be NaN.
  const double hOverD = std::max(heightAboveTip(increment, pile) / d, 2.0);
  const double radialStress = 0.03 * qc * std::pow(std::max(ar, 0.0), 0.3) * std::pow(hOverD, -0.5);

  // G = 185 qc qc1N^-0.75 tends to 0 with qc; a zero cone resistance gives no dilation
  // rather than the undefined 0 * infinity.
  double dilation = 0.0;
  if (qc > 0.0) {
    // σ′v/pa is floored at 1e-7 so the square root never divides by zero.
    const double qc1n = (qc / pa) / std::sqrt(std::max(sigmaV / pa, 1.0e-7));
    const double g = 185.0 * qc * std::pow(qc1n, -0.75);
    const double dr = pile.english ? kDilationDisplacementEnglish : kDilationDisplacementSI;
    dilation = 4.0 * g * dr / d;
  }

  double normalStress = radialStress + dilation;
  if (pile.tension) normalStress *= 0.75;
  return normalStress * interfaceTangent(increment.frictionAngle);
}

OffshoreSideFriction uwaSideFriction(const OffshoreIncrement& increment, const OffshorePile& pile) {
  // Any soil type above sand, clay or silt, uses the shared clay rule for all four values.
  if (increment.soilType > kSoilSand) return offshoreClaySideFriction(increment, pile);
  OffshoreSideFriction result;
  result.outside.top = uwaSandSideFriction(increment, pile, increment.stressTop);
  result.outside.bottom = uwaSandSideFriction(increment, pile, increment.stressBottom);
  result.inside = result.outside;
  return result;
}

double uwaSandEndBearing(const OffshoreIncrement& increment, const OffshorePile& pile) {
  const double qc = increment.coneResistance;
  double q = (0.15 + 0.45 * uwaEffectiveAreaRatio(pile)) * qc;
  const bool closedOrPlugged = pile.endInnerDiameter < 1.0e-4 || pile.plugMode == kPlugPlugged;
  // The floor is 0.3 qc for closed-ended or plugged piles and 0.15 qc otherwise. For example, Ar =
  // 0.2 gives 0.24 qc, which an open unplugged pile keeps and a plugged pile raises to 0.3 qc.
  q = std::max(q, (closedOrPlugged ? 0.3 : 0.15) * qc);
  return limitByMaxEndBearing(q, increment.maxEndBearing);
}

void computeUwaUnitResistance(RunState& state) {
  computeOffshoreUnitResistance(state, kMethodUwa, uwaSideFriction);
}

void uwaSandUnitEndBearing(RunState& state, int k, double& top, double& bottom) {
  offshoreUnitEndBearing(state, k, top, bottom,
                         [](const OffshoreIncrement& increment, const OffshorePile& pile) {
                           const double q = uwaSandEndBearing(increment, pile);
                           return NodePair{q, q};
                         });
}

}  // namespace corvex
