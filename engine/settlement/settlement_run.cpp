/*
 * Drives the load-settlement step. It copies the method's printed depth rows into st.source,
 * builds, checks and writes the t-z and q-w curves, sizes the elements and builds the axial
 * stiffness table. It then solves and writes each assumed tip movement, followed by the
 * load-settlement summary. There is one element per source row, so the element length is the whole
 * pile length (stick-up plus embedded, in inches or metres) divided by the row count. Non-finite
 * curve or solution values stop the run through requireFinite. A non-positive stiffness instead
 * writes a refusal and placeholder plot blocks, so the plot file keeps its block order.
 */
#include "settlement/settlement_run.h"

#include <algorithm>
#include <string>

#include "base/finite_guard.h"
#include "base/fortran_format.h"
#include "base/run_failure.h"
#include "base/run_state_reset.h"
#include "settlement/axial_stiffness.h"
#include "settlement/load_settlement.h"
#include "settlement/qw_curve.h"
#include "settlement/settlement_units.h"
#include "settlement/settlement_writer.h"
#include "settlement/tz_curve_list.h"

namespace corvex {

using namespace settlement;

namespace {

// The solver's working length unit is the inch or the metre; diameters are read in inches
// or millimetres.
double workingDiameter(bool english, double diameter) {
  // Millimetres become metres (610 mm gives 0.61 m); inches pass through unchanged, since the inch
  // is the English working unit.
  return english ? diameter : diameter / 1000.0;
}

void writeStiffnessRefusal(std::ostream& report) {
  report << '\n';
  report
      << ReportLine().x(10).a("THE LOAD-SETTLEMENT CURVE IS NOT COMPUTED BECAUSE THE AXIAL").str()
      << '\n';
  report << ReportLine().x(10).a("STIFFNESS (AREA TIMES MODULUS OF ELASTICITY) IS ZERO OR").str()
         << '\n';
  report << ReportLine().x(10).a("NEGATIVE ALONG THE PILE.").str() << '\n';
}

// Without a march the plot-data file still gets blocks 4 and 5 (element depths with zero
// loads and movements), so that the blocks after them are read where the reader expects.
void writeEmptySettlementBlocks(std::ostream& plot, SettlementState& st, const WriterUnits& units) {
  // Mid-depths use the solver's formula, so the depth column matches a solved run; every other
  // element field is zeroed.
  for (int b = 1; b <= st.source.elementCount; ++b) {
    st.elements[b] = ElementResult{};
    st.elements[b].midDepth = st.pileLength - (b - 0.5) * st.elementLength;
  }
  // One load-distribution block per tip movement, then one all-zero row per tip movement, matching
  // the four E fields (widths 17, 16, 16, 16) that writeLoadSettlement would write to the plot
  // file.
  for (int k = 1; k <= kTipMovementCount; ++k) {
    st.results[k] = TipMovementResult{};
    writeLoadDistributionBlock(plot, st, units);
  }
  for (int k = 1; k <= kTipMovementCount; ++k) {
    plot << ReportLine().e(0.0, 17, 4).e(0.0, 16, 4).e(0.0, 16, 4).e(0.0, 16, 4).str() << '\n';
  }
}

// The q-w curve from the t-z method's tip resistance at the last depth row.
void buildTipCurve(const InputModel& input, SettlementState& st, bool english, bool usace,
                   double od, double embeddedLength) {
  QwCurveInput tip;
  tip.usace = usace;
  tip.english = english;
  const int lastRow = st.source.rowCount;
  // With no source rows, Qp is zero, which makes every tip load of the q-w curve zero. English
  // values arrive in kips and are scaled to pounds.
  const double qp = lastRow >= 1 ? st.source.tipResistance[lastRow] : 0.0;
  tip.tipResistance = english ? qp * 1000.0 : qp;  // kip to lb
  tip.diameter = od;
  tip.tipSoilType = input.points[profilePointAtOrBelow(input, embeddedLength)].soilType;
  // The friction angle of the deepest t-z curve; buildQwCurve reads it only for USACE sand and
  // silt tips, so the curve list must be built first.
  tip.frictionAngle = st.curveCount >= 1 ? st.curves[st.curveCount].frictionAngle : 0.0;
  buildQwCurve(st.qw, tip);
}

// Depths as the report's tables show them: ft or m (curve depths below the ground, element
// depths from the pile head).
double shownDepth(bool english, double workingDepth) {
  return english ? workingDepth / 12.0 : workingDepth;
}

void requireFiniteCurves(const SettlementState& st, const InputModel& input, double embeddedLength,
                         const std::string& lengthLabel) {
  const bool english = isEnglish(input.unitSystem);
  // Curve depths are held from the pile head in working units, so the stick-up in inches or metres
  // is subtracted to report depths below ground. The first stickUpCurveCount curves are skipped
  // here, as writeTzCurves also leaves them out.
  const double stickUp = input.stickUpLength * (english ? 12.0 : 1.0);
  for (int c = st.stickUpCurveCount + 1; c <= st.curveCount; ++c) {
    const TzCurve& curve = st.curves[c];
    const double depth = shownDepth(english, curve.depth - stickUp);
    for (int k = 1; k <= kCurvePointCount; ++k) {
      requireFinite(curve.t[k], "load transfer of the t-z curve", depth, lengthLabel);
      requireFinite(curve.z[k], "pile movement of the t-z curve", depth, lengthLabel);
    }
  }
  for (int k = 1; k <= kCurvePointCount; ++k) {
    requireFinite(st.qw.q[k], "tip load of the q-w curve", embeddedLength, lengthLabel);
    requireFinite(st.qw.w[k], "tip movement of the q-w curve", embeddedLength, lengthLabel);
  }
}

void requireFiniteSolution(const SettlementState& st, const TipMovementResult& result, bool english,
                           const std::string& lengthLabel) {
  // Tip values are reported at the tip depth from the head; head values at depth zero.
  const double tip = shownDepth(english, st.pileLength);
  requireFinite(result.tipLoad, "tip load", tip, lengthLabel);
  requireFinite(result.headLoad, "load at the pile head", 0.0, lengthLabel);
  requireFinite(result.headMovement, "movement of the pile head", 0.0, lengthLabel);
  for (int b = 1; b <= st.source.elementCount; ++b) {
    const ElementResult& e = st.elements[b];
    const double depth = shownDepth(english, e.midDepth);
    for (const double value :
         {e.loadTransfer, e.loadIncrement, e.averageLoad, e.compression, e.averageMovement}) {
      requireFinite(value, "load distribution along the pile", depth, lengthLabel);
    }
  }
}

}  // namespace

void computeLoadSettlement(const InputModel& input, const RunContext& context, SettlementState& st,
                           double embeddedLength, std::ostream& report, std::ostream& plot) {
  const bool english = isEnglish(input.unitSystem);
  const double lengthFactor = english ? 12.0 : 1.0;
  const double od = workingDiameter(english, input.outerDiameter);
  const double id = workingDiameter(english, input.innerDiameter);
  const bool usace = input.tzMethod == kSwitchUsace;
  const WriterUnits units = writerUnits(context, input);

  writeLoadTransferIntro(report);

  CurvePile pile;
  pile.english = english;
  pile.usace = usace;
  pile.od = od;
  pile.stickUp = input.stickUpLength * lengthFactor;
  std::string reason;
  // On failure the run ends with the builder's reason, after only the intro has been written.
  if (!buildTzCurveList(st, input, pile, reason)) throw RunFailure(reason);

  buildTipCurve(input, st, english, usace, od, embeddedLength);
  // Checking before writing keeps a non-finite curve out of both files.
  requireFiniteCurves(st, input, embeddedLength, context.labels.length);

  writeTzCurves(report, plot, st, units);
  writeQwCurve(report, st.qw, units);

  // For example, a stick-up of 2 ft and 40 ft embedded gives 504 in; with 21 rows, each element is
  // 24 in long. With no elements, the length stays zero.
  st.pileLength = (input.stickUpLength + embeddedLength) * lengthFactor;
  const int elements = st.source.elementCount;
  st.elementLength = elements >= 1 ? st.pileLength / elements : 0.0;

  StiffnessPile section;
  section.english = english;
  section.od = od;
  section.id = id;
  section.length = st.pileLength;
  buildStiffnessTable(st, input, section);

  // Checked before any march, because the element compression divides by the stiffness.
  if (!stiffnessIsPositive(st)) {
    writeStiffnessRefusal(report);
    writeEmptySettlementBlocks(plot, st, units);
    return;
  }

  for (int k = 1; k <= kTipMovementCount; ++k) {
    // SI runs convert the tabulated inches to metres, e.g. 0.5 in becomes about 0.0127 m.
    const double wt = english ? kAssumedTipMovements[k] : kAssumedTipMovements[k] / kInchesPerMetre;
    st.results[k] = solveForTipMovement(st, od, wt);
    // Each solve overwrites st.elements, so the check and the write must follow it before the next
    // movement. A non-finite value stops the run before its table is written.
    requireFiniteSolution(st, st.results[k], english, context.labels.length);
    writeTipMovementAndLoadDistribution(report, plot, st, st.results[k], units);
  }
  // Written only after every movement is solved, because it reads
  // st.results[1..kTipMovementCount].
  writeLoadSettlement(report, plot, st, units);
}

void takeLoadTransferSource(const ComputationState& c, LoadTransferSource& source) {
  // Rows beyond kSourceRowCapacity are dropped. printedRows maps each source row to the
  // computation's row index.
  const int rows = std::min(c.printedRowCount, kSourceRowCapacity);
  source.rowCount = rows;
  source.elementCount = rows;
  for (int r = 1; r <= rows; ++r) {
    const int i = c.printedRows[r];
    source.depth[r] = c.rowDepth[i];
    source.skinFriction[r] = c.loadTransferSkin[i];
    source.tipResistance[r] = c.loadTransferTip[i];
  }
}

void runLoadSettlement(RunState& state, double embeddedLength) {
  // Resets with the same capped row count that takeLoadTransferSource fills, so the state's
  // element count and the copied rows agree.
  resetSettlementState(state.settlement,
                       std::min(state.computation.printedRowCount, kSourceRowCapacity),
                       state.input.areaRowCount, state.input.extraDepthCount);
  takeLoadTransferSource(state.computation, state.settlement.source);
  computeLoadSettlement(state.input, state.context, state.settlement, embeddedLength,
                        state.context.report, state.context.plot);
}

}  // namespace corvex
