/*
 * Writes the computation result heading and, for one capacity method at a time, a table of skin
 * friction, end bearing and ultimate capacity at each printed depth. The table can also be
 * mirrored into the plot-data stream. Rows follow the computation state's printedRows list, whose
 * entries index the depth array and the chosen method's result arrays. Each of the four shared
 * fields is formatted once into a fixed buffer and reused in the plot line unless it did not fit.
 */
#include "base/method_tables.h"

#include "base/fortran_format.h"
#include "base/report_text.h"

namespace corvex {
namespace {

// The indent is the number of leading blank columns, and rule is the count of asterisks above and
// below the text. In each case the rule matches the text's length, e.g. 18 for the general method.
struct TableTitle {
  int indent;
  int rule;
  const char* text;
};

// An unknown method code gives a zero indent, zero-length rules and empty text, so the title
// prints as three empty lines.
TableTitle titleOf(int code) {
  switch (code) {
    case kMethodUserSpecified:
      return {29, 18, "* GENERAL METHOD *"};
    case kMethodFhwa:
      return {28, 22, "*  FED. HWY. METHOD  *"};
    case kMethodUsace:
      return {28, 22, "* ARMY CORPS METHOD  *"};
    case kMethodLambda:
      return {28, 22, "*  LAMBDA 2 METHOD   *"};
    case kMethodApi:
      return {28, 22, "*  API RP-2A (1994)  *"};
    case kMethodNgi:
      return {10, 52, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *"};
    case kMethodIcpMtd:
      return {20, 35, "*  IMPERIAL COLLEGE (MTD) METHOD  *"};
    case kMethodFugro:
      return {20, 35, "*    FUGRO 2004 (FUGRO) METHOD    *"};
    case kMethodUwa:
      return {13, 45, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"};
    default:
      return {0, 0, ""};
  }
}

}  // namespace

void writeResultHeading(RunState& state) {
  std::ostream& out = state.context.report;
  writeEmptyLines(out, 3);
  writeLine(out, "1");
  writeLine(out, fmtX(10) + repeated('*', 22));
  writeLine(out, fmtX(10) + "* COMPUTATION RESULT *");
  writeLine(out, fmtX(10) + repeated('*', 22));
}

namespace {

// A plot-data field from the report field of the same width and decimals: the same text
// when the value fits, else the plot-data file's own fallback.
ReportLine& plotField(ReportLine& line, std::string_view reportField, double value, int width,
                      int decimals) {
  // A report field containing an asterisk is treated as not fitting its width, and the value is
  // then reformatted with the plot fallback.
  if (reportField.find('*') == std::string_view::npos) return line.a(reportField);
  return line.plot(value, width, decimals);
}

// The table and, with `plot`, the method's plot-data block, whose first four fields have the
// widths and decimals of the table's and are formatted once for both.
void writeMethodRows(RunState& state, int code, std::ostream* plot) {
  std::ostream& out = state.context.report;
  const UnitLabels& labels = state.context.labels;
  const ComputationState& c = state.computation;
  const MethodResults& m = c.methods[code];
  const TableTitle title = titleOf(code);
  // In tension the third column is headed as self weight, but its values still come from the
  // endBearing array.
  const bool tension = state.input.loadingType == kLoadingTension;

  writeEmptyLines(out, 3);
  writeLine(out, fmtX(title.indent) + repeated('*', title.rule));
  writeLine(out, fmtX(title.indent) + title.text);
  writeLine(out, fmtX(title.indent) + repeated('*', title.rule));
  writeEmptyLines(out, 2);
  if (tension) {
    writeLine(out, fmtX(10) + "   PILE       TOTAL SKIN       SELF      ULTIMATE");
    writeLine(out, fmtX(10) + "PENETRATION   FRICTION        WEIGHT     CAPACITY");
  } else {
    writeLine(out, fmtX(10) + "   PILE       TOTAL SKIN       END       ULTIMATE");
    writeLine(out, fmtX(10) + "PENETRATION   FRICTION       BEARING     CAPACITY");
  }
  writeLine(out, ReportLine()
                     .x(14)
                     .a(labels.length, 3)
                     .x(10)
                     .a(labels.force, 3)
                     .x(11)
                     .a(labels.force, 3)
                     .x(10)
                     .a(labels.force, 3)
                     .str());
  for (int r = 1; r <= c.printedRowCount; ++r) {
    const int i = c.printedRows[r];
    // Each buffer is exactly its field width with no terminator, and is read only through
    // string_views of that same length.
    char depth[7], skin[8], end[8], ultimate[9];
    putF(depth, c.rowDepth[i], 7, 2);
    putF(skin, m.skinFriction[i], 8, 1);
    putF(end, m.endBearing[i], 8, 1);
    putF(ultimate, m.ultimateCapacity[i], 9, 1);
    const std::string_view depthField(depth, 7), skinField(skin, 8), endField(end, 8),
        ultimateField(ultimate, 9);
    ReportLine line;
    line.x(11).a(depthField).x(6).a(skinField).x(6).a(endField);
    // A plug flag of 2 puts an asterisk after the end bearing, except for the user-specified
    // method. The asterisk takes one of the four blank columns, so the ultimate capacity stays
    // aligned.
    if (code != kMethodUserSpecified && m.plugFlag[i] == 2) {
      line.a("*").x(3);
    } else {
      line.x(4);
    }
    line.a(ultimateField);
    writeLine(out, line.str());
    if (plot == nullptr) continue;
    ReportLine plotLine;
    plotField(plotLine.x(2), depthField, c.rowDepth[i], 7, 2).x(2);
    plotField(plotLine, skinField, m.skinFriction[i], 8, 1).x(2);
    plotField(plotLine, endField, m.endBearing[i], 8, 1).x(2);
    plotField(plotLine, ultimateField, m.ultimateCapacity[i], 9, 1).x(2);
    // The fifth plot field, the reported friction, has no table counterpart and is always written
    // through the plot formatter with three decimals.
    plotLine.plot(m.reportedFriction[i], 9, 3);
    writeLine(*plot, plotLine.str());
  }
}

}  // namespace

// Report-only variant: a null plot stream makes the row loop skip every plot line.
void writeMethodTable(RunState& state, int code) { writeMethodRows(state, code, nullptr); }

// Writes the table and the plot-data block together, into the run context's plot stream.
void writeMethodTableAndPlotBlock(RunState& state, int code) {
  writeMethodRows(state, code, &state.context.plot);
}

}  // namespace corvex
