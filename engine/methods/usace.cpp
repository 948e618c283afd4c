/*
 * Implements the USACE method. Sand side friction is K·σ'vc·tanδ on the limited stress, with δ
 * from the pile material and K from the layer or the API defaults; clay adds α·su.
 * computeUsaceUnitResistance resets the end-bearing state, fixes the method's own critical depth
 * in the stress mode and fills the node columns. usaceSandUnitEndBearing, called increment by
 * increment, then feeds UsaceEndBearing, which keeps the stress held below each density band's
 * critical depth across calls.
 */
#include "methods/usace.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "base/run_state.h"
#include "base/segment_table.h"
#include "methods/chart_lookup.h"
#include "methods/end_bearing_steps.h"

namespace corvex {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

constexpr double kNoLimitValue = 9999999.0;

// Nq against φ (degrees).
constexpr std::array<double, 13> kNqPhiAxis{0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50};
constexpr std::array<double, 13> kNq{1.0,  1.6,  2.7,  4.4,  7.4,   23.0, 30.0,
                                     56.0, 68.0, 79.0, 88.0, 200.0, 415.1};

}  // namespace

double usaceInterfaceAngle(int pileType, double phi) {
  switch (pileType) {
    case kPileSteelPipe:
      return 0.75 * phi;
    case kPileTimber:
      return 0.9 * phi;
    case kPilePrecastConcrete:
      return 0.95 * phi;
    case kPileStepTaper:
    case kPileUniformTaper:
    case kPileMonotubeTaper:
      return 0.75 * phi;
    case kPileHSection:
      return 0.875 * phi;  // mean of 0.75·φ and φ
    default:
      return phi - 5.0;
  }
}

double usaceLateralCoefficient(double k, bool apiSelected, bool tension) {
  // A zero K counts as not given. API selection or a missing K gives 0.6 in tension and 1.25 in
  // compression; otherwise the layer's K stands.
  if (apiSelected || k == 0.0) return tension ? 0.6 : 1.25;
  return k;
}

double usaceClayAlpha(double su, bool english) {
  if (english) {
    // English su is in ksf. α is 1 up to su = 0.5, falls linearly to 0.5 at su = 1.5 and stays
    // there, so su = 1.0 gives 0.75. The SI band of 24 to 72 kPa follows the same line, with su =
    // 48 giving 0.75.
    if (su <= 0.5) return 1.0;
    if (su <= 1.5) return 1.0 - 0.5 * (su - 0.5);
    return 0.5;
  }
  if (su <= 24.0) return 1.0;
  if (su <= 72.0) return 1.0 - 0.5 * (su - 24.0) / 48.0;
  return 0.5;
}

double usaceBearingFactor(double phi) { return ChartLookup(kNqPhiAxis, kNq, phi); }

UsaceSideFriction usaceSideFriction(const UsaceIncrement& inc, const UsaceOptions& options) {
  UsaceSideFriction f;
  const bool sandTerm = usaceHasSandTerm(inc.soilType);
  const bool clayTerm = inc.soilType > kSoilSand;  // clay and silt
  if (sandTerm) {
    const double k =
        usaceLateralCoefficient(inc.lateralCoefficient, options.apiSelected, options.tension);
    const double tanDelta =
        std::tan(radians(usaceInterfaceAngle(options.pileType, inc.frictionAngle)));
    f.outsideTop = k * inc.limitedStressTop * tanDelta;
    f.outsideBottom = k * inc.limitedStressBottom * tanDelta;
    f.insideTop = f.outsideTop;
    f.insideBottom = f.outsideBottom;
  }
  if (clayTerm) {
    const double alpha = usaceClayAlpha(inc.undrainedShear, options.english);
    f.outsideTop += alpha * inc.undrainedShear;
    f.outsideBottom += alpha * inc.undrainedShear;
    // The α chosen from the intact su is applied to the remoulded strength at the inside top node,
    // and it replaces any sand inside value there.
    f.insideTop = alpha * inc.remoldedShear;
    f.insideBottom = f.outsideTop;
  }
  return f;
}

double usaceStressCriticalDepth(std::span<const double> soilTypes,
                                std::span<const double> bottomDepths,
                                std::span<const double> bottomStresses, bool english) {
  const double threshold = english ? 3.5 : 168.0;
  // Increments are scanned from the top, and only those with a sand term count. The first one
  // whose bottom stress passes 3.5 ksf (168 kPa) gives half its bottom depth: a sand bottom at 40
  // ft with 3.6 ksf gives 20 ft.
  for (std::size_t k = 0; k < soilTypes.size(); ++k) {
    if (usaceHasSandTerm(soilTypes[k]) && bottomStresses[k] > threshold) {
      return bottomDepths[k] * 0.5;
    }
  }
  // The stress never gets there: no critical depth in the profile, so the end bearing is
  // not held anywhere. A critical depth of 0 would hold it at the stress of the first sand
  // increment, leaving next to no end bearing at any penetration.
  return kNoCriticalDepth;
}

UsaceCriticalDepths usaceCriticalDepths(int criticalDepthMode, double diameterLength,
                                        double criticalDepth) {
  // Any positive mode uses the one given depth for all three density bands. Otherwise the bands
  // start at 10, 15 and 20 diameters plus one length unit, so D = 2 ft gives 21, 31 and 41 ft.
  if (criticalDepthMode > 0) return {criticalDepth, criticalDepth, criticalDepth};
  return {10.0 * diameterLength + 1.0, 15.0 * diameterLength + 1.0, 20.0 * diameterLength + 1.0};
}

UsaceEndBearing::Nodes UsaceEndBearing::sandNodes(const UsaceCriticalDepths& depths, double phi,
                                                  double penetration, double stressTop,
                                                  double stressBottom, double limitedStressBottom,
                                                  double maxEndBearing) {
  // held_, savedMedium_ and savedDense_ persist across the calls of one pass. Each band records
  // the limited bottom stress of the first increment reached past its depth, and later increments
  // reuse it. The dense check runs last, so past both depths a φ of 36° or more ends on the dense
  // stress.
  if (phi < 33.0 && penetration >= depths.loose && held_ < 1.0e-5) {
    held_ = limitedStressBottom;
  }
  if (phi >= 33.0 && penetration >= depths.medium) {
    if (savedMedium_ < 1.0e-5 && phi < 36.0) savedMedium_ = limitedStressBottom;
    held_ = savedMedium_;
  }
  if (phi >= 36.0 && penetration >= depths.dense) {
    if (savedDense_ < 1.0e-5) savedDense_ = limitedStressBottom;
    held_ = savedDense_;
  }
  const double nq = usaceBearingFactor(phi);
  Nodes q{stressTop * nq, stressBottom * nq};
  // The held stress replaces both nodes only while it is below the bottom stress. For example,
  // held 2.0 ksf with a bottom stress of 2.5 gives 2.0·Nq at both nodes, while a bottom stress of
  // 1.8 keeps the node values.
  if (held_ > 1.0e-5 && held_ < stressBottom) q = {held_ * nq, held_ * nq};
  // Each node gets the same cap as limitByMaxEndBearing; the 9999999 sentinel or a value of 0.001
  // or less means no limit.
  if (maxEndBearing != kNoLimitValue && maxEndBearing > 0.001) {
    if (q.top > maxEndBearing) q.top = maxEndBearing;
    if (q.bottom > maxEndBearing) q.bottom = maxEndBearing;
  }
  return q;
}

void computeUsaceUnitResistance(RunState& state) {
  const InputModel& in = state.input;
  ComputationState& c = state.computation;
  MethodResults& m = c.methods[kMethodUsace];
  const bool english = in.unitSystem == kUnitsEnglish;
  const int count = c.incrementCount;

  // The end-bearing pass that follows this routine starts with no saved stresses. A pass
  // run before the routine (with the profile's critical depth, not the one recomputed
  // below) would otherwise leave the medium and dense sand stresses of the wrong depth,
  // and those would stand for the rest of the analysis.
  c.usace.endBearing = UsaceEndBearing{};
  c.usace.lastSandIncrement = 0;

  if (in.criticalDepthMode == kCriticalDepthAtStress) {
    // Only [0, count) is written and read.
    std::array<double, kIncrementSlots> types;
    std::array<double, kIncrementSlots> bottoms;
    std::array<double, kIncrementSlots> stresses;
    for (int k = 1; k <= count; ++k) {
      types[static_cast<std::size_t>(k - 1)] = c.increments[k].soilType;
      bottoms[static_cast<std::size_t>(k - 1)] = c.increments[k].zbot;
      stresses[static_cast<std::size_t>(k - 1)] = c.SigmaV[2 * k];
    }
    const std::size_t n = static_cast<std::size_t>(count > 0 ? count : 0);
    c.usace.stressCriticalDepth = usaceStressCriticalDepth(
        std::span<const double>(types.data(), n), std::span<const double>(bottoms.data(), n),
        std::span<const double>(stresses.data(), n), english);
    // With this flag set, later end-bearing calls use this depth instead of the profile's
    // per-increment critical depth.
    c.usace.stressCriticalDepthSet = true;
  }

  const UsaceOptions options{english, in.pileType, in.methodSwitch[kSwitchApi] == 1,
                             in.loadingType == kLoadingTension};
  for (int k = 1; k <= count; ++k) {
    const IncrementSoil& seg = c.increments[k];
    UsaceIncrement inc;
    inc.soilType = seg.soilType;
    inc.lateralCoefficient = seg.lateralCoefficient;
    inc.frictionAngle = seg.frictionAngle;
    inc.undrainedShear = seg.undrainedShear;
    inc.remoldedShear = seg.remoldedShear;
    // Side friction reads the stresses limited at the profile's critical depth, not the unlimited
    // SigmaV.
    inc.limitedStressTop = c.SigmaVc[2 * k - 1];
    inc.limitedStressBottom = c.SigmaVc[2 * k];
    const UsaceSideFriction f = usaceSideFriction(inc, options);
    m.outsideFriction[2 * k - 1] = f.outsideTop;
    m.outsideFriction[2 * k] = f.outsideBottom;
    m.insideFriction[2 * k - 1] = f.insideTop;
    m.insideFriction[2 * k] = f.insideBottom;
  }
  rowUnitFriction(state, m);
  limitingFrictionFromProfile(state, m);
  accumulateSkinFriction(state, m, /*applyTensionFactor=*/true);
}

void usaceSandUnitEndBearing(RunState& state, int k, double& top, double& bottom) {
  const InputModel& in = state.input;
  ComputationState& c = state.computation;
  UsaceRunState& usace = c.usace;
  // A k not beyond the last one seen means the end-bearing step is walking the increments again,
  // so the held stresses start a new pass. The reset to 0 in the method routine keeps the first
  // call from triggering this.
  if (k <= usace.lastSandIncrement) usace.endBearing.startPass();
  usace.lastSandIncrement = k;

  double criticalDepth = 0.0;
  if (in.criticalDepthMode == kCriticalDepthUser) {
    criticalDepth = in.userCriticalDepth;
  } else if (in.criticalDepthMode == kCriticalDepthAtStress) {
    // Before the method routine has run, the profile's critical depth stands.
    criticalDepth = usace.stressCriticalDepthSet ? usace.stressCriticalDepth : c.criticalDepth[k];
  }
  const double diameter = in.outerDiameter / (in.unitSystem == kUnitsEnglish ? 12.0 : 1000.0);
  const UsaceCriticalDepths depths =
      usaceCriticalDepths(in.criticalDepthMode, diameter, criticalDepth);
  const IncrementSoil& seg = c.increments[k];
  // Penetration at the top of increment k, counted in increment lengths: k = 1 gives 0, and with
  // 0.5 ft increments k = 5 gives 2.0 ft.
  const double penetration = static_cast<double>(k - 1) * c.increment;
  const UsaceEndBearing::Nodes q =
      usace.endBearing.sandNodes(depths, seg.frictionAngle, penetration, c.SigmaV[2 * k - 1],
                                 c.SigmaV[2 * k], c.SigmaVc[2 * k], seg.maxUnitEndBearing);
  top = q.top;
  bottom = q.bottom;
}

}  // namespace corvex
