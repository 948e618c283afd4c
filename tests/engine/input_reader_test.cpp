/*
 * Tests the free-format value reader, the number parsers and the project and CPT input readers,
 * then the unit labels. Project tests build their text from a ProjectText fixture and overwrite
 * only the records under test; the `read` helper passes that text to readProjectInput, which fills
 * an InputModel in place. Every bad input shows up as a thrown RunFailure whose message names the
 * value, the item being read and the line of the source.
 */
#include "base/input_reader.h"

#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "base/free_format_reader.h"
#include "base/run_failure.h"
#include "run_fixture.h"

namespace corvex {
namespace {

using testing::ProjectText;

// The input model is large; tests keep it off the stack.
std::unique_ptr<InputModel> read(const ProjectText& project) {
  auto input = std::make_unique<InputModel>();
  std::istringstream in(project.text());
  // readProjectInput throws RunFailure on bad input, so `read` returns a model only when the whole
  // project was read.
  readProjectInput(in, *input);
  return input;
}

TEST(FreeFormatReaderTest, ValuesSpanLinesAndSurplusIsIgnored) {
  std::istringstream in("1, 2.5\n\n  3 99 98\n4\n");
  FreeFormatReader reader(in, "input file");
  int32_t a = 0;
  double b = 0, c = 0, d = 0;
  reader.read("first", a, b, c);  // continues over the empty line
  reader.read("second", d);       // starts on a new line: 99 and 98 are skipped
  EXPECT_EQ(a, 1);
  EXPECT_DOUBLE_EQ(b, 2.5);
  EXPECT_DOUBLE_EQ(c, 3.0);
  EXPECT_DOUBLE_EQ(d, 4.0);
  // With every line used, a further read throws instead of leaving `d` unchanged.
  EXPECT_THROW(reader.read("third", d), RunFailure);  // end of file
}

// `real` and `integer` say whether parseReal and parseInteger accept the text. parseInteger
// accepts any real with no fractional part, so "2.0" and "1.5D3" (1500) pass. ".5" fails, and so
// does "5e9", which is beyond int32 range.
TEST(FreeFormatReaderTest, NumberSpellings) {
  struct Case {
    const char* text;
    bool real;
    double value;
    bool integer;
  };
  const Case cases[] = {
      {"12.5", true, 12.5, false},     {"-4", true, -4, true},     {"1E-5", true, 1e-5, false},
      {"1.5E12", true, 1.5e12, false}, {"+2", true, 2, true},      {"2.0", true, 2, true},
      {"1.5D3", true, 1500, true},     {".5", true, 0.5, false},   {"0.0", true, 0, true},
      {"abc", false, 0, false},        {"1..2", false, 0, false},  {"nan", false, 0, false},
      {"inf", false, 0, false},        {"1e999", false, 0, false}, {"5e9", true, 5e9, false},
      {"", false, 0, false},           {"--1", false, 0, false},   {"3,", false, 0, false},
  };
  for (const auto& c : cases) {
    // Outputs start at -77, so a successful parse must visibly overwrite them. A value is checked
    // only when the case expects acceptance.
    double real = -77;
    int32_t integer = -77;
    EXPECT_EQ(parseReal(c.text, real), c.real) << c.text;
    if (c.real) {
      EXPECT_DOUBLE_EQ(real, c.value) << c.text;
    }
    EXPECT_EQ(parseInteger(c.text, integer), c.integer) << c.text;
    if (c.integer) {
      EXPECT_EQ(integer, static_cast<int32_t>(c.value)) << c.text;
    }
  }
}

TEST(FreeFormatReaderTest, MalformedValueNamesItemAndLine) {
  std::istringstream in("1 2\n3 x4\n");
  FreeFormatReader reader(in, "input file");
  double a, b, c, d;
  try {
    reader.read("record 5", a, b, c, d);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "Malformed value \"x4\" in record 5, line 2 of the input file.");
  }
}

// A value holding a NUL or another control byte keeps the reason on one whole line (the
// report writes it as text), and a long run of garbage is cut.
TEST(FreeFormatReaderTest, MalformedValueIsQuotedPrintableAndShort) {
  // The explicit length of 12 keeps the embedded NUL, which would otherwise end the C string. It
  // also drops the trailing newline, so the token runs to the end of input. The literal is split
  // after \x01 so the following 4 is not taken into the hex escape.
  std::istringstream in(
      std::string("1.nan\0\x01"
                  "4E+04\n",
                  12));
  FreeFormatReader reader(in, "CPT file");
  double a = 0.0;
  try {
    reader.read("point 1", a);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    // Each of the two control bytes is written as '?' in the quoted value.
    EXPECT_STREQ(failure.what(),
                 "Malformed value \"1.nan??4E+04\" in point 1, line 1 of the CPT file.");
  }
  // The 60-character token is quoted as its first 40 characters followed by "...".
  std::istringstream long_(std::string(60, 'z') + "\n");
  FreeFormatReader longReader(long_, "input file");
  try {
    longReader.read("record 5", a);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(std::string(failure.what()), "Malformed value \"" + std::string(40, 'z') +
                                               "...\" in record 5, line 1 of the input file.");
  }
}

// The record strings are read in English units (unitSystem 1). Points, extra depths and area rows
// are stored from index 1. Each profile point takes two records, so the six strings give three
// points.
TEST(InputReaderTest, RecordsFillTheModelInEnglishUnits) {
  ProjectText project;
  project.section = "0 0 24 23 29000000 50 2";
  project.options = "1.5 0.5 1 0 4 0 1";
  project.methods = "1 0 0 1 0 0 0 0 1";
  project.points = {"0.0 1 1 60 30 20",    "1700 100000 0.0 25 0.0 0.0 150 0 0 0.7 0.6",
                    "12 2 0.0 52 0.0 0.0", "0 0 800 400 2 25 30000 3000 40000 1 1",
                    "60 2 0.0 52 0.0 0.0", "2000 0 1200 600 1.8 25 0 0 0 1 1"};
  project.extra = {"1", "2", "10", "30"};
  project.loading = "1 0.8";
  project.plug = "1 2";
  project.area = {"3 2", "0 5.5", "20 5", "50 4.5"};
  project.critical = "2 15";
  const auto input = read(project);

  EXPECT_EQ(input->title, "Test pile");
  EXPECT_EQ(input->unitSystem, 1);
  EXPECT_EQ(input->profilePointCount, 3);
  EXPECT_DOUBLE_EQ(input->outerDiameter, 24.0);
  EXPECT_DOUBLE_EQ(input->stickUpLength, 2.0);
  EXPECT_DOUBLE_EQ(input->zeroFrictionLength, 1.5);
  EXPECT_EQ(input->reducedCurvesSwitch, 1);
  EXPECT_EQ(input->methodSwitch[9], 1);
  EXPECT_EQ(input->methodSwitch[2], 0);
  // No enhanced end section: IDEES := ID, LEES := TL - 1E-7.
  EXPECT_DOUBLE_EQ(input->enhancedEndInnerDiameter, 23.0);
  EXPECT_DOUBLE_EQ(input->enhancedEndLength, 50.0 - 1.0e-7);

  const ProfilePoint& sand = input->points[1];
  EXPECT_DOUBLE_EQ(sand.blowCount, 25.0);  // position 4 moved to the blow count
  EXPECT_DOUBLE_EQ(sand.remoldedShear, 0.0);
  // In English units, friction and end bearing read in psf are divided by 1000, giving 1700 → 1.7.
  EXPECT_DOUBLE_EQ(sand.maxUnitSideFriction, 1.7);  // 1700 psf
  EXPECT_DOUBLE_EQ(sand.maxUnitEndBearing, 100.0);
  EXPECT_DOUBLE_EQ(sand.coneResistance, 150.0);  // kept as read
  EXPECT_DOUBLE_EQ(sand.sideReductionFactor, 0.7);
  EXPECT_DOUBLE_EQ(sand.endReductionFactor, 0.6);
  EXPECT_EQ(sand.maxSideDefaulted, 0);

  const ProfilePoint& clay = input->points[2];
  EXPECT_DOUBLE_EQ(clay.undrainedShear, 0.8);
  EXPECT_DOUBLE_EQ(clay.remoldedShear, 0.4);
  EXPECT_DOUBLE_EQ(clay.blowCount, 2.0);  // yield stress ratio
  EXPECT_DOUBLE_EQ(clay.plasticityIndex, 25.0);
  EXPECT_DOUBLE_EQ(clay.userUnitSkinFriction, 3000.0);
  // A maximum side friction of 0 is replaced by 9999999, and the defaulted flag is set.
  EXPECT_EQ(clay.maxSideDefaulted, 1);  // 0 means no limit
  EXPECT_DOUBLE_EQ(clay.maxUnitSideFriction, 9999999.0);
  EXPECT_EQ(clay.maxEndDefaulted, 1);

  const ProfilePoint& bottom = input->points[3];
  EXPECT_DOUBLE_EQ(bottom.maxUnitSideFriction, 2.0);  // 2000 psf
  EXPECT_EQ(bottom.maxEndDefaulted, 1);

  EXPECT_EQ(input->extraDepthCount, 2);
  EXPECT_DOUBLE_EQ(input->extraDepths[2], 30.0);
  EXPECT_EQ(input->loadingType, 1);
  EXPECT_DOUBLE_EQ(input->tensionFactor, 0.8);
  EXPECT_EQ(input->plugMode, 2);
  EXPECT_EQ(input->areaRowCount, 3);
  EXPECT_EQ(input->areaMode, 2);
  EXPECT_DOUBLE_EQ(input->areaRows[3].distanceFromHead, 50.0);
  EXPECT_DOUBLE_EQ(input->areaRows[3].area, 4.5);
  EXPECT_EQ(input->criticalDepthMode, 2);
  EXPECT_DOUBLE_EQ(input->userCriticalDepth, 15.0);
}

// This section record holds 48 and 144 where the circular one holds zeros. The outer diameter
// becomes 48 divided by single-precision π, and 144 in² is turned into a tip area of 1 ft².
TEST(InputReaderTest, NoncircularSectionAndUnitDependentConversions) {
  ProjectText project;
  project.section = "48 144 0 10 29000000 50 0";
  project.enhancedEnd = "3 6";
  const auto english = read(project);
  // 3.1416 in single precision is 3.14159989357; 48 / 3.14159989357 = 15.2788393, while
  // 48 / 3.1416 would give 15.2788388.
  EXPECT_NEAR(english->outerDiameter, 15.2788393, 5e-8);
  EXPECT_DOUBLE_EQ(english->innerDiameter, 0.0);
  EXPECT_DOUBLE_EQ(english->tipArea, 1.0);  // 144 in2 = 1 ft2
  EXPECT_DOUBLE_EQ(english->enhancedEndLength, 3.0);
  EXPECT_DOUBLE_EQ(english->enhancedEndInnerDiameter, 6.0);

  // Units record "2" selects SI. The tip area stays 144 and the psf-to-ksf division is skipped.
  project.units = "2";
  const auto si = read(project);
  EXPECT_DOUBLE_EQ(si->tipArea, 144.0);
  EXPECT_DOUBLE_EQ(si->points[1].maxUnitSideFriction, 1700.0);  // kPa, not converted
  EXPECT_DOUBLE_EQ(si->points[1].blowCount, 25.0);
  EXPECT_EQ(si->points[2].maxSideDefaulted, 1);
}

// The header "2 0" announces two rows in mode 0. Both rows are still consumed, so the
// critical-depth record after them is read from the right place.
TEST(InputReaderTest, AreaRowsAreSteppedOverWhateverTheMode) {
  ProjectText project;
  project.area = {"2 0", "0 7", "50 7"};
  project.critical = "1 0";
  const auto input = read(project);
  EXPECT_EQ(input->areaMode, 0);
  EXPECT_EQ(input->criticalDepthMode, 1);  // record 15 found after the rows
}

// Each reason is matched as a substring of the failure message, so the trailing location text is
// free.
TEST(InputReaderTest, BadInputEndsTheRunWithAReason) {
  struct Case {
    const char* name;
    ProjectText project;
    const char* reason;
  };
  std::vector<Case> cases;
  {
    ProjectText p;
    p.section = "0 0 24 twenty 29000000 50 0";
    cases.push_back({"word for a number", p, "Malformed value \"twenty\" in record 5"});
  }
  {
    ProjectText p;
    p.points.clear();
    // Each iteration adds the two records of one point, giving 81 points, a count the reader
    // refuses.
    for (int k = 0; k < 81; ++k) {
      p.points.push_back(std::to_string(k) + " 1 1 60 30 20");
      p.points.push_back("0 0 0.0 10 0.0 0.0 0 0 0 1 1");
    }
    cases.push_back({"81 profile points", p, "number of soil profile points (81)"});
  }
  {
    ProjectText p;
    p.extra = {"1", "101"};
    cases.push_back({"101 extra depths", p, "number of extra t-z depths (101) exceeds"});
  }
  {
    ProjectText p;
    p.area = {"101 2"};
    cases.push_back({"101 area rows", p, "number of area rows (101) exceeds"});
  }
  {
    ProjectText p;
    // The units record is read as an integer, and "1.5" fails parseInteger as in the spellings
    // test.
    p.units = "1.5";
    cases.push_back({"fractional integer", p, "Malformed value \"1.5\" in record 4"});
  }
  for (auto& c : cases) {
    std::istringstream in(c.project.text());
    auto input = std::make_unique<InputModel>();
    try {
      readProjectInput(in, *input);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const RunFailure& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos)
          << c.name << ": " << failure.what();
    }
  }
}

TEST(InputReaderTest, TruncatedFileFailsAtEveryCut) {
  const std::string text = ProjectText().text();
  // Cutting the file anywhere before its last value must end in a failure, never a crash.
  const size_t lastValue = text.rfind("0 0");
  // Cuts step by 7 bytes from an empty stream up to just before that last record. Each truncated
  // text must throw RunFailure.
  for (size_t cut = 0; cut < lastValue; cut += 7) {
    std::istringstream in(text.substr(0, cut));
    auto input = std::make_unique<InputModel>();
    EXPECT_THROW(readProjectInput(in, *input), RunFailure) << "cut at " << cut;
  }
}

TEST(InputReaderTest, CptFileAndUnitLabels) {
  auto input = std::make_unique<InputModel>();
  // The header gives flag 1 and 3 points. The depth and qc pairs follow and are stored from index
  // 1.
  std::istringstream cpt(
      " 1 3\n  1.00E+00  5.00E+01\n  2.00E+00  7.50E+01\n  3.50E+00  1.20E+02\n");
  readCptInput(cpt, *input);
  EXPECT_EQ(input->cptFlag, 1);
  EXPECT_EQ(input->cptPointCount, 3);
  EXPECT_DOUBLE_EQ(input->cptPoints[3].depth, 3.5);
  EXPECT_DOUBLE_EQ(input->cptPoints[3].qc, 120.0);

  // A count of 1001 is refused.
  std::istringstream tooMany(" 1 1001\n");
  EXPECT_THROW(readCptInput(tooMany, *input), RunFailure);
  // The header promises two points but only one pair follows, so the read hits end of file.
  std::istringstream shortFile(" 2 2\n 1 2\n");
  EXPECT_THROW(readCptInput(shortFile, *input), RunFailure);

  UnitLabels labels;
  setUnitLabels(2, labels);
  // Concatenating the six labels checks their exact text and padding in one comparison.
  EXPECT_EQ(labels.length + labels.diameter + labels.force + labels.stress + labels.unitWeight +
                labels.area,
            "M. MM.KN.KPAKN/CMM2 ");
  setUnitLabels(1, labels);
  EXPECT_EQ(labels.length + labels.diameter + labels.force + labels.stress + labels.unitWeight +
                labels.area,
            "FT.IN.KIPKSFLB/CFIN2");
  setUnitLabels(3, labels);  // any value other than 1 is SI
  EXPECT_EQ(labels.force, "KN.");
}

}  // namespace
}  // namespace corvex
