/*
 * Prepares the single RunState that is kept between runs. resetRunState assigns default-made base
 * parts, which replaces only the single values and leaves the tables and output files alone. Once
 * the project's counts are known, resetComputationState and resetSettlementState reset their own
 * values and clear each table only up to those counts.
 */
#include "base/run_state_reset.h"

#include "base/table_slots.h"

namespace corvex {

namespace {

void clearMethodResults(MethodResults& m, int nodes, int rows) {
  clearSlots(m.outsideFriction, nodes);
  clearSlots(m.insideFriction, nodes);
  // Row columns are cleared for the depth rows; the outside and inside friction columns above are
  // cleared for the nodes.
  for (RowArray* column :
       {&m.unitFriction, &m.limitingFriction, &m.reportedFriction, &m.incrementForce,
        &m.unfactoredSkinFriction, &m.factoredSkinFriction, &m.loadTransferColumn, &m.skinFriction,
        &m.unfactoredEndBearing, &m.endBearing, &m.ultimateCapacity}) {
    clearSlots(*column, rows);
  }
  clearSlots(m.plugFlag, rows);
}

void clearEndBearingWork(EndBearingWork& w, int nodes, int rows) {
  for (NodeArray* column :
       {&w.unitEndBearing, &w.wallForce, &w.plugUnitFriction, &w.plugFriction, &w.unpluggedTip}) {
    clearSlots(*column, nodes);
  }
  for (RowArray* column :
       {&w.tipAtRow, &w.plugAtRow, &w.unplugged, &w.pluggedAverage, &w.pluggedCap, &w.selfWeight}) {
    clearSlots(*column, rows);
  }
}

}  // namespace

void resetRunState(RunState& state) {
  // Assigning through the RunNames part leaves the report and plot files, with their grown
  // buffers, untouched.
  static_cast<RunNames&>(state.context) = RunNames{};
  static_cast<InputValues&>(state.input) = InputValues{};
  static_cast<ComputationValues&>(state.computation) = ComputationValues{};
  static_cast<SettlementValues&>(state.settlement) = SettlementValues{};
}

void resetComputationState(ComputationState& c, int increments, int rows,
                           const MethodsInUse& methods) {
  static_cast<ComputationValues&>(c) = ComputationValues{};
  // Node 2k is the bottom of increment k and node 2k+1 repeats it.
  const int nodes = 2 * increments + 1;
  clearSlots(c.increments, increments);
  clearSlots(c.SigmaV, nodes);
  clearSlots(c.SigmaVc, nodes);
  clearSlots(c.criticalDepth, increments);
  clearSlots(c.rowDepth, rows);
  clearSlots(c.printedRows, rows);
  for (int code = 1; code <= kMethodCodeCount; ++code) {
    // Columns of methods not in use keep whatever an earlier run left in them.
    if (methods[code]) clearMethodResults(c.methods[code], nodes, rows);
  }
  clearEndBearingWork(c.endBearing, nodes, rows);
  for (RowArray* column : {&c.tzSourceDepth, &c.tzSourceSkin, &c.tzSourceEnd, &c.loadTransferSkin,
                           &c.loadTransferTip}) {
    clearSlots(*column, rows);
  }
}

void resetSettlementState(SettlementState& s, int rows, int areaRows, int extraDepths) {
  static_cast<SettlementValues&>(s) = SettlementValues{};
  s.source.rowCount = 0;
  s.source.elementCount = 0;
  clearSlots(s.source.depth, rows);
  clearSlots(s.source.skinFriction, rows);
  clearSlots(s.source.tipResistance, rows);
  // One curve per row, with three more above the ground for a stick-up.
  clearSlots(s.curves, rows + 3);
  clearSlots(s.stiffness, areaRows + 2);
  clearSlots(s.elements, rows);
  clearSlots(s.extraInRange, extraDepths);
  clearSlots(s.extraCurves, extraDepths);
}

}  // namespace corvex
