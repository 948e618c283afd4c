// The project check: one sound project, then a table of cases, each a single change to it and
// the finding it must give (severity and the words that name the field, layer and value).
#include "project/project_check.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "project/program_data.h"
#include "project/project_tables.h"

using namespace corvex;

namespace {

// An 18 in open steel pipe, 41 ft long with 1 ft stick-up (40 ft embedded), in sand 0-30 ft,
// clay 30-50 ft and sand 50-60 ft; English units, API RP 2A, 1 ft increments.
struct TSoundProject {
  // tables is declared before project, and members are built in declaration order, so the tables
  // exist when TProgramData::Create receives them here; swapping the two lines would hand Create
  // an unconstructed object.
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);

  // Only the pile and soil values a sound project needs are set here; everything else keeps what
  // Create gave it. Each case then starts from this state and makes its one change, so any finding
  // it gives comes from that change.
  TSoundProject() {
    project.OuterDiameter = 18;
    project.InnerDiameter = 17;
    project.Modulus = 29000000;
    project.TotalLength = 41;
    project.StickupLength = 1;
    // Three layer rows, with row 1 set to clay; rows 0 and 2 keep the soil type Create gave them,
    // which the findings below report as sand.
    TGridTable& d = tables.D;
    d.SetRowCount(3);
    d.Cell(soil_column::kSoilType, 1).SetInteger(kClay);
    // The bottoms at 30, 50 and 60 ft make layers 30, 20 and 10 ft thick. The deepest bottom has
    // to reach the tip plus two diameters, 40 + 2 × 1.5 = 43 ft, or a warning follows (see the
    // "deepest layer" case).
    d.Cell(soil_column::kBottomDepth, 0).SetFloat(30);
    d.Cell(soil_column::kBottomDepth, 1).SetFloat(50);
    d.Cell(soil_column::kBottomDepth, 2).SetFloat(60);
    // Rows 0 and 1 of a layer table hold its values at the top and at the bottom, as the findings'
    // "at the top" and "at the bottom" show.
    for (int layer : {0, 2}) {
      TGridTable& sand = tables.LayerData(layer);
      for (int row : {0, 1}) {
        sand.Cell(sand_column::kUnitWeight, row).SetFloat(60);
        sand.Cell(sand_column::kFrictionAngle, row).SetFloat(32);
        sand.Cell(sand_column::kKo, row).SetFloat(0.8);
      }
    }
    // The clay keeps its remolded strength (500) below its undrained strength (1000), so the
    // "remolded above undisturbed" warning stays quiet until a case raises it.
    TGridTable& clay = tables.LayerData(1);
    for (int row : {0, 1}) {
      clay.Cell(clay_column::kUnitWeight, row).SetFloat(50);
      clay.Cell(clay_column::kUndrainedShear, row).SetFloat(1000);
      clay.Cell(clay_column::kRemoldedShear, row).SetFloat(500);
    }
  }
  // Takes the 1-based layer number that the findings print and passes LayerData the 0-based index
  // it uses.
  TGridTable& Layer(int number) { return tables.LayerData(number - 1); }
};

// One row of the table: Change is applied to a fresh sound project, and some finding must then
// contain Words and carry the given severity and layer.
struct TCase {
  const char* Name;
  std::function<void(TSoundProject&)> Change;
  TCheckSeverity Severity;
  std::string Words;  // the finding's text contains these words
  // Compared for every case, so a case that leaves it at 0 expects a finding whose Layer is 0, as
  // the pile, control and method findings carry.
  int Layer = 0;
  TCheckField Field = TCheckField::None;  // checked when given
};

const TCheckSeverity kError = TCheckSeverity::Error;
const TCheckSeverity kWarning = TCheckSeverity::Warning;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The function-local static builds the table once, on the first call, and later calls return the
// same vector by reference.
const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases{
      // Errors: values the analysis cannot use.
      {"negative total length", [](TSoundProject& s) { s.project.TotalLength = -20; }, kError,
       "Circular Pile Properties: the total length TL is -20 ft; it must be greater than zero.", 0,
       TCheckField::TotalLength},
      {"stick-up not below the total length",
       [](TSoundProject& s) { s.project.StickupLength = 45; }, kError,
       "the stick-up length PSL (45 ft) is not below the total length TL (41 ft): the embedded "
       "length would be -4 ft"},
      {"zero increment", [](TSoundProject& s) { s.project.Increment = 0; }, kError,
       "Control Options: the length of each computation increment is 0 ft; it must be greater than "
       "zero.",
       0, TCheckField::Increment},
      {"zero diameter",
       [](TSoundProject& s) {
         // Inner diameter is zeroed as well, because an ID of 17 against an OD of 0 would also
         // raise the "inner not below outer" error.
         s.project.OuterDiameter = 0;
         s.project.InnerDiameter = 0;
       },
       kError, "the outer diameter OD is 0 in; it must be greater than zero."},
      {"noncircular without perimeter",
       [](TSoundProject& s) {
         // Turning Circular off makes the perimeter and tip area count; the tip area is given a
         // value, so the perimeter, still 0 from Create, is the only one missing.
         s.project.Circular = false;
         s.project.TipArea = 324;
       },
       kError, "Noncircular Pile Properties: the perimeter is 0 in; it must be greater than zero."},
      {"noncircular without tip area",
       [](TSoundProject& s) {
         // The mirror of the case before: the perimeter is given, so the tip area, still 0, is the
         // one reported.
         s.project.Circular = false;
         s.project.Perimeter = 72;
       },
       kError,
       "Noncircular Pile Properties: the tip area is 0 in^2; it must be greater than zero."},
      {"zero modulus", [](TSoundProject& s) { s.project.Modulus = 0; }, kError,
       "Pile Material: the modulus of elasticity E is 0 lbs/in^2; it must be greater than zero.", 0,
       TCheckField::Modulus},
      {"inner diameter not below the outer", [](TSoundProject& s) { s.project.InnerDiameter = 18; },
       kError, "the inner diameter ID (18 in) is not below the outer diameter OD (18 in)."},
      {"layer bottoms out of order",
       [](TSoundProject& s) {
         // Bottoms of 12 then 5 ft break the rule that each bottom lies below the one above. The
         // finding is tied to layer 2, the layer whose value is out of order.
         s.tables.D.Cell(soil_column::kBottomDepth, 0).SetFloat(12);
         s.tables.D.Cell(soil_column::kBottomDepth, 1).SetFloat(5);
       },
       kError,
       "Soil Layers, layer 2 (clay): the depth at the bottom (5 ft) is not below the bottom of "
       "layer 1 (12 ft)",
       2},
      {"first layer ending at the surface",
       [](TSoundProject& s) { s.tables.D.Cell(soil_column::kBottomDepth, 0).SetFloat(0); }, kError,
       "layer 1 (sand): the depth at the bottom is 0 ft; it must be below the ground surface", 1},
      {"sand without friction angle or blow count",
       [](TSoundProject& s) { s.Layer(3).Cell(sand_column::kFrictionAngle, 1).SetFloat(0); },
       kError, "layer 3 (sand): neither a friction angle nor a blow count is given at the bottom",
       3},
      {"clay without strength or cone resistance",
       [](TSoundProject& s) { s.Layer(2).Cell(clay_column::kUndrainedShear, 0).SetFloat(0); },
       kError,
       "layer 2 (clay): neither an undrained shear strength nor a cone resistance is given at the "
       "top",
       2},
      {"extra t-z depth below the soil profile",
       [](TSoundProject& s) {
         // ExtraTZ = 1 makes the extra t-z depth table count. 65 ft lies below the 60 ft profile
         // bottom; the later test puts 45 ft there, inside the profile, and expects no finding.
         s.project.ExtraTZ = 1;
         s.tables.TblTZDepth.Cell(0, 0).SetFloat(65);
       },
       kWarning,
       "Option of Printing t-z Curves: depth 1 (65 ft) lies outside the soil profile (0 to 60 "
       "ft); its t-z curve will not be printed."},
      // OD 12 in, 50 ft: 12 - tan(0.01745) * 2 * 600 < 0; largest angle atan(6 / 600) / 0.01745 =
      // 0.5730.
      {"taper closing the pile",
       [](TSoundProject& s) {
         // The inner diameter goes to 0 because an ID of 17 against the narrower OD of 12 would
         // raise its own error beside the taper one.
         s.project.Method(1) = 1;
         s.project.PileType = 2;
         s.project.TaperAngle = 1;
         s.project.OuterDiameter = 12;
         s.project.InnerDiameter = 0;
         s.project.TotalLength = 50;
       },
       kError, "Pile Material: the taper angle 1 degrees closes the pile before its tip", 0},
      {"more increments than the engine takes", [](TSoundProject& s) { s.project.Increment = 0.1; },
       kError,
       "needs 600 computation increments; the analysis takes at most 500. Choose an increment of "
       "at least 0.12 ft."},
      {"more CPT points than the engine takes",
       [](TSoundProject& s) {
         // 1001 equal points, one above the limit of 1000 that the finding names.
         s.project.CptPoints.assign(1001, TCptPoint{100, 1});
       },
       kError, "1001 CPT points are given; the analysis takes at most 1000."},
      {"more layers than the engine takes",
       [](TSoundProject& s) {
         // Replaces the profile with 41 clay layers, each 2 ft thick (bottoms 2, 4, ..., 82 ft).
         // At two profile points per layer that gives 82, above the limit of 80.
         TGridTable& d = s.tables.D;
         d.SetRowCount(41);
         for (int k = 0; k < 41; ++k) {
           d.Cell(soil_column::kSoilType, k).SetInteger(kClay);
           d.Cell(soil_column::kBottomDepth, k).SetFloat(2.0 * (k + 1));
           // Setting the undrained strength at both top and bottom keeps every layer clear of the
           // "neither an undrained shear strength nor a cone resistance" error, so only the count
           // is at fault.
           for (int row : {0, 1})
             s.tables.LayerData(k).Cell(clay_column::kUndrainedShear, row).SetFloat(1000);
         }
       },
       kError, "41 layers give 82 profile points; the analysis takes at most 80 (40 layers)."},
      {"infinite total length", [](TSoundProject& s) { s.project.TotalLength = kInfinity; }, kError,
       "the total length TL is INF, which is not a finite number within 1E30 in magnitude."},
      {"number beyond the finite range in a layer",
       [](TSoundProject& s) {
         // This is a finite double, far beyond the 1E30 bound that the infinite-length case names,
         // and the finding still calls it not a finite number. The text shows it rounded to 8
         // significant digits.
         s.Layer(2).Cell(clay_column::kUndrainedShear, 1).SetFloat(1.7976931348e308);
       },
       kError,
       "layer 2 (clay): the Undrained Shear Strength at the bottom is 1.7976931E308, which is not "
       "a finite number",
       2},

      // Warnings: values outside the expected ranges, and input that the analysis drops.
      {"deepest layer above the tip plus two diameters",
       [](TSoundProject& s) {
         // With bottoms 30, 35 and 42 ft, layer 3 ends one foot short of the 43 ft that the tip
         // plus two diameters needs, so the warning is tied to layer 3.
         s.tables.D.Cell(soil_column::kBottomDepth, 1).SetFloat(35);
         s.tables.D.Cell(soil_column::kBottomDepth, 2).SetFloat(42);
       },
       kWarning,
       "the deepest layer ends at 42 ft, above the pile tip plus two pile diameters (43 ft)", 3},
      {"heavy soil",
       [](TSoundProject& s) { s.Layer(1).Cell(sand_column::kUnitWeight, 0).SetFloat(200); },
       kWarning,
       "layer 1 (sand): the effective unit weight at the top is 200 lbs/ft^3 (an expected "
       "effective unit weight "
       "lies between 30 and 140 lbs/ft^3).",
       1},
      {"heavy soil in SI units",
       [](TSoundProject& s) {
         // SetUnits converts the values already in the project, as the history test shows 24 in
         // becoming 609.6. The 30 set afterwards is therefore taken in kN/m^3 and lies above the
         // SI range of 4.7 to 22.
         s.project.SetUnits(2, s.tables);
         s.Layer(2).Cell(clay_column::kUnitWeight, 1).SetFloat(30);
       },
       kWarning,
       "the effective unit weight at the bottom is 30 kN/m^3 (an expected effective unit weight "
       "lies between 4.7 "
       "and 22 kN/m^3).",
       2},
      {"steep friction angle",
       [](TSoundProject& s) { s.Layer(3).Cell(sand_column::kFrictionAngle, 0).SetFloat(50); },
       kWarning,
       "the friction angle at the top is 50 degrees (an expected friction angle lies between 20 "
       "and 45 degrees).",
       3},
      {"large Ko", [](TSoundProject& s) { s.Layer(1).Cell(sand_column::kKo, 1).SetFloat(5); },
       kWarning, "Ko at the bottom is 5 (an expected Ko lies between 0.3 and 3).", 1},
      {"remolded above undisturbed",
       [](TSoundProject& s) { s.Layer(2).Cell(clay_column::kRemoldedShear, 0).SetFloat(1200); },
       kWarning,
       "the remolded shear strength at the top (1200 lbs/ft^2) is above the undrained shear "
       "strength (1000 lbs/ft^2)",
       2},
      {"reduction factor above 1",
       [](TSoundProject& s) { s.tables.D.Cell(soil_column::kSideFactor, 1).SetFloat(1.2); },
       kWarning,
       "the reduction factor on side friction is 1.2 (an expected reduction factor lies between 0 "
       "and 1).",
       2},
      {"tension factor above 1",
       [](TSoundProject& s) {
         // The case sets LoadingType to 1 together with the factor, so the check runs with that
         // loading type; 1.5 lies above the expected range.
         s.project.LoadingType = 1;
         s.project.TensionFactor = 1.5;
       },
       kWarning,
       "Computation Methods: the reduction factor for tension loading is 1.5 (an expected tension "
       "factor"},
      {"layer thinner than half an increment",
       [](TSoundProject& s) { s.tables.D.Cell(soil_column::kBottomDepth, 1).SetFloat(30.3); },
       kWarning,
       "layer 2 (clay): the layer is 0.3 ft thick, less than half the computation increment (1 "
       "ft); the analysis drops it.",
       2},
      {"user-specified method without unit values",
       [](TSoundProject& s) { s.project.Method(5) = 1; }, kWarning,
       "the user-specified method is selected, but every unit skin friction and unit end bearing"},
  };
  return cases;
}

// A sound project must give no finding at all, not even a warning. Each finding is reported as its
// own failure with its full line.
TEST(ProjectCheck, SoundProjectHasNoFinding) {
  TSoundProject sound;
  const auto findings = CheckProject(sound.project, sound.tables);
  for (const auto& f : findings) ADD_FAILURE() << FindingLine(f);
}

// The engine gives a curve at every depth of the profile, below the pile tip too.
TEST(ProjectCheck, ExtraDepthBelowThePileTipInsideTheProfileIsNoFinding) {
  // 45 ft lies below the tip (40 ft embedded) but inside the 0 to 60 ft profile. Compare the 65 ft
  // case in the table, which warns.
  TSoundProject s;
  s.project.ExtraTZ = 1;
  s.tables.TblTZDepth.Cell(0, 0).SetFloat(45);
  const auto findings = CheckProject(s.project, s.tables);
  for (const auto& f : findings) ADD_FAILURE() << FindingLine(f);
}

// Every case gets a new TSoundProject, so the changes never pile up from one case to the next.
TEST(ProjectCheck, EachCaseGivesItsFinding) {
  for (const TCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    TSoundProject s;
    c.Change(s);
    const auto findings = CheckProject(s.project, s.tables);
    const TCheckFinding* found = nullptr;
    // When several findings contain Words, the last one is kept, and its severity, layer and field
    // are the ones checked.
    for (const auto& f : findings)
      if (f.Text.find(c.Words) != std::string::npos) found = &f;
    if (found == nullptr) {
      // continue skips the severity and layer checks, which would otherwise read through a null
      // pointer.
      ADD_FAILURE() << "no finding with: " << c.Words << "\nfound:\n" << FindingLines(findings);
      continue;
    }
    EXPECT_EQ(found->Severity, c.Severity);
    EXPECT_EQ(found->Layer, c.Layer);
    // A case that leaves Field at None accepts any field; only the cases that name one check it.
    if (c.Field != TCheckField::None) {
      EXPECT_EQ(found->Field, c.Field);
    }
    // A warning case raises no error besides: the run could go on after "Run anyway".
    if (c.Severity == kWarning) {
      EXPECT_FALSE(HasErrors(findings)) << FindingLines(findings);
    }
  }
}

// One warning and one error are set together. CheckProject must list the error first, and
// FindingLine must begin with "error: " or "warning: " before the text.
TEST(ProjectCheck, ErrorsComeFirstAndLinesSayWhich) {
  TSoundProject s;
  s.project.Method(5) = 1;      // a warning
  s.project.TotalLength = -20;  // an error
  const auto findings = CheckProject(s.project, s.tables);
  ASSERT_GE(findings.size(), 2u);
  EXPECT_EQ(findings.front().Severity, kError);
  EXPECT_EQ(findings.back().Severity, kWarning);
  // rfind with position 0 can only match at the start, so it returns 0 exactly when the line
  // begins with the prefix; it acts as a starts-with test.
  EXPECT_EQ(
      FindingLine(findings.front()).rfind("error: Circular Pile Properties: the total length", 0),
      0u);
  EXPECT_EQ(
      FindingLine(findings.back()).rfind("warning: Computation Methods: the user-specified", 0),
      0u);
}

// A new project as it comes says in plain words everything that is missing before a run.
TEST(ProjectCheck, NewProjectListsWhatIsMissing) {
  // The project is used straight from Create, with nothing filled in. Zero lengths, diameter and
  // modulus, and a first layer with no bottom and no friction angle, must each be named.
  TProjectTables tables;
  const TProgramData project = TProgramData::Create(tables);
  const auto findings = CheckProject(project, tables);
  const std::string lines = FindingLines(findings);
  for (const char* missing : {
           "error: Circular Pile Properties: the total length TL is 0 ft; it must be greater than "
           "zero.",
           "error: Circular Pile Properties: the outer diameter OD is 0 in; it must be greater "
           "than zero.",
           "error: Pile Material: the modulus of elasticity E is 0 lbs/in^2; it must be greater "
           "than zero.",
           "error: Soil Layers, layer 1 (sand): the depth at the bottom is 0 ft; it must be below "
           "the ground surface",
           "error: Soil Layers, layer 1 (sand): neither a friction angle nor a blow count is given "
           "at the top",
           "error: Soil Layers, layer 1 (sand): neither a friction angle nor a blow count is given "
           "at the bottom",
       })
    EXPECT_NE(lines.find(missing), std::string::npos) << missing << "\nin:\n" << lines;
}

TEST(ProjectCheck, ExamplesHaveNoError) {
  // Every .cx6d file in the examples folder goes through CheckProjectFile, which reads it from
  // disk. Warnings are allowed, errors are not.
  const std::filesystem::path examples = std::filesystem::path(CORVEX_SOURCE_DIR) / "examples";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".cx6d") continue;
    ++checked;
    const auto findings = CheckProjectFile(entry.path().string());
    EXPECT_FALSE(HasErrors(findings)) << entry.path() << "\n" << FindingLines(findings);
  }
  // At least 5 files must be checked, so an empty or missing folder fails instead of passing with
  // no checks.
  EXPECT_GE(checked, 5);
}

TEST(ProjectCheck, UnreadableProjectFileIsAnError) {
  // A path that cannot be opened gives exactly one finding, an error, and no checks of any field.
  const auto findings = CheckProjectFile("/nonexistent/folder/pile.cx6d");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].Severity, kError);
  EXPECT_NE(findings[0].Text.find("could not be read completely"), std::string::npos)
      << findings[0].Text;
}

}  // namespace

namespace {

// Reads the whole file as bytes. If the file cannot be opened, nothing is copied and the result is
// empty.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One coded field set to a value, in the project before it is saved or in the saved files.
struct TCodedField {
  const char* Words;  // the start of the finding: "the <field> is "
  std::function<void(TSoundProject&, int)> InMemory;
  std::function<void(const std::string& project, int)> InFile;
};

std::vector<TCodedField> CodedFields() {
  // Replaces the first occurrence of from in the file at path and writes the file back. The ASSERT
  // inside this void lambda returns only from the lambda, so a missing pattern records a failure
  // and leaves the file as it was.
  const auto patch = [](const std::string& path, const std::string& from, const std::string& to) {
    std::string text = FileText(path);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
  };
  return {
      {"the unit system is ", [](TSoundProject& s, int v) { s.project.Units = v; }, nullptr},
      {"the unit flag of the CPT file is ", nullptr,
       [](const std::string& project, int v) {
         // Writes a CPT file next to the project, with v in the position the finding calls the
         // unit flag, followed by 0.
         std::ofstream(ChangeFileExtension(project, ".cpt"), std::ios::binary)
             << " " << v << " 0\r\n";
       }},
      {"the critical-depth mode is ",
       [](TSoundProject& s, int v) { s.project.CriticalDepthMode = v; }, nullptr},
      {"the drained-clay switch is ", [](TSoundProject& s, int v) { s.project.DrainedClay = v; },
       nullptr},
      {"the loading type is ", [](TSoundProject& s, int v) { s.project.LoadingType = v; }, nullptr},
      {"the switch of method 3 is ", [](TSoundProject& s, int v) { s.project.Method(3) = v; },
       nullptr},
      {"the offshore switch is ", [](TSoundProject& s, int v) { s.project.OffshoreEdition = v; },
       nullptr},
      {"the pile type is ", [](TSoundProject& s, int v) { s.project.PileType = v; }, nullptr},
      {"the plug mode is ", [](TSoundProject& s, int v) { s.project.PlugMode = v; }, nullptr},
      {"the reduced-curves switch is ",
       [](TSoundProject& s, int v) { s.project.ReducedCurves = v; }, nullptr},
      {"the t-z method is ", [](TSoundProject& s, int v) { s.project.TransferMethod = v; },
       nullptr},
      {"the cross-section area mode is ", [](TSoundProject& s, int v) { s.project.AreaMode = v; },
       nullptr},
      // The first point of the first layer: "0.0 1 ..." (sand).
      {"the soil type of layer 1 is ", nullptr,
       [patch](const std::string& project, int v) {
         // Only the first match is replaced, so later layers keep their saved soil type.
         patch(project, "\r\n0.0 1 ", "\r\n0.0 " + std::to_string(v) + " ");
       }},
  };
}

}  // namespace

// A code outside its set is an error naming the field, the value and the values it may take,
// so that the project is not run.
TEST(ProjectCheck, EveryCodedFieldOutsideItsSetIsAnError) {
  // The process id in the folder name keeps two test processes from writing the same files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvex-codes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "coded.cx6d").string();
  for (const TCodedField& field : CodedFields()) {
    // Each field is tried with four values outside its set: a small positive one, both int
    // extremes, and -1.
    for (const int value :
         {99, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
      // The finding must name the value and then go on to the values allowed, which "; it must be
      // " introduces.
      const std::string words = field.Words + std::to_string(value) + "; it must be ";
      SCOPED_TRACE(words);
      TSoundProject sound;
      sound.project.FileName = path;
      if (field.InMemory) field.InMemory(sound, value);
      // Saving comes after the in-memory change, so those fields are also checked after they have
      // been written to disk and read back.
      sound.project.Save(sound.tables);
      // No CPT file unless the case writes one: a project in other units than its CPT file
      // has a finding of its own.
      std::filesystem::remove(ChangeFileExtension(path, ".cpt"));
      if (field.InFile) field.InFile(path, value);
      const auto findings = CheckProjectFile(path);
      bool found = false;
      // Only an error that contains the words counts; a warning with the same words does not.
      for (const auto& f : findings)
        found = found ||
                (f.Severity == TCheckSeverity::Error && f.Text.find(words) != std::string::npos);
      EXPECT_TRUE(found) << FindingLines(findings);
    }
  }
  std::filesystem::remove_all(folder);
}
