/*
 * Connects the run state to the offshore rules. It builds the pile and each increment's inputs,
 * applies a side-friction rule increment by increment, and writes the top and bottom node values
 * into the method's columns at 2k-1 and 2k. After the loop, the common row friction, the profile
 * limits and the accumulation run in that order, because each one reads what the step before it
 * wrote.
 */
#include "methods/offshore_run.h"

#include "methods/end_bearing_steps.h"
#include "methods/offshore_clay.h"
#include "methods/soil_profile.h"

namespace corvex {

OffshorePile offshorePileOf(const InputModel& input) {
  OffshorePile pile;
  pile.diameter = input.outerDiameter;
  pile.endInnerDiameter = input.enhancedEndInnerDiameter;
  pile.embeddedLength = input.totalLength;  // the driver has put the embedded length here
  pile.english = isEnglish(input);
  pile.tension = input.loadingType == kLoadingTension;
  pile.pileType = input.pileType;
  pile.plugMode = input.plugMode;
  pile.drainedClay = input.drainedClaySwitch == 1;
  return pile;
}

OffshoreIncrement offshoreIncrementOf(const RunState& state, int k, double pa) {
  const ComputationState& c = state.computation;
  const IncrementSoil& seg = c.increments[k];
  OffshoreIncrement increment;
  increment.soilType = seg.soilType;
  increment.topDepth = seg.ztop;
  increment.frictionAngle = seg.frictionAngle;
  increment.undrainedShear = seg.undrainedShear;
  increment.remoldedShear = seg.remoldedShear;
  increment.yieldStressRatio = seg.blowCount;
  increment.plasticityIndex = seg.plasticityIndex;
  // Resolved at the increment's top depth with the caller's pa. A blow-count fallback (2.8·pa·N)
  // therefore differs between side friction and end bearing.
  increment.coneResistance = offshoreConeResistance(state, k, seg.ztop, pa);
  increment.maxEndBearing = seg.maxUnitEndBearing;
  // These are the unlimited effective stresses of the increment's two nodes; the critical-depth
  // limit does not reach these rules.
  increment.stressTop = c.SigmaV[2 * k - 1];
  increment.stressBottom = c.SigmaV[2 * k];
  return increment;
}

void computeOffshoreUnitResistance(RunState& state, int methodCode, OffshoreSideFrictionRule rule) {
  ComputationState& c = state.computation;
  MethodResults& m = c.methods[methodCode];
  const OffshorePile pile = offshorePileOf(state.input);
  const double pa = sideFrictionPa(pile.english);
  bool negativePlasticityIndex = false;
  for (int k = 1; k <= c.incrementCount; ++k) {
    const OffshoreSideFriction f = rule(offshoreIncrementOf(state, k, pa), pile);
    m.outsideFriction[2 * k - 1] = f.outside.top;
    m.outsideFriction[2 * k] = f.outside.bottom;
    m.insideFriction[2 * k - 1] = f.inside.top;
    m.insideFriction[2 * k] = f.inside.bottom;
    // The flag is or-ed over all increments, so the note goes out after the loop, and only if a
    // report file is open.
    negativePlasticityIndex = negativePlasticityIndex || f.negativePlasticityIndex;
  }
  // One note per method run is enough to point the user at the layer data.
  if (negativePlasticityIndex && state.context.report.is_open()) {
    state.context.report << kNegativePlasticityIndexNote << '\n';
  }
  rowUnitFriction(state, m);
  limitingFrictionFromProfile(state, m);
  accumulateSkinFriction(state, m, /*applyTensionFactor=*/false);
}

}  // namespace corvex
