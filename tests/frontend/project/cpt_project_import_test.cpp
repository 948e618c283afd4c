/*
 * Runs ImportCptIntoProject end to end. It reads a GEF, AGS4, AGS3 or CSV source, where a "#name"
 * suffix picks an AGS sounding, converts the points into the project's unit system and writes the
 * .cpt file beside the project. It returns ExitCode 0 with a Report, or 2 with a Message. A
 * refused import leaves an existing .cpt byte-identical, and more than 1000 points are refused
 * unless the third argument allows thinning. The last two tests load projects through
 * TProgramData::CreateFromFile to check that a .cpt in the other unit system is converted and one
 * that overflows is refused.
 */
#include "project/cpt_project_import.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"
#include "project/message_layer.h"
#include "project/project_tables.h"
#include "project/word_reader.h"

using namespace corvex;

namespace {

class CptProjectImport : public TempFolderTest {
 protected:
  // A project file whose record 4 gives the unit system; the importer reads nothing else.
  std::string Project(int units) {
    // Separate names for the two systems keep an English and an SI project, and their .cpt files,
    // apart in one folder.
    const std::string path = PathOf(units == 1 ? "english.cx6d" : "si.cx6d");
    WriteAll(path, "Pile\r\nDesigner\r\nJob\r\n" + std::to_string(units) + " 1 2 \r\n");
    return path;
  }
  // (depth, qc) of the points of a CPT file, after its unit flag and count.
  static std::vector<std::pair<double, double>> CptPoints(const std::string& path, int& flag) {
    // The .cpt layout read here is a unit flag, a point count, then a depth and a qc for each
    // point.
    TWordReader r(path);
    flag = r.ReadInteger();
    const int count = r.ReadInteger();
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) {
      // Depth is read in its own statement because the order in which function arguments are
      // evaluated is unspecified. Two ReadFloat calls inside emplace_back could swap depth and qc.
      const double depth = r.ReadFloat();
      points.emplace_back(depth, r.ReadFloat());
    }
    return points;
  }
};

// Each format into an English and an SI project: the first point checked by hand, written in
// the file's three significant digits.
TEST_F(CptProjectImport, EachFormatIntoAnEnglishAndAnSIProject) {
  struct Case {
    const char* Source;
    std::size_t Count;
    double DepthM, QcKPa;  // first point
  };
  // The suffixes "#CPT02" and "#CPT2" select a named sounding in the AGS4 and AGS3 files. Without
  // a suffix, two_locations.ags still gives a sounding of 3 points.
  const Case cases[] = {
      {"cpt07_semicolon_mpa.gef", 4, 1.49, 2000}, {"two_locations.ags", 3, 0.5, 1200},
      {"two_locations.ags#CPT02", 2, 0.2, 800},   {"two_holes.ags3#CPT2", 2, 0.05, 800},
      {"dutch_semicolon.csv", 3, 0.0, 0.0},       {"semicolon_tsf.csv", 2, 0.3048, 40 * 47.880259},
  };
  for (const Case& c : cases) {
    for (int units : {1, 2}) {
      const std::string project = Project(units);
      const TCptProjectImport result =
          ImportCptIntoProject(CptFixturePath(c.Source), project, true);
      ASSERT_EQ(result.ExitCode, 0) << c.Source << ": " << result.Message;
      EXPECT_NE(result.Report.find("Wrote " + std::to_string(c.Count) + " points"),
                std::string::npos)
          << result.Report;
      int flag = 0;
      const auto points = CptPoints(ChangeFileExtension(project, ".cpt"), flag);
      EXPECT_EQ(flag, units);
      ASSERT_EQ(points.size(), c.Count) << c.Source;
      // An English project holds ft and ksf, so the hand values divide by 0.3048 and 47.880259.
      // The relative 5e-3 tolerance allows for three significant digits.
      const double depth = units == 1 ? c.DepthM / 0.3048 : c.DepthM;
      const double qc = units == 1 ? c.QcKPa / 47.880259 : c.QcKPa;
      EXPECT_NEAR(points[0].first, depth, depth * 5e-3) << c.Source << " units " << units;
      EXPECT_NEAR(points[0].second, qc, qc * 5e-3) << c.Source << " units " << units;
    }
  }
}

TEST_F(CptProjectImport, RefusalLeavesTheCptFileByteIdentical) {
  const std::string project = Project(2);
  const std::string cpt = ChangeFileExtension(project, ".cpt");
  // An existing .cpt is written first so that every refused import can be compared byte for byte
  // against it.
  const std::string before = " 2 1\r\n  1.00E+00  2.00E+03\r\n";
  WriteAll(cpt, before);
  WriteAll(PathOf("bad.csv"), "Depth (m),qc (MPa)\n1,2\n2,x\n");
  WriteAll(PathOf("units.csv"), "Depth (m),qc (atm)\n1,2\n");
  struct Case {
    std::string Source;
    const char* Message;
  };
  // A missing file, a bad number, an unknown unit, an unknown AGS location and a location suffix
  // on a CSV must each exit with 2, and each message names the cause.
  const Case cases[] = {
      {PathOf("bad.csv"), "Line 3: the cone resistance \"x\" is not a number"},
      {PathOf("units.csv"), "unknown cone resistance unit \"atm\""},
      {PathOf("missing.gef"), "cannot be opened"},
      {CptFixturePath("two_locations.ags#CPT09"),
       "no sounding at location CPT09 (locations: CPT01, CPT02)"},
      {CptFixturePath("comma_mpa.csv#A"), "only in an AGS4 or AGS3 file"},
  };
  for (const Case& c : cases) {
    const TCptProjectImport result = ImportCptIntoProject(c.Source, project, false);
    EXPECT_EQ(result.ExitCode, 2) << c.Source;
    EXPECT_NE(result.Message.find(c.Message), std::string::npos) << result.Message;
    EXPECT_EQ(ReadAll(cpt), before) << c.Source;
  }
}

TEST_F(CptProjectImport, MoreThanTheEngineTakesNeedsThinning) {
  const std::string project = Project(2);
  const std::string cpt = ChangeFileExtension(project, ".cpt");
  WriteAll(cpt, " 2 0\r\n");
  std::string csv = "Depth (m),qc (kPa)\n";
  // 1500 rows, one metre apart, exceed the 1000-point limit. When thinning is not allowed, the
  // message gives the count, the limit and the --thin option, and the empty .cpt " 2 0" stays as
  // it was.
  for (int i = 1; i <= 1500; ++i) csv += std::to_string(i) + "," + std::to_string(100 + i) + "\n";
  WriteAll(PathOf("long.csv"), csv);
  const TCptProjectImport refused = ImportCptIntoProject(PathOf("long.csv"), project, false);
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_NE(refused.Message.find("1500 points, more than the 1000"), std::string::npos)
      << refused.Message;
  EXPECT_NE(refused.Message.find("--thin"), std::string::npos);
  EXPECT_EQ(ReadAll(cpt), " 2 0\r\n");

  // k = 2: depths 1, 3, ..., 1499 (750 points) and the last, 1500.
  const TCptProjectImport thinned = ImportCptIntoProject(PathOf("long.csv"), project, true);
  ASSERT_EQ(thinned.ExitCode, 0) << thinned.Message;
  EXPECT_NE(thinned.Report.find("one point in every 2"), std::string::npos) << thinned.Report;
  int flag = 0;
  const auto points = CptPoints(cpt, flag);
  ASSERT_EQ(points.size(), 751u);
  EXPECT_DOUBLE_EQ(points[1].first, 3.0);
  EXPECT_DOUBLE_EQ(points[750].first, 1500.0);
}

// Readings 0.01 m apart, thinned one in two: every written depth reads back as imported, none
// merged with its neighbour (three significant digits wrote 10.36 to 10.44 m as 1.04E+01).
TEST_F(CptProjectImport, ThinnedReadingsKeepTheirDepthsInTheCptFile) {
  const std::string project = Project(2);
  std::string csv = "Depth (m),qc (MPa)\n";
  // Depths run from 1000e-2 to 2998e-2 m, 0.01 m apart. With 1999 points, k = 2 keeps the even
  // indexes 0 to 1998, exactly 1000 points, and the last point is already among them.
  for (int i = 0; i < 1999; ++i)
    csv += std::to_string(1000 + i) + "e-2," + std::to_string(5 + i % 7) + ".25\n";
  WriteAll(PathOf("long.csv"), csv);
  const TCptProjectImport result = ImportCptIntoProject(PathOf("long.csv"), project, true);
  ASSERT_EQ(result.ExitCode, 0) << result.Message;
  int flag = 0;
  const auto points = CptPoints(ChangeFileExtension(project, ".cpt"), flag);
  ASSERT_EQ(points.size(), 1000u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Exact equality: each written depth must read back as the same double as kept index 2i. "2 *
    // i % 7" groups as (2 * i) % 7, the qc pattern of that index, times 1000 plus 250 kPa.
    ASSERT_EQ(points[i].first, (1000 + 2 * static_cast<int>(i)) / 100.0) << i;
    ASSERT_EQ(points[i].second, (5 + 2 * i % 7) * 1000.0 + 250.0) << i;
  }
}

TEST_F(CptProjectImport, ColumnsAndUnitsOfAFileWithoutAHeader) {
  const std::string project = Project(2);
  WriteAll(PathOf("bare.txt"), "Sounding 12\n0.5 7 1.5\n1.0 8 2.5\n");
  TCsvColumnChoice choice;
  std::string error;
  // The option strings are 1-based: "1,3" picks depth from the first field and qc from the third.
  // "m,MPa" gives the depth and qc units in that order, so the second row gives 1.0 m and 2.5 MPa,
  // which is 2500 kPa.
  ASSERT_TRUE(ParseCptColumnsOption("1,3", choice, error)) << error;
  ASSERT_TRUE(ParseCptUnitsOption("m,MPa", choice, error)) << error;
  const TCptProjectImport result = ImportCptIntoProject(PathOf("bare.txt"), project, false, choice);
  ASSERT_EQ(result.ExitCode, 0) << result.Message;
  int flag = 0;
  const auto points = CptPoints(ChangeFileExtension(project, ".cpt"), flag);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1], std::make_pair(1.0, 2500.0));

  struct Case {
    const char* Columns;
    const char* Units;
    const char* Error;
  };
  const Case wrong[] = {
      {"1", "m,MPa", "--columns takes"},
      {"0,2", "m,MPa", "--columns takes"},
      {"a,2", "m,MPa", "--columns takes"},
      {"2,2", "m,MPa", "same column"},
      {"1,2", "m", "--units takes"},
      {"1,2", "yd,MPa", "unknown depth unit \"yd\""},
      {"1,2", "m,atm", "unknown cone resistance unit \"atm\""},
  };
  for (const Case& c : wrong) {
    TCsvColumnChoice ignored;
    // && stops at the first failing parse, so error holds the text of whichever option was wrong.
    const bool read = ParseCptColumnsOption(c.Columns, ignored, error) &&
                      ParseCptUnitsOption(c.Units, ignored, error);
    EXPECT_FALSE(read) << c.Columns << " " << c.Units;
    EXPECT_NE(error.find(c.Error), std::string::npos) << error;
  }
}

// A CPT file written in SI beside an English project: read as ft and ksf after conversion, with
// a message, instead of taking metres for feet.
TEST_F(CptProjectImport, OpeningConvertsACptFileOfTheOtherSystem) {
  // The checks expect this project in English units, while the .cpt carries flag 2, SI. 3.05 m is
  // divided by 0.3048, 479 kPa by 47.880259, and one message tells of the conversion.
  const std::string project = PathOf("english.cx6d");
  TProjectTables tables;
  TProgramData p = TProgramData::Create(tables);
  p.FileName = project;
  p.Save(tables);
  WriteAll(ChangeFileExtension(project, ".cpt"), " 2 1\r\n  3.05E+00  4.79E+02\r\n");
  TMessageRecorder messages;
  const TProgramData q = TProgramData::CreateFromFile(project, false, tables, messages);
  ASSERT_EQ(q.CptPoints.size(), 1u);
  EXPECT_NEAR(q.CptPoints[0].Y, 3.05 / 0.3048, 1e-9);
  EXPECT_NEAR(q.CptPoints[0].X, 479 / 47.880259, 1e-6);
  ASSERT_EQ(messages.Entries.size(), 1u);
  EXPECT_NE(messages.Entries[0].Text.find("holds its points in SI units (m, kPa)"),
            std::string::npos);
  EXPECT_NE(messages.Entries[0].Text.find("converted into the project's English units (ft, ksf)"),
            std::string::npos);
}

// A point that would overflow in the project's units (1e308 m is beyond the largest double in
// feet) makes the file unreadable, as a damaged one: no point is taken, the file stays as it was
// and a save does not write "INF" that no reader takes.
TEST_F(CptProjectImport, OpeningRefusesACptFileThatOverflowsInTheProjectsUnits) {
  const std::string project = PathOf("english.cx6d");
  TProjectTables tables;
  TProgramData p = TProgramData::Create(tables);
  p.FileName = project;
  p.Save(tables);
  const std::string cpt = ChangeFileExtension(project, ".cpt");
  const std::string text = " 2 1\r\n  1.00E+308  4.79E+02\r\n";
  WriteAll(cpt, text);
  TMessageRecorder messages;
  TProgramData q = TProgramData::CreateFromFile(project, false, tables, messages);
  EXPECT_TRUE(q.CptPoints.empty());
  ASSERT_EQ(messages.Entries.size(), 1u);
  EXPECT_EQ(messages.Entries[0].Text, "There was an error reading the input CPT file.");
  // After the CPT failed to load, a save must leave the .cpt text unchanged; the comparison of the
  // whole text shows it.
  q.Save(tables);
  EXPECT_EQ(ReadAll(cpt), text);
}

}  // namespace
