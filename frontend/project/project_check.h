#pragma once
// The checks made on a project before it is handed to the engine: errors that make the
// analysis meaningless or impossible (the run does not start) and warnings about values
// outside the ranges an engineer would expect (the run may go on once the user confirms).
// Each finding names the editor window, the field, the layer where there is one, and the
// value, so that the user can find and mend it. Used by Run Analysis and `corvexrun --check`.
#include <string>
#include <vector>

#include "project/evaluator.h"

namespace corvex {

class TProgramData;
class TProjectTables;

enum class TCheckSeverity { Error, Warning };

// The editor window in which the value of a finding is changed.
enum class TCheckEditor {
  PileMaterial,  // pile type, taper angle, modulus, cross-section area
  PileSection,   // the circular or noncircular pile window, whichever is in use
  SoilLayers,
  ComputationMethods,  // methods, tension factor
  ControlOptions,      // computation increment
  ExtraTzDepths,
  CptData,
  ProjectFile,  // the file itself could not be read (corvexrun --check)
};

// The field of a finding, when it is one of the single values of the project (the editor can
// then put the cursor in it).
enum class TCheckField {
  None,
  TotalLength,
  StickupLength,
  OuterDiameter,
  InnerDiameter,
  EndSectionLength,
  EndSectionDiameter,
  ZeroFrictionLength,
  Perimeter,
  TipArea,
  Modulus,
  TaperAngle,
  Increment,
  TensionFactor,
};

struct TCheckFinding {
  TCheckSeverity Severity = TCheckSeverity::Error;
  TCheckEditor Editor = TCheckEditor::SoilLayers;
  int Layer = 0;     // layer number from 1, 0 when the finding is not about one layer
  std::string Text;  // one sentence: window, field, layer, value and what is wrong
  TCheckField Field = TCheckField::None;
};

// The ranges of soil and pile values that an engineer would expect, with their units. A value
// outside its range is a warning, not an error: unusual soils exist.
struct TExpectedRange {
  const char* Quantity;
  double EnglishLow;
  double EnglishHigh;
  const char* EnglishUnit;
  double SILow;
  double SIHigh;
  const char* SIUnit;
};

namespace expected_range {
// Effective unit weight of soil: submerged soils about 30 lb/ft^3 (4.7 kN/m^3), dense soils
// above the water table up to about 140 lb/ft^3 (22 kN/m^3).
inline constexpr TExpectedRange kUnitWeight{
    "effective unit weight", 30.0, 140.0, "lbs/ft^3", 4.7, 22.0, "kN/m^3"};
// Friction angle of sands and silts: very loose silt about 20 degrees, very dense gravelly sand
// about 45 degrees.
inline constexpr TExpectedRange kFrictionAngle{"friction angle", 20.0, 45.0, "degrees", 20.0, 45.0,
                                               "degrees"};
// Lateral earth pressure coefficient along a driven pile: about 0.3 (loose, normally
// consolidated) up to about 3 (heavily overconsolidated, large displacement).
inline constexpr TExpectedRange kKo{"Ko", 0.3, 3.0, "", 0.3, 3.0, ""};
// LRFD reduction (resistance) factors and the tension factor reduce a capacity: 0 to 1.
inline constexpr TExpectedRange kReductionFactor{"reduction factor", 0.0, 1.0, "", 0.0, 1.0, ""};
inline constexpr TExpectedRange kTensionFactor{"tension factor", 0.0, 1.0, "", 0.0, 1.0, ""};
}  // namespace expected_range

// The largest magnitude a number of the project may have, the same that entry allows. Far
// beyond any pile or soil value, and small enough that every number the program writes reads
// back as the same finite value.
inline constexpr double kLargestValue = evaluator::kLargestEntry;

// Capacities of the engine's tables.
inline constexpr int kMostProfilePoints = 80;
inline constexpr int kMostIncrements = 500;
inline constexpr int kMostCptPoints = 1000;
inline constexpr int kMostExtraDepths = 100;
inline constexpr int kMostAreaRows = 100;

// Checks the project with its tables; errors first, in the order of the editors.
std::vector<TCheckFinding> CheckProject(const TProgramData& project, TProjectTables& tables);

// Reads a project file with its CPT file as the main window opens it, and checks it. A file that
// cannot be read completely is an error.
std::vector<TCheckFinding> CheckProjectFile(const std::string& path);

bool HasErrors(const std::vector<TCheckFinding>& findings);

// "error: " or "warning: " followed by the finding's text (corvexrun --check).
std::string FindingLine(const TCheckFinding& finding);

// Every finding's line, each ended by a line break.
std::string FindingLines(const std::vector<TCheckFinding>& findings);

// The name of the editor window of a finding, as its title shows it.
std::string EditorTitle(TCheckEditor editor, bool circular);

}  // namespace corvex
