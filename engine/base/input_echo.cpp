/*
 * Writes the report's echo of the project input, from the title block down to the soil profile
 * tables. writeProjectEcho runs seven section writers in a fixed order. Each writer reads the
 * input model and the unit labels from the run state and writes fixed-width lines to the report
 * stream, using ReportLine and the helpers for empty and indented lines. The axial stiffness
 * section also sets the modulus label in the shared labels as it writes it. The soil tables end
 * with the offshore soil table.
 */
#include "base/input_echo.h"

#include <cmath>

#include "base/fortran_format.h"
#include "base/offshore_echo.h"
#include "base/report_text.h"

namespace corvex {
namespace {

// Pi rounded to single precision, as the section areas of the echo use it.
constexpr double kSinglePrecisionPi = 3.14159989;

// Puts the ten blank columns from fmtX(10) in front of the text; this is the left margin that most
// echo lines share.
std::string indent(std::string_view text) { return fmtX(10) + std::string(text); }

bool english(const InputModel& in) { return in.unitSystem == kUnitsEnglish; }

// Maps a switch index from 1 to 9 to its report line. Any other index gives an empty string, so an
// unknown value prints as a blank indented line. writeMethods passes both the t-z method and the
// capacity switch indices through this one table.
const char* methodLine(int switchIndex) {
  switch (switchIndex) {
    case 1:
      return "- FHWA (Federal Highway Administration)";
    case 2:
      return "- USACE (U.S. Army Corps of Engineers)";
    case 3:
      return "- Revised Lambda";
    case 4:
      return "- API RP 2A (American Petroleum Institute)";
    case 5:
      return "- Load-transfer Units specified by User";
    case 6:
      return "- NGI (Norwegian Geotechnical Institute)";
    case 7:
      return "- ICP/MTD (Imperial College of London)";
    case 8:
      return "- FUGRO (Offshore Driven Piles in Sand)";
    case 9:
      return "- UWA (University of Western Australia)";
    default:
      return "";
  }
}

// A switch counts as selected only when its value is exactly 1. The tension factor line and the
// taper angle line both depend on this test.
bool apiSelected(const InputModel& in) { return in.methodSwitch[kSwitchApi] == 1; }

// Pile type 6, or precast concrete with a perimeter given.
bool noncircular(const InputModel& in) {
  // A precast concrete pile with a perimeter of exactly zero counts as circular. echoedSectionArea
  // repeats this same test inline.
  return in.pileType == kPileHSection ||
         (in.pileType == kPilePrecastConcrete && in.perimeter != 0.0);
}

// Each free-text field is passed through fixedText at the 72 columns it was read with, then at the
// width the line allows: 70 for the title, and 60 after the prefix for the designer and job
// number.
void writeTitleBlock(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  writeEmptyLines(out, 3);
  // A line holding only the character 1 comes before the heading, as it does in
  // writeResultHeading.
  writeLine(out, "1");
  writeLine(out, indent(repeated('*', 21)));
  writeLine(out, indent("* INPUT INFORMATION *"));
  writeLine(out, indent(repeated('*', 21)));
  writeEmptyLines(out, 3);
  writeLine(out, indent(fixedText(fixedText(in.title, 72), 70)));
  writeEmptyLines(out, 1);
  writeLine(out, indent("DESIGNER   : " + fixedText(fixedText(in.designer, 72), 60)));
  writeEmptyLines(out, 1);
  writeLine(out, indent("JOB NUMBER : " + fixedText(fixedText(in.jobNumber, 72), 60)));
}

void writeMethods(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  writeEmptyLines(out, 2);
  writeLine(out, indent("METHOD FOR UNIT LOAD TRANSFERS : "));
  writeEmptyLines(out, 1);
  // The t-z method is looked up in the same table as the capacity switches, so t-z method 5 prints
  // the user-specified load-transfer line.
  writeLine(out, indent(methodLine(in.tzMethod)));
  writeLine(out,
            indent(in.reducedCurvesSwitch == 1
                       ? "  Reduced Unit Side Friction and Unit Side Resistance are used."
                       : "  Unfactored Unit Side Friction and Unit Side Resistance are used."));

  writeEmptyLines(out, 3);
  writeLine(out, indent("COMPUTATION METHOD(S) FOR PILE CAPACITY : "));
  writeEmptyLines(out, 1);
  // Switches are scanned in index order, so every selected method is listed and the output order
  // is fixed. Switch 2 adds the critical-depth lines and switch 7 adds the clay drainage line.
  for (int s = 1; s <= 9; ++s) {
    if (in.methodSwitch[s] != 1) continue;
    writeLine(out, indent(methodLine(s)));
    if (s == 2) {
      writeLine(out, indent("  # Critical Depth Method for Sand:"));
      // Only the two named modes have their own text; any other mode value falls to the
      // density-based line.
      if (in.criticalDepthMode == kCriticalDepthAtStress) {
        writeLine(out, indent("    At Effective Stress Reaching 3,500 psf (185 kPa)"));
      } else if (in.criticalDepthMode == kCriticalDepthUser) {
        writeLine(out, ReportLine()
                           .x(10)
                           .a("    At User-Specified Critical Depth =")
                           .f(in.userCriticalDepth, 10, 2)
                           .x(1)
                           .a(state.context.labels.length, 3)
                           .str());
      } else {
        writeLine(out, indent("    10 to 20 Pile Diameter based on the Density"));
      }
    }
    if (s == 7) writeClayDrainageLine(out, in);
  }
}

void writeLoading(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  // Any loading type other than the tension constant is echoed as compression.
  const bool tension = in.loadingType == kLoadingTension;
  writeEmptyLines(out, 2);
  writeLine(out, indent("TYPE OF LOADING : "));
  writeLine(out, indent(tension ? "- TENSION  " : "- COMPRESSION  "));
  if (tension && apiSelected(in)) {
    writeLine(out, ReportLine()
                       .x(10)
                       .a("  REDUCTION FACTOR FOR TENSION LOADING =")
                       .f(in.tensionFactor, 10, 2)
                       .str());
  }
}

void writePileType(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  writeEmptyLines(out, 2);
  writeLine(out, indent("PILE TYPE : "));
  writeEmptyLines(out, 1);
  const char* text = "";
  // A pile type outside the listed constants leaves the text empty, so the report shows a blank
  // indented line.
  switch (in.pileType) {
    case kPileSteelPipe:
      text = "Steel pipe pile or non-tapered portion of monotube pile";
      break;
    case kPileTimber:
      text = "Timber pile";
      break;
    case kPilePrecastConcrete:
      text = in.perimeter != 0.0 ? "Precast concrete pile (Square/Rectangular/Orthogonal)"
                                 : "Precast concrete pile (Circular/Tubular)";
      break;
    case kPileStepTaper:
      text = "Raymond step-taper pile";
      break;
    case kPileUniformTaper:
      text = "Raymond Uniform taper pile";
      break;
    case kPileHSection:
      text = "H-Pile/Steel Pile";
      break;
    case kPileMonotubeTaper:
      text = "Tapered portion of Monotube pile";
      break;
    default:
      break;
  }
  writeLine(out, indent(text));
  // The timber pile counts as tapered here together with the three taper types. The steel pipe,
  // precast concrete and H-section types never get the taper line.
  const bool tapered = in.pileType == kPileTimber || in.pileType == kPileStepTaper ||
                       in.pileType == kPileUniformTaper || in.pileType == kPileMonotubeTaper;
  // The taper angle is shown only when all three hold: the API switch is selected, the pile is
  // tapered and the angle is positive.
  if (apiSelected(in) && tapered && in.taperAngle > 0.0) {
    writeLine(out, ReportLine()
                       .x(10)
                       .a("Angle of taper for a tapered pile  (degrees) =")
                       .f(in.taperAngle, 10, 2)
                       .str());
  }
}

// Cross-section area shown in area mode 0 (in2 or m2).
double echoedSectionArea(const InputModel& in) {
  // For a noncircular section the tip area is shown. The input reader divided English tip areas by
  // 144 to store them in ft2, so multiplying by 144 restores the in2 value. For example, 20 in2 is
  // stored as 0.13889 and echoed as 20.00.
  if (in.pileType == kPileHSection ||
      (in.pileType == kPilePrecastConcrete && in.perimeter != 0.0)) {
    return english(in) ? in.tipArea * 144.0 : in.tipArea;  // the tip area as read
  }
  // Circular area is pi/4·(OD²−ID²). The inner diameter counts only for a steel pipe, so the other
  // types are echoed as solid. Example: OD 24 in and ID 22.5 in give 0.78539997·69.75 ≈ 54.78 in2.
  // SI diameters are in mm, so dividing by 10^6 gives m2.
  const double od2 = in.outerDiameter * in.outerDiameter;
  const double id2 = in.pileType == kPileSteelPipe ? in.innerDiameter * in.innerDiameter : 0.0;
  const double area = kSinglePrecisionPi / 4.0 * (od2 - id2);
  return english(in) ? area : area / 1000.0 / 1000.0;
}

void writeAxialStiffness(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  UnitLabels& labels = state.context.labels;
  // The modulus label is stored in the shared labels here, not in setUnitLabels, so it holds its
  // value only after this section has run.
  labels.modulus = english(in) ? "PSI" : "KPA";
  writeEmptyLines(out, 2);
  writeLine(out, indent("DATA FOR AXIAL STIFFNESS : "));
  writeEmptyLines(out, 1);
  writeLine(out, ReportLine()
                     .x(10)
                     .a("- MODULUS OF ELASTICITY     =")
                     .e(in.elasticModulus, 10, 3)
                     .x(1)
                     .a(labels.modulus, 3)
                     .str());
  // In the along-depth mode the area rows from 1 to the row count are listed as read, and the
  // single cross-section line is skipped by the return.
  if (in.areaMode == kAreaAlongDepth) {
    writeLine(out, indent("- CROSS SECTION AREA ALONG DEPTH"));
    writeLine(out, ReportLine()
                       .x(10)
                       .a(" DEPTH,")
                       .a(labels.length, 3)
                       .x(10)
                       .a(" AREA,")
                       .a(labels.area, 3)
                       .str());
    for (int r = 1; r <= in.areaRowCount; ++r) {
      writeLine(out, ReportLine()
                         .x(10)
                         .f(in.areaRows[r].distanceFromHead, 10, 2)
                         .x(10)
                         .f(in.areaRows[r].area, 10, 2)
                         .str());
    }
    return;
  }
  // Constant mode shows the area given in record 9 as read; any other mode shows the area derived
  // from the section geometry.
  const double area = in.areaMode == kAreaConstant ? in.constantSectionArea : echoedSectionArea(in);
  writeLine(out, ReportLine()
                     .x(10)
                     .a("- CROSS SECTION AREA        =")
                     .f(area, 10, 2)
                     .x(1)
                     .a(labels.area, 3)
                     .str());
}

// Writes one labelled value: the text after ten blank columns, the value in ten columns with two
// decimals, one blank, and a three-column unit label.
void writeValueLine(std::ostream& out, std::string_view text, double value,
                    const std::string& label) {
  writeLine(out, ReportLine().x(10).a(text).f(value, 10, 2).x(1).a(label, 3).str());
}

void writeLengths(std::ostream& out, const InputModel& in, const UnitLabels& labels) {
  writeValueLine(out, "- TOTAL PILE LENGTH, TL     =", in.totalLength, labels.length);
  writeValueLine(out, "- PILE STICKUP LENGTH, PSL  =", in.stickUpLength, labels.length);
  writeValueLine(out, "- ZERO FRICTION LENGTH, ZFL =", in.zeroFrictionLength, labels.length);
}

void writeIncrement(std::ostream& out, const InputModel& in, const UnitLabels& labels) {
  writeLine(out, indent("- INCREMENT OF PILE LENGTH"));
  writeValueLine(out, "  USED IN COMPUTATION       =", in.depthIncrement, labels.length);
}

// The enhanced end section is shown when one was given. Without one, the input reader set
// its length to the total length less 1e-7; that default, like a section as long as the
// embedded pile, is not an enhanced end section and is not shown.
bool hasEnhancedEndSection(const InputModel& in) {
  // Example: TL 60 and PSL 5 give an embedded length of 55. An enhanced length of 55, or of the
  // default 59.9999999, hides the section, while a length of 40 shows it. The default is matched
  // within 1e-9 rather than exactly.
  const double embedded = in.totalLength - in.stickUpLength;
  const double lengthDefault = in.totalLength - 1.0e-7;
  return in.enhancedEndLength != embedded &&
         std::fabs(in.enhancedEndLength - lengthDefault) > 1.0e-9;
}

void writePileProperties(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  const UnitLabels& labels = state.context.labels;
  writeEmptyLines(out, 2);
  // Noncircular piles show perimeter and tip area instead of diameters and stop there. Circular
  // piles other than steel pipe stop after the increment. Only a steel pipe shows its inner
  // diameter, the optional enhanced end section and the plug condition.
  if (noncircular(in)) {
    writeLine(out, indent("NONCIRCULAR PILE PROPERTIES : "));
    writeEmptyLines(out, 1);
    writeLengths(out, in, labels);
    // The perimeter is given in inches (mm), like the diameters, so it carries their label.
    writeValueLine(out, "- PERIMETER OF PILE         =", in.perimeter, labels.diameter);
    writeValueLine(out,
                   "- TIP AREA OF PILE          =", english(in) ? in.tipArea * 144.0 : in.tipArea,
                   labels.area);
    writeIncrement(out, in, labels);
    return;
  }
  writeLine(out, indent("CIRCULAR PILE PROPERTIES : "));
  writeEmptyLines(out, 1);
  writeValueLine(out, "- OUTSIDE DIAMETER, OD      =", in.outerDiameter, labels.diameter);
  if (in.pileType != kPileSteelPipe) {
    writeLengths(out, in, labels);
    writeIncrement(out, in, labels);
    return;
  }
  writeValueLine(out, "- INTERNAL DIAMETER, ID     =", in.innerDiameter, labels.diameter);
  writeLengths(out, in, labels);
  writeIncrement(out, in, labels);
  if (hasEnhancedEndSection(in)) {
    writeLine(out, indent("- LENGTH OF ENHANCED "));
    writeValueLine(out, "  END SECTION               =", in.enhancedEndLength, labels.length);
    writeLine(out, indent("- INTERNAL DIAMETER OF "));
    writeValueLine(out, "  ENHANCED END SECTION      =", in.enhancedEndInnerDiameter,
                   labels.diameter);
  }
  writeEmptyLines(out, 2);
  writeLine(out, indent("PLUGGED/UNPLUGGED CONDITIONS : "));
  // Any plug mode other than the plugged and unplugged constants prints the program-calculated
  // text.
  const char* plug = in.plugMode == kPlugPlugged     ? "Plugged for open-ended pile"
                     : in.plugMode == kPlugUnplugged ? "Unplugged for open-ended pile"
                                                     : "Internal Pile Plug Calculated by Program";
  writeLine(out, indent(plug));
}

// The soil type is held as a double and compared exactly with each constant. Any other value
// prints four blanks, so the table columns stay aligned.
const char* soilName(double soilType) {
  if (soilType == kSoilSand) return "SAND";
  if (soilType == kSoilClay) return "CLAY";
  if (soilType == kSoilSilt) return "SILT";
  return "    ";
}

void writeSoilTables(RunState& state) {
  std::ostream& out = state.context.report;
  const InputModel& in = state.input;
  const UnitLabels& labels = state.context.labels;
  const int np = in.profilePointCount;

  writeEmptyLines(out, 3);
  writeLine(out, indent("SOIL INFORMATIONS :"));
  writeEmptyLines(out, 1);
  // This writes a line of blanks only: the ten-column margin plus 53 more columns.
  writeLine(out, indent(fmtX(53)));
  writeEmptyLines(out, 1);
  writeLine(out, indent("                  LATERAL    EFFECTIVE    FRICTION   BEARING"));
  writeLine(out, indent("          SOIL    EARTH      UNIT         ANGLE      CAPACITY"));
  writeLine(out, indent(" DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR"));
  writeLine(out, ReportLine().x(12).a(labels.length, 3).x(24).a(labels.unitWeight, 5).str());
  for (int k = 1; k <= np; ++k) {
    const ProfilePoint& p = in.points[k];
    writeLine(out, ReportLine()
                       .x(10)
                       .f(p.depth, 7, 2)
                       .x(3)
                       .a(soilName(p.soilType), 4)
                       .f(p.lateralCoefficient, 10, 2)
                       .f(p.effectiveUnitWeight, 13, 2)
                       .f(p.frictionAngle, 13, 2)
                       .f(p.nq, 10, 2)
                       .str());
  }

  writeEmptyLines(out, 3);
  writeLine(out, indent("MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED "));
  writeLine(out, indent("UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END"));
  writeLine(out, indent("FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING"));
  const std::string& s = labels.stress;
  writeLine(out, ReportLine()
                     .x(12)
                     .a(s, 3)
                     .x(7)
                     .a(s, 3)
                     .x(8)
                     .a(s, 3)
                     .x(7)
                     .a(s, 3)
                     .x(15)
                     .a(s, 3)
                     .x(7)
                     .a(s, 3)
                     .str());
  // The user unit skin friction and end bearing are not converted by the input reader, so in
  // English units they are divided by 1000 here to match the KSF label. For example, 2000 is shown
  // as 2.00.
  const double userScale = english(in) ? 1000.0 : 1.0;
  bool anyDefaulted = false;
  for (int k = 1; k <= np; ++k) {
    const ProfilePoint& p = in.points[k];
    // A maximum entered as zero or less was replaced by kNoLimit in the reader and flagged. Each
    // flagged value gets an asterisk after its field, and any flag on any point triggers the
    // footnote below.
    anyDefaulted = anyDefaulted || p.maxSideDefaulted == 1 || p.maxEndDefaulted == 1;
    writeLine(out, ReportLine()
                       .x(10)
                       .e(p.maxUnitSideFriction, 8, 2)
                       .a(p.maxSideDefaulted == 1 ? "*" : " ")
                       .e(p.maxUnitEndBearing, 9, 2)
                       .a(p.maxEndDefaulted == 1 ? "*" : " ")
                       .f(p.undrainedShear, 11, 2)
                       .f(p.remoldedShear, 10, 2)
                       .f(p.blowCount, 7, 2)
                       .f(p.userUnitSkinFriction / userScale, 11, 2)
                       .f(p.userUnitEndBearing / userScale, 10, 2)
                       .str());
  }
  // The footnote is written once, after the table, and only when at least one point had a
  // defaulted maximum.
  if (anyDefaulted) {
    writeEmptyLines(out, 1);
    writeLine(out, indent("* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING "));
    writeLine(out, indent("  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT "));
    writeLine(out, indent("  PLAN TO LIMIT THE COMPUTED DATA."));
  }

  writeEmptyLines(out, 3);
  writeLine(out, indent("         LRFD FACTOR  LRFD FACTOR    "));
  writeLine(out, indent("          ON UNIT      ON UNIT       "));
  writeLine(out, indent(" DEPTH    FRICTION     BEARING   "));
  writeLine(out, ReportLine().x(12).a(labels.length, 3).str());
  for (int k = 1; k <= np; ++k) {
    const ProfilePoint& p = in.points[k];
    writeLine(out, ReportLine()
                       .x(10)
                       .f(p.depth, 7, 2)
                       .x(1)
                       .f(p.sideReductionFactor, 8, 3)
                       .x(4)
                       .f(p.endReductionFactor, 8, 3)
                       .str());
  }
  // The offshore soil table comes last and is given the whole run state.
  writeOffshoreSoilTable(state);
}

}  // namespace

// The sections are written in report order. Both writePileProperties and writeSoilTables print
// after writeAxialStiffness has set the modulus label.
void writeProjectEcho(RunState& state) {
  writeTitleBlock(state);
  writeMethods(state);
  writeLoading(state);
  writePileType(state);
  writeAxialStiffness(state);
  writePileProperties(state);
  writeSoilTables(state);
}

}  // namespace corvex
