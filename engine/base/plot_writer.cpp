/*
 * Writes the plot-data file: one header line of four integers, each in six columns, then one block
 * for each method. A block has one line for each printed depth row. Both the header's row count
 * and each block's length come from printedRowCount, so a reader can size each block from the
 * header.
 */
#include "base/plot_writer.h"

#include "base/fortran_format.h"
#include "base/report_text.h"

namespace corvex {

void writePlotHeader(RunState& state, int methodBlockCount) {
  const InputModel& in = state.input;
  ReportLine line;
  line.i(methodBlockCount, 6)
      .i(state.computation.printedRowCount, 6)
      // every flag but English is run as SI
      .i(in.unitSystem == kUnitsEnglish ? kUnitsEnglish : kUnitsSi, 6)
      .i(in.tzMethod, 6);
  writeLine(state.context.plot, line.str());
}

void writePlotMethodBlock(RunState& state, int code) {
  const ComputationState& c = state.computation;
  const MethodResults& m = c.methods[code];
  for (int r = 1; r <= c.printedRowCount; ++r) {
    // Row r of the block is depth row printedRows[r], so the lines follow the print interval, not
    // every depth row.
    const int i = c.printedRows[r];
    ReportLine line;
    line.x(2)
        .plot(c.rowDepth[i], 7, 2)
        .x(2)
        .plot(m.skinFriction[i], 8, 1)
        .x(2)
        .plot(m.endBearing[i], 8, 1)
        .x(2)
        .plot(m.ultimateCapacity[i], 9, 1)
        .x(2)
        .plot(m.reportedFriction[i], 9, 3);
    writeLine(state.context.plot, line.str());
  }
}

}  // namespace corvex
