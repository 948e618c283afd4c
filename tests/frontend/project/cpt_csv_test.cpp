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
  const TCptSounding s = ReadCsvCpt(CptFixture("semicolon_tsf.csv"));
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_NEAR(s.Points[0].Y, 0.3048, 1e-12);
  EXPECT_NEAR(s.Points[0].X, 40 * 47.880259, 1e-3);
  EXPECT_NEAR(s.Points[1].Y, 0.6096, 1e-12);
  EXPECT_NEAR(s.Points[1].X, 80 * 47.880259, 1e-3);
}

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

TEST(CptCsv, OneColumnChosenForBothIsRefused) {
  TCsvColumnChoice choice;
  choice.DepthColumn = 0;
  choice.QcColumn = 0;
  EXPECT_THROW(ReadCsvCpt("Depth (m),qc (MPa)\n1,2\n", choice), ECptFileError);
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
      {"no qc column", "Depth (m),qt (MPa)\n1,2\n", 1, "no cone resistance column"},
      {"column missing", "Depth (m),fs (MPa),qc (MPa)\n1,2,3\n2,2\n", 3, "column 3 is missing"},
      {"text", "Depth (m),qc (MPa)\n1,2\n2,n/a\n", 3, "\"n/a\" is not a number"},
      {"backwards", "Depth (m),qc (MPa)\n1,2\n0.5,2\n", 3, "goes backwards"},
      {"empty", "\n\n", 0, "empty"},
  };
  for (const Case& c : cases) {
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
