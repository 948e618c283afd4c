/*
 * Checks the delimited-text CPT reader. ReadCsvHeader finds the header line, and any units line
 * after it. ReadCsvCpt finds the depth and cone resistance columns by name or by a
 * TCsvColumnChoice and turns the rows into points, with qc in kPa as X and depth in metres as Y,
 * keeping skipped lines and notes. IsCptDepthName and IsCptQcName decide which names count. A
 * refused file throws ECptFileError with a 1-based line, or 0 for the empty and headerless cases,
 * and a reason that the tests match as a substring.
 */
#include "project/cpt_csv.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"
#include "project/cpt_units.h"

using namespace corvex;

namespace {

TEST(CptCsv, ColumnsFoundByNameWithTheirUnits) {
  const TCptSounding s = ReadCsvCpt(CptFixture("comma_mpa.csv"));
  EXPECT_EQ(s.DepthUnit, "m");
  EXPECT_EQ(s.QcUnit, "MPa");
  ASSERT_EQ(s.Points.size(), 3u);
  EXPECT_DOUBLE_EQ(s.Points[1].Y, 0.2);
  EXPECT_DOUBLE_EQ(s.Points[1].X, 1100);
  EXPECT_DOUBLE_EQ(s.Points[2].Y, 0.4);
  ASSERT_EQ(s.Skipped.size(), 1u);
  EXPECT_EQ(s.Skipped[0].Line, 4);
}

// qc in the third column, in tons per square foot (2 ksf each), decimal commas, feet.
TEST(CptCsv, SemicolonsDecimalCommasFeetAndTsf) {
  // Feet convert by 0.3048, so 1 ft gives 0.3048 m. With a tsf taken as 2 ksf, the expected 40 ksf
  // comes from a reading of 20 tsf, which gives 40 × 47.880259 kPa; the 1e-3 tolerance allows for
  // the rounded ksf factor.
  const TCptSounding s = ReadCsvCpt(CptFixture("semicolon_tsf.csv"));
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_NEAR(s.Points[0].Y, 0.3048, 1e-12);
  EXPECT_NEAR(s.Points[0].X, 40 * 47.880259, 1e-3);
  EXPECT_NEAR(s.Points[1].Y, 0.6096, 1e-12);
  EXPECT_NEAR(s.Points[1].X, 80 * 47.880259, 1e-3);
}

// The units stand apart from the names here, yet they still apply: the expected 0.5 m comes from a
// centimetre reading of 50 divided by 100.
TEST(CptCsv, BlankSeparatedTextWithUnitsApartFromTheNames) {
  const TCptSounding s = ReadCsvCpt(CptFixture("blank_cm.txt"));
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s.Points[0].Y, 0.5);
  EXPECT_DOUBLE_EQ(s.Points[0].X, 1200);
  EXPECT_DOUBLE_EQ(s.Points[1].Y, 1.0);
}

TEST(CptCsv, ColumnsAndUnitsChosenByTheUser) {
  TCsvColumnChoice choice;
  choice.DepthColumn = 1;
  choice.QcColumn = 0;
  choice.QcUnit = "ksf";
  const TCptSounding s = ReadCsvCpt("Resistance,Level (ft)\n10,3\n20,6\n", choice);
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_NEAR(s.Points[0].Y, 0.9144, 1e-12);
  EXPECT_NEAR(s.Points[0].X, 478.80259, 1e-4);
}

// Using one index for both roles is an error thrown at read time; the reader does not take one
// column as both depth and qc.
TEST(CptCsv, OneColumnChosenForBothIsRefused) {
  TCsvColumnChoice choice;
  choice.DepthColumn = 0;
  choice.QcColumn = 0;
  EXPECT_THROW(ReadCsvCpt("Depth (m),qc (MPa)\n1,2\n", choice), ECptFileError);
}

// Exports as the field's programs write them: a metadata block before the header, a Dutch
// semicolon export with decimal commas and "MN/m²", a German text with its units on the line
// after the names.
TEST(CptCsv, ExportsWithMetadataLanguagesAndUnitLines) {
  // HeaderLine is the 1-based line that ReadCsvHeader must report. Layout is the text that must
  // appear in the notes, naming the separator and decimal mark the reader found.
  struct Case {
    const char* File;
    int HeaderLine;
    const char* DepthUnit;
    const char* QcUnit;
    std::vector<TCptPoint> Points;  // qc kPa, depth m
    const char* Layout;
  };
  const Case cases[] = {
      {"metadata_block.csv",
       7,
       "m",
       "MPa",
       {{510, 0.02}, {630, 0.04}, {800, 0.06}},
       "Values separated by commas, decimal separator: point"},
      {"dutch_semicolon.csv",
       4,
       "m",
       "MN/m\xC2\xB2",
       {{0, 0.0}, {1250, 0.02}, {2500, 0.04}},
       "Values separated by semicolons, decimal separator: comma"},
      {"german_units_line.txt",
       3,
       "m",
       "MPa",
       {{2100, 0.5}, {2350, 0.52}, {2800, 0.54}},
       "Values separated by blanks, decimal separator: comma"},
  };
  for (const Case& c : cases) {
    const std::string text = CptFixture(c.File);
    // Header detection is checked apart from the full read, so a wrong header line shows up on its
    // own before any value checks.
    EXPECT_EQ(ReadCsvHeader(text).Line, c.HeaderLine) << c.File;
    const TCptSounding s = ReadCsvCpt(text);
    EXPECT_EQ(s.DepthUnit, c.DepthUnit) << c.File;
    EXPECT_EQ(s.QcUnit, c.QcUnit) << c.File;
    ASSERT_EQ(s.Points.size(), c.Points.size()) << c.File;
    for (std::size_t i = 0; i < s.Points.size(); ++i) {
      EXPECT_DOUBLE_EQ(s.Points[i].Y, c.Points[i].Y) << c.File << " point " << i;
      EXPECT_NEAR(s.Points[i].X, c.Points[i].X, 1e-9) << c.File << " point " << i;
    }
    std::string notes;
    // The notes are joined with newlines so that one find searches all of them.
    for (const std::string& n : s.Notes) notes += n + "\n";
    EXPECT_NE(notes.find(c.Layout), std::string::npos) << c.File << ": " << notes;
    if (c.HeaderLine > 1) {
      EXPECT_NE(notes.find("Lines before the header (not read)"), std::string::npos) << notes;
    }
  }
}

// Each name must match exactly one role. Other CPT quantities, such as sleeve friction, qt, pore
// pressure or time, must match neither, so they can never be taken for depth or qc.
TEST(CptCsv, ColumnNamesInTheFieldsLanguages) {
  const char* depthNames[] = {"Depth",      "penetration length",   "Corrected_Depth",
                              "Diepte",     "sondeertrajectlengte", "Gecorrigeerde diepte",
                              "TIEFE",      "Eindringtiefe",        "Profondeur",
                              "Profundidad"};
  const char* qcNames[] = {"qc",
                           "Cone resistance",
                           "Tip resistance",
                           "Conusweerstand",
                           "Conuswaarden",
                           "Puntweerstand",
                           "Spitzenwiderstand",
                           "Spitzendruck",
                           "Conus",
                           "R\xC3\xA9sistance de pointe",   // UTF-8
                           "R\xE9sistance \xE0 la pointe",  // Latin-1
                           "Resistencia por punta"};
  for (const char* name : depthNames) {
    EXPECT_TRUE(IsCptDepthName(name)) << name;
    EXPECT_FALSE(IsCptQcName(name)) << name;
  }
  for (const char* name : qcNames) {
    EXPECT_TRUE(IsCptQcName(name)) << name;
    EXPECT_FALSE(IsCptDepthName(name)) << name;
  }
  for (const char* other : {"Sleeve friction", "qt", "Wrijvingsgetal", "u2", "Zeit"}) {
    EXPECT_FALSE(IsCptDepthName(other)) << other;
    EXPECT_FALSE(IsCptQcName(other)) << other;
  }
  // Tab-separated fields with a decimal comma in the depth: "1,5" reads as 1.5 m, and 10 in the
  // kgf unit times 98.0665 gives 980.665 kPa.
  const TCptSounding s =
      ReadCsvCpt("Profondeur (m)\tR\xE9sistance de pointe (kgf/cm\xB2)\n1,5\t10\n");
  ASSERT_EQ(s.Points.size(), 1u);
  EXPECT_DOUBLE_EQ(s.Points[0].Y, 1.5);
  EXPECT_DOUBLE_EQ(s.Points[0].X, 980.665);
}

// The header line, the columns and the units chosen for a file whose header names nothing the
// reader knows, or that has none.
TEST(CptCsv, HeaderLineColumnsAndUnitsChosen) {
  const std::string text = "Job 4411\nz;Q;F\n(m);(MPa);(kPa)\n0,5;3;10\n1,0;4;12\n";
  EXPECT_EQ(ReadCsvHeader(text).Line, 0);
  TCsvColumnChoice choice;
  choice.HeaderLine = 2;
  choice.DepthColumn = 0;
  choice.QcColumn = 1;
  const TCsvHeader h = ReadCsvHeader(text, 2);
  EXPECT_EQ(h.UnitsLine, 3);
  EXPECT_EQ(h.Names, (std::vector<std::string>{"z", "Q", "F"}));
  EXPECT_EQ(h.Units, (std::vector<std::string>{"m", "MPa", "kPa"}));
  // Units come from the units line, so 4 MPa becomes 4000 kPa, and "1,0" with its decimal comma
  // reads as 1.0 m.
  TCptSounding s = ReadCsvCpt(text, choice);
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s.Points[1].Y, 1.0);
  EXPECT_DOUBLE_EQ(s.Points[1].X, 4000);

  // No header at all: the data begin at the first line with numbers in both columns.
  TCsvColumnChoice bare;
  // Without a header both units must be chosen, and the title and blank lines are passed over.
  // Trace: 10.0 ft gives 3.048 m, and column 2 of the last row, 30 tsf, gives 30 × 2 ×
  // 47.88025898033584 kPa.
  bare.DepthColumn = 0;
  bare.QcColumn = 2;
  bare.DepthUnit = "ft";
  bare.QcUnit = "tsf";
  s = ReadCsvCpt("SOUNDING 7\n\n10.0 5 20\n11.0 6 30\n", bare);
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s.Points[0].Y, 3.048);
  EXPECT_NEAR(s.Points[1].X, 30 * 2 * 47.88025898033584, 1e-9);
}

TEST(CptCsv, HeaderLookedForAmongTheFirst200Lines) {
  std::string text;
  for (int i = 0; i < 199; ++i) text += "note " + std::to_string(i) + "\n";
  EXPECT_EQ(ReadCsvHeader(text + "Depth (m),qc (MPa)\n1,2\n").Line, 200);
  EXPECT_EQ(ReadCsvHeader(text + "\nDepth (m),qc (MPa)\n1,2\n").Line, 0);
}

TEST(CptCsv, RefusalsNameTheLineAndTheReason) {
  struct Case {
    const char* What;
    const char* Text;
    int Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"no unit", "Depth,qc (MPa)\n1,2\n", 1, "gives no unit"},
      {"unknown unit", "Depth (m),qc (bars)\n1,2\n", 1, "unknown cone resistance unit \"bars\""},
      {"no qc column", "Note\nDepth (m),qt (MPa)\n1,2\n", 2, "no cone resistance column"},
      {"column missing", "Depth (m),fs (MPa),qc (MPa)\n1,2,3\n2,2\n", 3, "column 3 is missing"},
      {"one value", "Depth (m),qc (MPa)\n0.1,1.0\n0.2\n", 3, "column 2 is missing"},
      {"text", "Depth (m),qc (MPa)\n1,2\n2,n/a\n", 3, "\"n/a\" is not a number"},
      {"backwards", "Depth (m),qc (MPa)\n1,2\n0.5,2\n", 3, "goes backwards"},
      {"empty", "\n\n", 0, "empty"},
      {"no header", "a,b\n1,2\n", 0, "none of the first 200 lines"},
      {"mixed decimals", "Depth (m);qc (MPa)\n1,5;2\n2.5;3\n", 3, "decimal point where line 2"},
      {"mixed separators", "Depth (m);qc (MPa)\n1;2\n2\t3\n", 3,
       "separated by tabs where line 2 separates them by semicolons"},
      {"both marks", "Depth (m);qc (MPa)\n1.000,5;2\n", 2, "is not a number"},
      {"unknown units line", "Tiefe  Conus\n(m)  (psi)\n1 2\n", 2, "unknown cone resistance"},
  };
  for (const Case& c : cases) {
    // Every text must throw. A read that returns is a recorded failure, and the catch compares the
    // line exactly and the reason as a substring.
    try {
      ReadCsvCpt(c.Text);
      ADD_FAILURE() << c.What << ": read without complaint";
    } catch (const ECptFileError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.What;
      EXPECT_NE(e.Reason().find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
  }
}

}  // namespace
