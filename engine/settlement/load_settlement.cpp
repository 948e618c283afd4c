/*
 * Solves the pile for one assumed tip movement by marching from the tip to the head. The tip load
 * is read off the q-w curve at that movement. Each element then takes the load and movement at its
 * bottom and returns those at its top, which become the bottom values of the element above. Inside
 * an element, a fixed-point iteration ties the average movement to its t-z load transfer and its
 * elastic shortening. The element results stay in st.elements for the writer until the next solve
 * overwrites them.
 */
#include "settlement/load_settlement.h"

#include <cmath>

#include "settlement/axial_stiffness.h"
#include "settlement/curve_interpolation.h"
#include "settlement/settlement_units.h"
#include "settlement/tz_curve_lookup.h"

namespace corvex::settlement {
namespace {

// One element: its bottom load and movement are known; iterate on its average movement.
ElementResult solveElement(const SettlementState& st, double od, double midDepth, double bottomLoad,
                           double bottomMovement) {
  const double h = st.elementLength;
  const double ae = axialStiffnessAt(st, midDepth);
  ElementResult r;
  r.midDepth = midDepth;
  r.converged = false;
  double z = bottomMovement;
  const int curveBelow = tzCurveBelow(st, midDepth);
  // Each round reads the unit load transfer at the current guess z and adds t times the perimeter
  // (pi times od) times h to the bottom load. It then recomputes the mid-element movement from the
  // new loads. The loop stops once two guesses differ by at most kMovementTolerance, or on a
  // non-finite guess, keeping that round's values.
  for (int round = 1; round <= kMaxIterationRounds; ++round) {
    const double t = unitLoadTransferAt(st, curveBelow, midDepth, z);
    r.loadTransfer = t;
    r.loadIncrement = t * od * kPiSingle * h;
    r.topLoad = bottomLoad + r.loadIncrement;
    r.averageLoad = bottomLoad + 0.5 * r.loadIncrement;
    r.compression = h * r.averageLoad / ae;
    r.topMovement = bottomMovement + r.compression;
    r.averageMovement = z;
    // Movement at mid-element: the bottom movement plus the shortening of the lower half
    // under the mean load of that half.
    const double next =
        bottomMovement + ((r.topLoad + bottomLoad) * 0.5 + bottomLoad) * 0.5 * (h * 0.5) / ae;
    if (std::abs(next - z) <= kMovementTolerance) {
      r.converged = true;
      break;
    }
    if (!std::isfinite(next)) break;
    z = next;
  }
  return r;
}

}  // namespace

TipMovementResult solveForTipMovement(SettlementState& st, double od, double wt) {
  TipMovementResult result;
  result.tipMovement = wt;
  result.tipLoad = interpolateCurve(st.qw.w, st.qw.q, wt);

  double load = result.tipLoad;
  double movement = wt;
  const int count = st.source.elementCount;
  for (int b = 1; b <= count; ++b) {
    // Element b spans (b-1)h to bh above the tip, so its mid-depth from the head is pileLength
    // minus (b-0.5)h. For example, pileLength 120 with 4 elements of 30 puts element 1 at 105 and
    // element 4 at 15.
    const double midDepth = st.pileLength - (b - 0.5) * st.elementLength;
    ElementResult& e = st.elements[b];
    e = solveElement(st, od, midDepth, load, movement);
    if (!e.converged) {
      if (result.unconvergedElements == 0) result.firstUnconvergedElement = b;
      ++result.unconvergedElements;
    }
    load = e.topLoad;
    movement = e.topMovement;
  }
  result.headLoad = load;
  result.headMovement = movement;
  return result;
}

}  // namespace corvex::settlement
