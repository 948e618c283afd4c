/*
 * Formats the load-transfer and load-settlement output as fixed-column report lines, along with a
 * parallel plot-data file. The solver holds loads in lb or kN and depths in inches or metres; the
 * writer prints English loads in kips and depths in feet. It also takes the stick-up off curve
 * depths so they read below ground. writerUnits builds the unit labels and the stick-up once for
 * each writer call. Where the report and the plot file share fields, these are formatted once and
 * sent to both, so the two files cannot disagree. Curve blocks in the plot file start with a count
 * line from writeCountLine.
 */
#include "settlement/settlement_writer.h"

#include "base/fortran_format.h"
#include "base/report_text.h"
#include "settlement/load_settlement.h"

namespace corvex::settlement {
namespace {

void line(std::ostream& out, const ReportLine& l) { writeLine(out, l.str()); }
void blank(std::ostream& out, int count) {
  for (int k = 0; k < count; ++k) out << '\n';
}

// English forces are held in pounds, so 2500 lb prints as 2.5; SI forces in kN pass unchanged.
double toKip(const WriterUnits& u, double load) { return u.english ? load / 1000.0 : load; }
// Inches to feet in English runs, e.g. 504 in prints as 42.0; metres pass unchanged.
double toRowDepth(const WriterUnits& u, double depth) { return u.english ? depth / 12.0 : depth; }

}  // namespace

WriterUnits writerUnits(const RunContext& context, const InputModel& input) {
  WriterUnits u;
  u.english = input.unitSystem == kUnitsEnglish;
  u.length = context.labels.length;
  u.force = context.labels.force;
  // English load transfer is labelled PSI whatever the run's stress label says.
  u.loadTransfer = u.english ? "PSI" : context.labels.stress;
  // English movements are in inches, which the diameter label names, while SI movements are in
  // metres, the length unit.
  u.movement = u.english ? context.labels.diameter : context.labels.length;
  // The stick-up is kept in working length (feet times 12 gives inches), the same unit as the
  // curve depths it is subtracted from.
  u.stickUp = u.english ? input.stickUpLength * 12.0 : input.stickUpLength;
  return u;
}

void writeLoadTransferIntro(std::ostream& report) {
  blank(report, 2);
  line(report, ReportLine().x(12).a("AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN"));
  line(report, ReportLine().x(12).a("IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION"));
  line(report, ReportLine().x(12).a("OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE."));
  blank(report, 1);
  // Together with the line before, this gives three blank lines between the note and the box.
  blank(report, 2);
  const std::string rule(49, '*');
  line(report, ReportLine().x(16).a(rule));
  line(report, ReportLine().x(16).a("* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *"));
  line(report, ReportLine().x(16).a("* CURVES FOR AXIAL LOADING                      *"));
  line(report, ReportLine().x(16).a(rule));
  blank(report, 2);
}

void writeTzTableHeading(std::ostream& report, const WriterUnits& units) {
  line(report, ReportLine()
                   .x(8)
                   .a("T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ")
                   .a("TRANSFER   PILE MOVEMENT"));
  // The column widths line the three unit labels up under the headings of the line above.
  line(report, ReportLine()
                   .x(11)
                   .a("NO.")
                   .x(6)
                   .a("POINTS")
                   .x(8)
                   .a(units.length, 3)
                   .x(14)
                   .a(units.loadTransfer, 3)
                   .x(13)
                   .a(units.movement, 3));
  blank(report, 1);
}

namespace {

// The lines of one curve, written to one stream or to two alike.
void writeTzCurveLines(std::ostream& out, std::ostream* copy, const TzCurve& curve, int number,
                       const WriterUnits& units) {
  // For example, a curve held at 504 in with a 24 in stick-up prints at 480 in, shown as 40.0 ft.
  const double belowGround = toRowDepth(units, curve.depth - units.stickUp);
  const ReportLine heading =
      ReportLine().x(8).i(number, 5).i(curve.pointCount, 11).e(belowGround, 16, 4);
  line(out, heading);
  if (copy != nullptr) line(*copy, heading);
  // All kCurvePointCount points are written, whatever curve.pointCount says; the count only
  // appears in the heading.
  for (int k = 1; k <= kCurvePointCount; ++k) {
    const ReportLine point = ReportLine().x(40).e(curve.t[k], 17, 4).e(curve.z[k], 16, 4);
    line(out, point);
    if (copy != nullptr) line(*copy, point);
  }
}

}  // namespace

void writeTzCurve(std::ostream& out, const TzCurve& curve, int number, const WriterUnits& units) {
  writeTzCurveLines(out, nullptr, curve, number, units);
}

void writeTzCurves(std::ostream& report, std::ostream& plot, const SettlementState& st,
                   const WriterUnits& units) {
  writeTzTableHeading(report, units);
  // The plot block starts with the number of curves that follow, leaving out the stick-up curves.
  // Numbering restarts at 1 with the first curve written.
  writeCountLine(plot, st.curveCount - st.stickUpCurveCount);
  int number = 0;
  for (int k = st.stickUpCurveCount + 1; k <= st.curveCount; ++k) {
    ++number;
    // The report and the plot-data file carry the same lines: formatted once for both.
    writeTzCurveLines(report, &plot, st.curves[k], number, units);
  }
}

void writeQwCurve(std::ostream& report, const QwCurve& qw, const WriterUnits& units) {
  // Report only; the q-w curve has no plot-data block.
  blank(report, 3);
  line(report, ReportLine().x(8).a("TIP   LOAD").x(8).a("TIP MOVEMENT"));
  line(report, ReportLine().x(12).a(units.force, 3).x(15).a(units.movement, 3));
  blank(report, 1);
  for (int k = 1; k <= kCurvePointCount; ++k) {
    // Tip load in kips or kN, and tip movement in the working length unit with no conversion.
    line(report, ReportLine().e(toKip(units, qw.q[k]), 18, 4).e(qw.w[k], 19, 4));
  }
}

namespace {

// The table of one tip movement and, with a plot-data file, its load-distribution block.
// The block repeats two fields of each table row (average load and movement, both E10.3),
// which are formatted once for both.
void writeTipMovementRows(std::ostream& report, std::ostream* plot, const SettlementState& st,
                          const TipMovementResult& result, const WriterUnits& units) {
  blank(report, 3);
  line(report, ReportLine().x(8).a("ASSUMED TIP MOVEMENT").x(8).a("TIP   LOAD"));
  line(report, ReportLine().x(17).a(units.movement, 3).x(20).a(units.force, 3));
  // The assumed tip movement and the tip load from the q-w curve, the two values the march started
  // from.
  line(report, ReportLine().e(result.tipMovement, 23, 4).e(toKip(units, result.tipLoad), 23, 4));

  blank(report, 3);
  line(report, ReportLine()
                   .x(5)
                   .a("DEPTH   LOAD")
                   .x(5)
                   .a("LOAD")
                   .x(6)
                   .a("TOTAL")
                   .x(6)
                   .a("AVG")
                   .x(5)
                   .a("COMP")
                   .x(7)
                   .a("TOTAL     AVG"));
  line(report, ReportLine()
                   .x(11)
                   .a("TRANSFER   INCR")
                   .x(6)
                   .a("LOAD")
                   .x(7)
                   .a("LOAD")
                   .x(4)
                   .a("OF INCR    MVMNT     MVMNT"));
  line(report, ReportLine()
                   .x(6)
                   .a(units.length, 3)
                   .x(3)
                   .a(units.loadTransfer, 3)
                   .x(8)
                   .a(units.force, 3)
                   .x(7)
                   .a(units.force, 3)
                   .x(8)
                   .a(units.force, 3)
                   .x(5)
                   .a(units.movement, 3)
                   .x(8)
                   .a(units.movement, 3)
                   .x(7)
                   .a(units.movement, 3));

  // The first row is the tip itself: its total load and total movement. Then one row per
  // element from the tip upward, at the element's mid-depth from the pile head.
  line(report, ReportLine()
                   .x(3)
                   .f(toRowDepth(units, st.pileLength), 7, 2)
                   .x(9)
                   .x(10)
                   .e(toKip(units, result.tipLoad), 10, 3)
                   .x(20)
                   .e(result.tipMovement, 10, 3));
  // Element 1 is at the tip, so rows run upward from the tip to the head.
  for (int b = 1; b <= st.source.elementCount; ++b) {
    const ElementResult& e = st.elements[b];
    // The average load and movement are formatted once into ten-character buffers. The views span
    // all ten characters, so the report and plot lines carry identical fields.
    char load[10], movement[10];
    putE(load, toKip(units, e.averageLoad), 10, 3);
    putE(movement, e.averageMovement, 10, 3);
    const std::string_view loadField(load, sizeof load), movementField(movement, sizeof movement);
    line(report, ReportLine()
                     .x(3)
                     .f(toRowDepth(units, e.midDepth), 7, 2)
                     .f(e.loadTransfer, 9, 2)
                     .e(toKip(units, e.loadIncrement), 10, 3)
                     .x(10)
                     .a(loadField)
                     .e(e.compression, 10, 3)
                     .x(10)
                     .a(movementField));
    // Same column layout as writeLoadDistributionBlock, so blocks from solved runs and from the
    // refusal path read alike.
    if (plot != nullptr) {
      line(*plot, ReportLine()
                      .x(3)
                      .e(toRowDepth(units, e.midDepth), 10, 3)
                      .x(3)
                      .a(loadField)
                      .x(3)
                      .a(movementField));
    }
  }
  // Shown when any element ended without converging, whether it ran out of rounds or stopped on a
  // non-finite guess.
  if (result.unconvergedElements > 0) {
    blank(report, 1);
    line(report, ReportLine()
                     .x(5)
                     .a("NOTE: ")
                     .i(result.unconvergedElements, 4)
                     .a(" ELEMENT(S) DID NOT CONVERGE WITHIN ")
                     .i(kMaxIterationRounds, 3)
                     .a(" ITERATIONS (FIRST: ELEMENT")
                     .i(result.firstUnconvergedElement, 4)
                     .a(" FROM THE TIP)."));
    line(report, ReportLine().x(5).a("      THE VALUES OF THEIR LAST ITERATION ARE SHOWN."));
  }
}

}  // namespace

void writeTipMovementTable(std::ostream& report, const SettlementState& st,
                           const TipMovementResult& result, const WriterUnits& units) {
  // A null plot stream writes the table alone, without a load-distribution block.
  writeTipMovementRows(report, nullptr, st, result, units);
}

void writeTipMovementAndLoadDistribution(std::ostream& report, std::ostream& plot,
                                         const SettlementState& st, const TipMovementResult& result,
                                         const WriterUnits& units) {
  writeTipMovementRows(report, &plot, st, result, units);
}

void writeLoadDistributionBlock(std::ostream& plot, const SettlementState& st,
                                const WriterUnits& units) {
  // Formats load and movement here directly, with the same E10.3 fields as the shared fields in
  // writeTipMovementRows.
  for (int b = 1; b <= st.source.elementCount; ++b) {
    const ElementResult& e = st.elements[b];
    line(plot, ReportLine()
                   .x(3)
                   .e(toRowDepth(units, e.midDepth), 10, 3)
                   .x(3)
                   .e(toKip(units, e.averageLoad), 10, 3)
                   .x(3)
                   .e(e.averageMovement, 10, 3));
  }
}

void writeLoadSettlement(std::ostream& report, std::ostream& plot, const SettlementState& st,
                         const WriterUnits& units) {
  blank(report, 3);
  line(report, ReportLine().x(22).a("LOAD VERSUS SETTLEMENT CURVE"));
  line(report, ReportLine().x(22).a(std::string(28, '*')));
  blank(report, 3);
  line(report,
       ReportLine().x(8).a("TOP  LOAD     TOP MOVEMENT       TIP  LOAD ").x(5).a("TIP MOVEMENT"));
  line(report, ReportLine()
                   .x(11)
                   .a(units.force, 3)
                   .x(13)
                   .a(units.movement, 3)
                   .x(14)
                   .a(units.force, 3)
                   .x(12)
                   .a(units.movement, 3));
  // One row per tip movement; the identical row goes to the plot file, whose zero rows in the
  // refusal path take the same layout.
  for (int k = 1; k <= kTipMovementCount; ++k) {
    const TipMovementResult& r = st.results[k];
    const ReportLine row = ReportLine()
                               .e(toKip(units, r.headLoad), 17, 4)
                               .e(r.headMovement, 16, 4)
                               .e(toKip(units, r.tipLoad), 16, 4)
                               .e(r.tipMovement, 16, 4);
    line(report, row);
    line(plot, row);
  }
}

// The count is right-aligned in a twelve-character field as the first line of a plot block.
void writeCountLine(std::ostream& plot, int count) { line(plot, ReportLine().i(count, 12)); }

}  // namespace corvex::settlement
