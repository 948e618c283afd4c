#include "project/program_data.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "project/assign_error.h"
#include "project/atomic_file.h"
#include "project/evaluator.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "project/project_tables.h"
#include "project_test_support.h"

using namespace corvex;

namespace {

class ProgramDataSave : public TempFolderTest {};

TEST_F(ProgramDataSave, NewProjectFileAndEmptyCptFile) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.FileName = PathOf("new.cx6d");
  project.Save(tables);
  const std::string expected =
      "New Pile\r\n"
      "\r\n"
      "\r\n"
      "1 1 2 \r\n"
      "0 0 0 0 0 0 0 \r\n"
      "0 0 \r\n"
      "0 1 1 0 4 0 0 \r\n"
      "0 0 0 1 0 0 0 0 0 \r\n"
      "0 0 \r\n"
      "0.0 1 0 0 0 0 \r\n"
      "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \r\n"
      "0 1 0 0 0 0 \r\n"
      "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \r\n"
      "0 \r\n"
      "0 1 \r\n"
      "0 0 \r\n"
      "2 0 \r\n"
      "0 0 \r\n"
      "0 0 \r\n"
      "0 0 \r\n";
  EXPECT_EQ(ReadAll(project.FileName), expected);
  EXPECT_EQ(project.CptFileName, PathOf("new.cpt"));
  EXPECT_EQ(ReadAll(project.CptFileName), " 1 0\r\n");
}

// Three layers (sand, clay, silt), a noncircular pile, extra t-z depths and varying areas.
void BuildProject(TProgramData& project, TProjectTables& tables) {
  project.Title = "Test pile";
  project.Designer = "A. Designer";
  project.JobNumber = "J-17";
  project.PrintEvery = 0;
  project.Circular = false;
  project.Perimeter = 48.5;
  project.TipArea = 144.0;
  project.Modulus = 29000000.0;
  project.TotalLength = 60.0;
  project.StickupLength = 2.5;
  project.ZeroFrictionLength = 1.0 / 3.0;
  project.Increment = 0.0;
  project.PileType = 6;
  project.TransferMethod = 1;
  project.Method(1) = 1;
  project.Method(4) = 0;
  project.ExtraTZ = 1;
  project.LoadingType = 1;
  project.TensionFactor = 0.75;
  project.PlugMode = 2;
  project.AreaMode = 1;
  project.SectionArea = 20.0;
  project.CriticalDepthMode = 2;
  project.CriticalDepth = 25.0;

  TGridTable& d = tables.D;
  d.SetRowCount(3);
  d.Cell(soil_column::kSoilType, 1).SetInteger(kClay);
  d.Cell(soil_column::kSoilType, 2).SetInteger(kSilt);
  d.Cell(soil_column::kBottomDepth, 0).SetFloat(10);
  d.Cell(soil_column::kBottomDepth, 1).SetFloat(25.5);
  d.Cell(soil_column::kBottomDepth, 2).SetFloat(70);
  d.Cell(soil_column::kMaxSideFriction, 0).SetFloat(2000);
  d.Cell(soil_column::kMaxEndBearing, 0).SetFloat(200000);
  d.Cell(soil_column::kSideFactor, 1).SetFloat(0.9);
  TGridTable& sand = tables.LayerData(0);
  sand.Cell(sand_column::kKo, 0).SetFloat(0.8);
  sand.Cell(sand_column::kUnitWeight, 0).SetFloat(120);
  sand.Cell(sand_column::kFrictionAngle, 1).SetFloat(32.5);
  sand.Cell(sand_column::kNq, 1).SetFloat(20);
  sand.Cell(sand_column::kBlowCount, 1).SetInteger(15);
  sand.Cell(sand_column::kQc, 1).SetFloat(1e-5);
  sand.Cell(sand_column::kUserSkinFriction, 1).SetFloat(500);
  TGridTable& clay = tables.LayerData(1);
  clay.Cell(clay_column::kUnitWeight, 0).SetFloat(55);
  clay.Cell(clay_column::kUndrainedShear, 1).SetFloat(1500);
  clay.Cell(clay_column::kRemoldedShear, 1).SetFloat(750);
  clay.Cell(clay_column::kPlasticIndex, 1).SetFloat(30);
  clay.Cell(clay_column::kYieldStressRatio, 1).SetFloat(1.5);
  clay.Cell(clay_column::kUserEndBearing, 1).SetFloat(9000);
  TGridTable& silt = tables.LayerData(2);
  silt.Cell(silt_column::kKo, 1).SetFloat(0.5);
  silt.Cell(silt_column::kUndrainedShear, 1).SetFloat(800);
  silt.Cell(silt_column::kBlowCount, 1).SetInteger(7);
  silt.Cell(silt_column::kDummy, 1).SetFloat(99);
  silt.Cell(silt_column::kUserSkinFriction, 1).SetFloat(99);
  tables.TblTZDepth.SetRowCount(2);
  tables.TblTZDepth.Cell(0, 0).SetFloat(5);
  tables.TblTZDepth.Cell(0, 1).SetFloat(12345.6789);
  tables.Sectionaldata.Cell(section_column::kDistance, 1).SetFloat(60);
  tables.Sectionaldata.Cell(section_column::kArea, 0).SetFloat(20);
  tables.Sectionaldata.Cell(section_column::kArea, 1).SetFloat(18.25);
}

TEST_F(ProgramDataSave, RecordsOfABuiltProject) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  BuildProject(project, tables);
  project.FileName = PathOf("built.cx6d");
  project.Save(tables);
  const std::string expected =
      "Test pile\r\n"
      "A. Designer\r\n"
      "J-17\r\n"
      "1 1 6 \r\n"
      "48.5 144 0 0 29000000 60 2.5 \r\n"
      "0 0 \r\n"
      "0.3333333333 1 6 0 1 0 0 \r\n"
      "1 0 0 0 0 0 0 0 0 \r\n"
      "70 20 \r\n"
      // sand: user values zeroed because the transfer method is not 5
      "0.0 1 0.8 120 0 0 \r\n"
      "2000 200000 0.0 0 0.0 0.0 0 0 0 1 1 \r\n"
      "10 1 0 0 32.5 20 \r\n"
      "2000 200000 0.0 15 0.0 0.0 1E-5 0 0 1 1 \r\n"
      // clay: placeholders for Ko, friction angle and Nq; YSR before PI
      "10 2 0.0 55 0.0 0.0 \r\n"
      "0 0 0 0 0 0 0 0 0 0.9 1 \r\n"
      "25.5 2 0.0 0 0.0 0.0 \r\n"
      "0 0 1500 750 1.5 30 0 0 0 0.9 1 \r\n"
      // silt: five placeholders, no cone or user values
      "25.5 3 0 0 0 0.0 \r\n"
      "0 0 0 0 0.0 0.0 0.0 0.0 0.0 1 1 \r\n"
      "70 3 0.5 0 0 0.0 \r\n"
      "0 0 800 7 0.0 0.0 0.0 0.0 0.0 1 1 \r\n"
      "1 \r\n"
      "2 \r\n"
      "5 \r\n"
      "12345.679 \r\n"
      "1 0.75 \r\n"
      "0 2 \r\n"
      "2 1 \r\n"
      "0 20 \r\n"
      "60 18.25 \r\n"
      "2 25 \r\n";
  EXPECT_EQ(ReadAll(project.FileName), expected);
  // The rules applied while writing hold in memory too.
  EXPECT_EQ(project.PrintEvery, 1);
  EXPECT_EQ(project.Increment, 1.0);
  EXPECT_EQ(tables.LayerData(0).Cell(sand_column::kUserSkinFriction, 1).AsFloat(), 0.0);
  EXPECT_EQ(tables.LayerData(1).Cell(clay_column::kUserEndBearing, 1).AsFloat(), 0.0);
  EXPECT_FALSE(tables.Changed());
}

TEST_F(ProgramDataSave, CircularSectionWritesZeroPerimeterAndTipArea) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.Perimeter = 75.4;
  project.TipArea = 452.4;
  project.OuterDiameter = 24;
  project.InnerDiameter = 23.25;
  project.TransferMethod = 5;
  tables.LayerData(0).Cell(sand_column::kUserSkinFriction, 0).SetFloat(250);
  project.FileName = PathOf("circ.cx6d");
  project.Save(tables);
  const std::string text = ReadAll(project.FileName);
  EXPECT_NE(text.find("\r\n0 0 24 23.25 0 0 0 \r\n"), std::string::npos);
  EXPECT_EQ(project.TipArea, 0.0);
  // With user-specified load transfer the user values stay.
  EXPECT_NE(text.find("0.0 1 0 0 0 0 \r\n0 0 0.0 0 0.0 0.0 0 250 0 1 1 \r\n"), std::string::npos);
}

TEST_F(ProgramDataSave, UserValuesFollowTheUserMethodInEitherPlace) {
  struct Case {
    int transfer;
    int capacity;
    const char* pointLine;
    double endBearingAfter;
  };
  const Case cases[] = {
      {4, 1, "0 0 0.0 0 0.0 0.0 0 250 75 1 1 \r\n", 75},  // a capacity method only
      {5, 0, "0 0 0.0 0 0.0 0.0 0 250 75 1 1 \r\n", 75},  // the load-transfer method only
      {4, 0, "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \r\n", 0},      // neither: cleared
  };
  for (const Case& k : cases) {
    TProjectTables tables;
    TProgramData project = TProgramData::Create(tables);
    project.TransferMethod = k.transfer;
    project.Method(5) = k.capacity;
    tables.LayerData(0).Cell(sand_column::kUserSkinFriction, 0).SetFloat(250);
    tables.LayerData(0).Cell(sand_column::kUserEndBearing, 0).SetFloat(75);
    project.FileName = PathOf("user.cx6d");
    project.Save(tables);
    EXPECT_NE(ReadAll(project.FileName).find(k.pointLine), std::string::npos)
        << k.transfer << k.capacity;
    EXPECT_EQ(tables.LayerData(0).Cell(sand_column::kUserEndBearing, 0).AsFloat(),
              k.endBearingAfter);
  }
}

TEST_F(ProgramDataSave, CptFileListsThePointsInExponentForm) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.SetUnits(2, tables);
  project.CptPoints = {{5500.0, 1.0}, {12345.0, 2.25}};
  project.FileName = PathOf("cpt.cx6d");
  project.Save(tables);
  // Three significant digits where they give the value back, as many as it needs elsewhere.
  EXPECT_EQ(ReadAll(PathOf("cpt.cpt")),
            " 2 2\r\n  1.00E+00  5.50E+03\r\n  2.25E+00  1.2345E+04\r\n");
  EXPECT_EQ(project.CptCount, 2);
}

TEST_F(ProgramDataSave, FailedSaveLeavesThePreviousFileIntact) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.FileName = PathOf("keep.cx6d");
  WriteAll(project.FileName, "previous contents");
  // A write fails once the first temporary file is on the disk.
  SetSaveStepHook([](int step) {
    if (step == 2) throw EInOutError("Cannot write file: no space left on device.");
  });
  EXPECT_THROW(project.Save(tables), EInOutError);
  SetSaveStepHook(nullptr);
  EXPECT_EQ(ReadAll(project.FileName), "previous contents");
  for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
    EXPECT_FALSE(entry.path().filename().string().starts_with("keep.cx6d.")) << entry.path();

  project.FileName = PathOf("no/such/folder/p.cx6d");
  EXPECT_THROW(project.Save(tables), EInOutError);
}

TEST_F(ProgramDataSave, ProjectAndCptFileAreReplacedTogetherOrNotAtAll) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.FileName = PathOf("pair.cx6d");
  WriteAll(project.FileName, "old project");
  WriteAll(PathOf("pair.cpt"), "old cpt");
  project.CptPoints = {{100.0, 1.0}};
  // The CPT file cannot be replaced (a folder that is not empty takes its name): the project
  // file, already renamed, is put back, and nothing is left beside them.
  std::filesystem::remove(PathOf("pair.cpt"));
  std::filesystem::create_directories(PathOf("pair.cpt/inside"));
  try {
    project.Save(tables);
    ADD_FAILURE() << "the save should fail";
  } catch (const EInOutError& error) {
    EXPECT_EQ(
        std::string(error.what()).rfind("Cannot write file \"" + PathOf("pair.cpt") + "\": ", 0),
        0u)
        << error.what();
  }
  EXPECT_EQ(ReadAll(project.FileName), "old project");
  for (const char* left : {"pair.cx6d.tmp~", "pair.cpt.tmp~", "pair.cx6d.old~"})
    EXPECT_FALSE(std::filesystem::exists(PathOf(left))) << left;

  std::filesystem::remove_all(PathOf("pair.cpt"));
  project.Save(tables);
  EXPECT_EQ(ReadAll(PathOf("pair.cpt")), " 1 1\r\n  1.00E+00  1.00E+02\r\n");
  EXPECT_NE(ReadAll(project.FileName), "old project");
}

// Once both files hold their new text the pair counts as saved: an intent file that cannot be
// removed afterwards (a folder took its name) is said, not raised, and the project is no longer
// marked changed. The next save tidies up.
TEST_F(ProgramDataSave, FailureToTidyUpAfterTheSaveIsSaidNotRaised) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.FileName = PathOf("tidy.cx6d");
  project.CptPoints = {{100.0, 1.0}};
  const std::string intent = PathOf("tidy.cx6d.save~");
  bool blocked = false;
  SetSaveStepHook([&](int) {
    // After the renames, before the intent file is removed: put a folder in its place.
    if (!blocked && std::filesystem::exists(PathOf("tidy.cpt")) &&
        std::filesystem::exists(intent)) {
      std::filesystem::remove(intent);
      std::filesystem::create_directories(intent + "/inside");
      blocked = true;
    }
  });
  tables.D.MarkChanged();
  std::string tidyUp;
  ASSERT_NO_THROW(tidyUp = project.Save(tables));
  SetSaveStepHook(nullptr);
  ASSERT_TRUE(blocked);
  EXPECT_NE(tidyUp.find("were saved, but"), std::string::npos) << tidyUp;
  EXPECT_NE(tidyUp.find("tidy.cx6d.save~"), std::string::npos) << tidyUp;
  EXPECT_EQ(ReadAll(PathOf("tidy.cpt")), " 1 1\r\n  1.00E+00  1.00E+02\r\n");
  EXPECT_FALSE(tables.Changed());
  std::filesystem::remove_all(intent);
  EXPECT_EQ(project.Save(tables), "");
}

// Whatever entry accepts can be saved and opened again: the largest magnitudes entry takes come
// back as the same values, and the largest double, once saved as 1.797693135E308 and then
// unreadable, is refused at entry.
TEST_F(ProgramDataSave, LargestEntriesReopenAsTheSameValues) {
  EXPECT_THROW(evaluator::Evaluate("1.7976931348e308"), EAssignError);
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.TotalLength = evaluator::Evaluate("1E30");
  project.Modulus = evaluator::Evaluate("-1e30");
  tables.D.Cell(soil_column::kMaxSideFriction, 0).SetString("1e30");
  project.FileName = PathOf("large.cx6d");
  project.Save(tables);
  TProjectTables reopenedTables;
  TMessageRecorder messages;
  const TProgramData reopened =
      TProgramData::CreateFromFile(project.FileName, false, reopenedTables, messages);
  EXPECT_TRUE(messages.Entries.empty());
  EXPECT_EQ(reopened.TotalLength, 1e30);
  EXPECT_EQ(reopened.Modulus, -1e30);
  EXPECT_EQ(reopenedTables.D.Cell(soil_column::kMaxSideFriction, 0).AsFloat(), 1e30);
}

TEST_F(ProgramDataSave, LineBreaksInTitlesDoNotSplitTheRecord) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.Title = "two\r\nlines";
  project.FileName = PathOf("title.cx6d");
  project.Save(tables);
  EXPECT_EQ(ReadAll(project.FileName).substr(0, 14), "two  lines\r\n\r\n");
}

TEST_F(ProgramDataSave, WaveFileOfAnEnglishPipePile) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.Title = "A title that is longer than forty characters in all";
  project.OuterDiameter = 12;
  project.InnerDiameter = 11;
  project.Modulus = 30000000;
  project.WavePointCount = 2;
  project.WaveDepth[0] = 1;
  project.WaveDepth[1] = 40;
  project.WaveSkin[0] = 0.25;
  project.WaveSkin[1] = 1.5;
  project.WaveTip[0] = 0;
  project.WaveTip[1] = 120;
  project.FileName = PathOf("wave.cx6d");
  project.WriteWaveFile(tables);
  EXPECT_EQ(project.WaveFileName, PathOf("wave.gwi"));
  // Area (144 - 121) * 0.7854 = 18.0642; perimeter 12 * 3.1416 = 37.6992 in = 3.1416 ft.
  const std::string expected =
      "A title that is longer than forty charac  VER. 2000 1 0\r\n"
      "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000\r\n"
      "   32.1700   32.1700\r\n"
      "      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00\r\n"
      "   3600.00    207.00    0.0000    0.5000    3.0000         0\r\n"
      "  4.00E+01  1.81E+01  3.00E+04  4.92E+02  3.14E+00     4.000     1.000     0.010\r\n"
      "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
      "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
      "    0.0000    0.0000    0.0000    0.0000\r\n"
      "    0.0000    0.0000    0.0000    0.0000\r\n"
      " 1.00E+0 2.50E-1 0.00E+0   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r\n"
      " 4.00E+1 1.50E+0 1.20E+2   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r\n"
      "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
      "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
      "  1.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
      "  2.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
      "  3.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
      "  4.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
      "      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n";
  EXPECT_EQ(ReadAll(project.WaveFileName), expected);
  EXPECT_DOUBLE_EQ(project.Perimeter, 37.6992);
}

TEST_F(ProgramDataSave, WaveFileOfAnSIConcretePileWithShortTitle) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.SetUnits(2, tables);
  project.Title = "";
  project.PileType = 3;
  project.Circular = false;
  project.Perimeter = 1600;     // mm
  project.TipArea = 0.16;       // m^2, a 400 mm square
  project.OuterDiameter = 400;  // mm
  project.Modulus = 30000000;   // kN/m^2
  project.WavePointCount = 1;
  project.WaveDepth[0] = 15;
  project.FileName = PathOf("si.cx6d");
  project.WriteWaveFile(tables);
  const std::string text = ReadAll(project.WaveFileName);
  EXPECT_EQ(text.substr(0, 57), std::string(40, ' ') + "  VER. 2000 0 0\r\n");
  // Area of the square section 0.16 m^2 = 1600 cm^2; E/1000 = 30000; 23.56 kN/m^3; 1600/1000 = 1.6
  // m.
  EXPECT_NE(text.find("\r\n  1.50E+01  1.60E+03  3.00E+04  2.36E+01  1.60E+00     4.000     1.000  "
                      "   0.010\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n    9.8100    9.8100\r\n"), std::string::npos);
  EXPECT_NE(
      text.find(
          " 1.50E+1 0.00E+0 0.00E+0   2.540   5.000   0.160   0.500   1.000    1.50    1.00\r\n"),
      std::string::npos);
}

// The area on the pile line is the section that the load-settlement computation takes at the
// head, for every area mode and section shape, in in^2 (English) or cm^2 (SI).
TEST_F(ProgramDataSave, WaveFileAreaFollowsTheAreaModeAndTheSectionShape) {
  struct Case {
    const char* what;
    int units;
    int pileType;
    bool circular;
    int areaMode;
    double od, id, tipArea, sectionArea, firstTableArea;
    double expected;
  };
  const Case cases[] = {
      // English pipe 12 in x 11 in: (144 - 121) * 0.7854 = 18.0642 in^2.
      {"English pipe, from the section", 1, 1, true, 0, 12, 11, 0, 0, 0, 18.0642},
      // SI pipe 610 x 580 mm: (372100 - 336400) * 0.7854 / 100 = 280.3878 cm^2.
      {"SI pipe, from the section", 2, 1, true, 0, 610, 580, 0, 0, 0, 280.3878},
      // English H-pile of 26.1 in^2 steel: the tip area, not the diameters.
      {"English H-pile, from the section", 1, 6, false, 0, 14, 0, 26.1, 0, 0, 26.1},
      // SI H-pile: 0.0168 m^2 = 168 cm^2, not 0.
      {"SI H-pile, from the section", 2, 6, false, 0, 0, 0, 0.0168, 0, 0, 168.0},
      // 406 mm square concrete pile: 0.406^2 = 0.164836 m^2 = 1648.36 cm^2.
      {"SI square concrete, from the section", 2, 3, false, 0, 406, 0, 0.164836, 0, 0, 1648.36},
      {"English pipe, constant area", 1, 1, true, 1, 12, 11, 0, 20.5, 0, 20.5},
      {"SI pipe, constant area", 2, 1, true, 1, 610, 580, 0, 0.03, 0, 300.0},
      {"English H-pile, area along the pile", 1, 6, false, 2, 0, 0, 26.1, 0, 30.0, 30.0},
      {"SI pipe, area along the pile", 2, 1, true, 2, 610, 580, 0, 0, 0.025, 250.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProjectTables tables;
    TProgramData project = TProgramData::Create(tables);
    if (c.units == 2) project.SetUnits(2, tables);
    project.PileType = c.pileType;
    project.Circular = c.circular;
    project.AreaMode = c.areaMode;
    project.OuterDiameter = c.od;
    project.InnerDiameter = c.id;
    project.TipArea = c.tipArea;
    project.SectionArea = c.sectionArea;
    tables.Sectionaldata.Cell(section_column::kArea, 0).SetFloat(c.firstTableArea);
    tables.Sectionaldata.Cell(section_column::kArea, 1).SetFloat(c.firstTableArea * 2 + 1);
    EXPECT_NEAR(project.WaveSectionArea(tables), c.expected, 1e-9 * std::max(1.0, c.expected));
  }
}

}  // namespace

// The section record that the pile-size study replaces for each candidate is the fifth line
// of the project text, for either shape.
TEST_F(ProgramDataSave, SectionRecordIsTheFifthLineOfTheProjectText) {
  for (const bool circular : {true, false}) {
    TProjectTables tables;
    TProgramData project = TProgramData::Create(tables);
    project.Circular = circular;
    project.Perimeter = 56;
    project.TipArea = 196;
    project.OuterDiameter = 18;
    project.InnerDiameter = 17.25;
    const std::string text = project.ProjectText(tables);
    std::size_t at = 0;
    for (int line = 0; line < 4; ++line) at = text.find("\r\n", at) + 2;
    const std::string section = project.SectionRecordText();
    EXPECT_EQ(text.compare(at, section.size(), section), 0) << section;
    EXPECT_EQ(section.find("\r\n"), section.size() - 2);
  }
}
