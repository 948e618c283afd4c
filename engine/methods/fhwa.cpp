/*
 * Computes FHWA unit side friction at every node of a run, and the sand end-bearing rule of one
 * increment. computeFhwaUnitResistance walks the increments from top to bottom. Sand nodes get a
 * Nordlund multiplier, built from fhwaDisplacedVolume and fhwaSandFactors, times the effective
 * vertical stress. Clay nodes get a Tomlinson adhesion factor from one TomlinsonWalk, whose
 * penetration sum, ratio, clay case and frozen flag carry over from one increment to the next, so
 * the increments must be visited in order. fhwaRows then turns the node friction into capped row
 * friction and cumulative skin friction through the shared row helpers.
 */
#include "methods/fhwa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "base/run_state.h"
#include "base/segment_table.h"
#include "methods/end_bearing_steps.h"
#include "methods/fhwa_charts.h"

namespace corvex {
namespace {

// A separate π from kPerimeterPi (3.14159), so the displaced areas and the perimeters each keep
// their own value.
constexpr double kPiVolume = 3.1416;  // π used for the displaced areas
// Dividing an SI area by this gives ft², because the δ/φ chart axis is in ft³/ft; 0.0929 m²
// becomes 1 ft².
constexpr double kSquareMetresPerSquareFoot = 0.0929;
constexpr double kKsfToKpa = 47.88;
// Compared with the strength of the increment above a clay increment, in ksf, when the clay case
// is chosen.
constexpr double kSoftClayLimitKsf = 0.8;  // clay above softer than this selects case 2

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Diameters come in inches or millimetres; dividing by this gives ft or m, so 24 in becomes 2 ft.
double diameterUnitsPerLength(bool english) { return english ? 12.0 : 1000.0; }

double circleArea(double diameter) { return kPiVolume / 4.0 * diameter * diameter; }

FhwaPile pileOf(const InputModel& in) {
  FhwaPile pile;
  pile.english = in.unitSystem == kUnitsEnglish;
  pile.pileType = in.pileType;
  pile.diameter = in.outerDiameter;
  pile.innerDiameter = in.innerDiameter;
  pile.endInnerDiameter = in.enhancedEndInnerDiameter;
  pile.endSectionLength = in.enhancedEndLength;
  pile.taperAngle = in.taperAngle;
  pile.noncircularTipArea = in.tipArea;
  pile.embeddedLength = in.totalLength;  // the driver holds the embedded length here
  return pile;
}

// Row friction and accumulation: the tension factor, the row's fmax replacing a larger
// unit friction, and on a tapered pile the perimeter of the row's own diameter.
void fhwaRows(RunState& state, MethodResults& m) {
  const InputModel& in = state.input;
  const ComputationState& c = state.computation;
  const int rows = c.depthRowCount;
  const double d = in.outerDiameter / diameterUnitsPerLength(in.unitSystem == kUnitsEnglish);
  const double tanOmega = std::tan(radians(in.taperAngle));
  const double dz = c.increment;

  // These calls fill the row unit friction and the row fmax, which the loop below then scales and
  // caps.
  rowUnitFriction(state, m);
  limitingFrictionFromProfile(state, m);
  for (int i = 1; i <= rows; ++i) {
    // The tension factor is applied before the fmax cap, so a factor above 1 can never lift a row
    // above its limiting friction.
    if (in.loadingType == kLoadingTension) m.unitFriction[i] *= in.tensionFactor;
    m.unitFriction[i] = std::min(m.unitFriction[i], m.limitingFriction[i]);
    m.reportedFriction[i] = m.unitFriction[i];
  }
  // Row 1 is the top of the pile, with no increment above it, so every cumulative column starts at
  // zero.
  m.incrementForce[1] = 0.0;
  m.unfactoredSkinFriction[1] = 0.0;
  m.factoredSkinFriction[1] = 0.0;
  for (int i = 2; i <= rows; ++i) {
    const double p = c.rowDepth[i];
    // The taper narrows the width at the row's own depth. For d = 2 ft, ω = 0.5° and p = 20 ft,
    // the width is 2 − 2·20·0.008727 = 1.651 ft.
    const double width = in.taperAngle > 0.0 ? d - 2.0 * p * tanOmega : d;
    const double perimeter = kPerimeterPi * width;
    // Trapezoid over the increment. With unit frictions 0.5 and 0.7 ksf, perimeter 3.14159·2 =
    // 6.283 ft and dz = 1 ft, the force is 0.6·6.283 = 3.77 kip.
    double force = (m.unitFriction[i - 1] + m.unitFriction[i]) / 2.0 * perimeter * dz;
    const double cap = (m.limitingFriction[i - 1] + m.limitingFriction[i]) / 2.0 * perimeter * dz;
    // The 1e-6 tolerance keeps rounding noise from replacing a force that equals its cap.
    if (force - cap > 1.0e-6) force = cap;
    m.incrementForce[i] = force;
    m.unfactoredSkinFriction[i] = m.unfactoredSkinFriction[i - 1] + force;
    // Only the factored sum takes the side reduction factor of the increment that holds row i.
    m.factoredSkinFriction[i] = m.factoredSkinFriction[i - 1] +
                                force * c.increments[incrementOfRow(c, i)].sideReductionFactor;
  }
  // A switch of 1 puts the factored sum into the load-transfer column, and any other value puts
  // the unfactored sum there. skinFriction is always the factored sum.
  const bool reduced = in.reducedCurvesSwitch == 1;
  for (int i = 1; i <= rows; ++i) {
    m.loadTransferColumn[i] = reduced ? m.factoredSkinFriction[i] : m.unfactoredSkinFriction[i];
    m.skinFriction[i] = m.factoredSkinFriction[i];
  }
}

}  // namespace

double fhwaDisplacedVolume(const FhwaPile& pile, int plugIndicator, double incrementBottom) {
  const double perLength = diameterUnitsPerLength(pile.english);
  const double d = pile.diameter / perLength;
  const double id = pile.innerDiameter / perLength;
  const double annulus = kPiVolume / 4.0 * (d * d - id * id);
  const bool noncircular = pile.noncircularTipArea > 1.0e-6;

  // Later assignments win. The base is the noncircular area, else the annulus. Plugged (1) gives
  // the full circle, and English plus unplugged (2) forces the annulus. A closed end section
  // overrides both, and an H-section with a tip area overrides everything. A 24 in pipe with a
  // 22.5 in ID and no plug pass gives 0.7854·(4 − 3.516) = 0.380 ft³/ft.
  double area = noncircular ? pile.noncircularTipArea : annulus;
  if (plugIndicator == 1) {
    area = circleArea(d);
  } else if (pile.english && plugIndicator == 2) {
    area = annulus;
  }
  // A closed end section displaces the full section, which narrows with depth on a
  // tapered pile.
  if (pile.endSectionLength > 0.001 && pile.endInnerDiameter < 1.0e-5) {
    double closedDiameter = d;
    if (pile.taperAngle > 0.0) {
      // The closed diameter is taken at the increment's bottom depth.
      closedDiameter = d - 2.0 * incrementBottom * std::tan(radians(pile.taperAngle));
    }
    area = circleArea(closedDiameter);
  }
  if (pile.pileType == kPileHSection && noncircular) area = pile.noncircularTipArea;
  return pile.english ? area : area / kSquareMetresPerSquareFoot;
}

// δ/φ is read from the displaced volume per pile type. CF is read at that δ/φ and φ, and Kδ at φ,
// ω and V. For pile type 1 and V = 0.38, δ/φ = 0.342 + 0.068·0.8 = 0.396.
FhwaSandFactors fhwaSandFactors(int pileType, double phi, double taperAngle, double volume) {
  FhwaSandFactors f;
  f.deltaOverPhi = fhwa_charts::deltaOverPhi(pileType, volume);
  f.delta = f.deltaOverPhi * phi;
  f.correction = fhwa_charts::correctionFactor(f.deltaOverPhi, phi);
  f.kDelta = fhwa_charts::kDelta(phi, taperAngle, volume);
  f.multiplier = f.kDelta * f.correction * std::sin(radians(f.delta + taperAngle)) /
                 std::cos(radians(taperAngle));
  return f;
}

double TomlinsonWalk::enterClay(std::span<const double> layerDepths, int k, int incrementCount,
                                double incrementBottom, double diameterLength, double taperAngle,
                                double suKsf, const Neighbours& neighbours) {
  // Once frozen, the layer search and the ratio are skipped, but the case selection and the
  // adhesion below still run.
  if (!frozen_) {
    // The whole thickness of a clay layer counts once the increments reach its bottom.
    // With increments shorter than 0.95 several of them end that close to the bottom; the
    // layer still counts once.
    for (std::size_t j = 0; j + 1 < layerDepths.size(); ++j) {
      // Finds the profile pair that holds incrementBottom: top excluded, bottom included.
      if (layerDepths[j] < incrementBottom && incrementBottom <= layerDepths[j + 1]) {
        layerThickness_ = layerDepths[j + 1] - layerDepths[j];
        const long layer = static_cast<long>(j);
        // countedLayer_ keeps a layer from being added twice. For a 10–20 ft layer with 0.5 ft
        // increments, the bottom at 19.5 adds 10 ft, and the bottom at 20 finds the same layer and
        // adds nothing.
        if (std::fabs(layerDepths[j + 1] - incrementBottom) < 0.95 && layer != countedLayer_) {
          penetrationSum_ += layerThickness_;
          countedLayer_ = layer;
        }
      }
    }
    const double tanOmega = std::tan(radians(taperAngle));
    // On a taper the width is averaged between incrementBottom and one layer thickness below it.
    // With S = 20 ft and d = 2 ft with no taper, R = 10.
    const double lowerWidth = diameterLength - 2.0 * (incrementBottom + layerThickness_) * tanOmega;
    const double upperWidth = diameterLength - 2.0 * incrementBottom * tanOmega;
    // A taper that closes the section leaves no width to divide by: the ratio is then
    // taken as very large rather than undefined.
    const double width = std::max((lowerWidth + upperWidth) / 2.0, 1.0e-10);
    ratio_ = penetrationSum_ / width;
  }
  // Once sand follows the clay the penetration ratio keeps its value.
  if (k < incrementCount && neighbours.nextSoilType - 1.0 < 0.9) frozen_ = true;

  // The case is chosen once per clay run, since enterSand resets it, and never for k = 1 or for
  // runs of two or fewer increments.
  if (clayCase_ == 0 && incrementCount > 2 && k > 1) {
    // A previous soil type of at most 1 gives case 1. Otherwise the previous su picks case 2 below
    // 0.8 ksf and case 3 at or above it.
    if (neighbours.previousSoilType - 1.0 < 1.0e-10) {
      clayCase_ = 1;
    } else {
      clayCase_ = neighbours.previousSuKsf < kSoftClayLimitKsf ? 2 : 3;
    }
  }
  if (clayCase_ != 0) alpha_ = fhwa_charts::tomlinsonAdhesion(clayCase_, suKsf, ratio_);
  return alpha_;
}

FhwaToeRule fhwaToeRule(const FhwaPile& pile, double phi, double maxEndBearing) {
  FhwaToeRule rule;
  const double d = pile.diameter / diameterUnitsPerLength(pile.english);
  // A zero diameter gives L/D = 0, which reads the L/D = 20 curve, because the αt family takes its
  // nearest curve.
  const double slenderness = d > 0.0 ? pile.embeddedLength / d : 0.0;
  rule.alphaT = fhwa_charts::alphaT(phi, slenderness);
  rule.nqPrime = fhwa_charts::bearingFactorNq(phi);
  rule.bearingFactor = rule.alphaT * rule.nqPrime;
  // The chart value is doubled, and SI converts ksf to kPa. For φ = 35 this gives 53.8·2 = 107.6
  // ksf, or 5152 kPa.
  const double toeLimit =
      fhwa_charts::limitingToeChartValue(phi) * 2.0 * (pile.english ? 1.0 : kKsfToKpa);
  rule.limit = std::min(toeLimit, maxEndBearing);
  return rule;
}

void computeFhwaUnitResistance(RunState& state) {
  const InputModel& in = state.input;
  ComputationState& c = state.computation;
  MethodResults& m = c.methods[kMethodFhwa];
  const FhwaPile pile = pileOf(in);
  const double diameterLength = in.outerDiameter / diameterUnitsPerLength(pile.english);
  const int count = c.incrementCount;

  std::array<double, kMaxProfilePoints> layerDepths{};
  // Profile points are 1-based. The count is clamped, so the span never reaches past the fixed
  // array.
  const int pointCount = std::clamp(in.profilePointCount, 0, kMaxProfilePoints);
  for (int j = 1; j <= pointCount; ++j)
    layerDepths[static_cast<std::size_t>(j - 1)] = in.points[j].depth;
  const std::span<const double> depths(layerDepths.data(), static_cast<std::size_t>(pointCount));
  // The Tomlinson chart reads su in ksf, so SI strengths in kPa are divided by 47.88 for the
  // lookup only.
  const auto inKsf = [&](double stress) { return pile.english ? stress : stress / kKsfToKpa; };

  TomlinsonWalk walk;
  for (int k = 1; k <= count; ++k) {
    const IncrementSoil& seg = c.increments[k];
    // Increment k owns nodes 2k − 1 and 2k, so k = 3 fills nodes 5 and 6.
    const int top = 2 * k - 1;
    const int bottom = 2 * k;
    if (seg.soilType <= kSoilSand) {
      walk.enterSand();
      // Rows at or past kRowSlots read 0, the same value as when no end-bearing pass has run yet.
      const int plug = k < kRowSlots ? m.plugFlag[k] : 0;
      const double volume = fhwaDisplacedVolume(pile, plug, seg.zbot);
      const FhwaSandFactors f =
          fhwaSandFactors(in.pileType, seg.frictionAngle, in.taperAngle, volume);
      for (int n : {top, bottom}) {
        m.outsideFriction[n] = f.multiplier * c.SigmaV[n];
        m.insideFriction[n] = m.outsideFriction[n];
      }
    } else {
      TomlinsonWalk::Neighbours neighbours;
      if (k > 1) {
        neighbours.previousSoilType = c.increments[k - 1].soilType;
        neighbours.previousSuKsf = inKsf(c.increments[k - 1].undrainedShear);
      }
      if (k < count) neighbours.nextSoilType = c.increments[k + 1].soilType;
      const double alpha = walk.enterClay(depths, k, count, seg.zbot, diameterLength, in.taperAngle,
                                          inKsf(seg.undrainedShear), neighbours);
      // The friction uses su in the run's own units. The inside top node uses the remolded
      // strength, while the inside bottom node keeps the undrained strength.
      m.outsideFriction[top] = alpha * seg.undrainedShear;
      m.outsideFriction[bottom] = alpha * seg.undrainedShear;
      m.insideFriction[top] = alpha * seg.remoldedShear;
      m.insideFriction[bottom] = alpha * seg.undrainedShear;
    }
  }
  fhwaRows(state, m);
}

void fhwaSandUnitEndBearing(RunState& state, int k, double& top, double& bottom) {
  ComputationState& c = state.computation;
  IncrementSoil& seg = c.increments[k];
  const FhwaToeRule rule =
      fhwaToeRule(pileOf(state.input), seg.frictionAngle, seg.maxUnitEndBearing);
  // The increment's nq is overwritten here. Each node bearing is σv·αt·N′q, capped at the rule's
  // limit.
  seg.nq = rule.bearingFactor;
  top = fhwaSandUnitEndBearing(rule, c.SigmaV[2 * k - 1]);
  bottom = fhwaSandUnitEndBearing(rule, c.SigmaV[2 * k]);
}

}  // namespace corvex
