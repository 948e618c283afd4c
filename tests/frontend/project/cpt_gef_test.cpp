/*
 * Tests ReadGefCpt. Columns are picked by the quantity numbers in #COLUMNINFO, not by position;
 * the header must end with #EOH; the rows after it become points in kPa and metres; and procedure
 * codes for other test types are refused. A failure throws ECptFileError with a line number and a
 * reason. kHead holds the header lines shared by the damaged-file cases.
 */
#include "project/cpt_gef.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"

using namespace corvex;

namespace {

// qc is column 3 (quantity 2), not the corrected qt of column 2 (quantity 13); depth is the
// corrected depth (quantity 11) of column 5; a void row is skipped; MPa become kPa.
TEST(CptGef, TakesQcByQuantityNumberAndTheCorrectedDepth) {
  // The name is read from the file, and QcUnit keeps the unit text as written, while the points
  // are converted: 2 MPa gives 2000 kPa.
  const TCptSounding s = ReadGefCpt(CptFixture("cpt07_semicolon_mpa.gef"));
  EXPECT_EQ(s.Name, "CPT-07");
  EXPECT_EQ(s.QcUnit, "MPa (megaPascal)");
  ASSERT_EQ(s.Points.size(), 4u);
  const double depth[] = {1.49, 1.51, 1.55, 1.57};
  const double qc[] = {2000, 2200, 3000, 3200};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(s.Points[i].Y, depth[i], 1e-12);
    EXPECT_NEAR(s.Points[i].X, qc[i], 1e-9);
  }
  ASSERT_EQ(s.Skipped.size(), 1u);
  EXPECT_EQ(s.Skipped[0].Line, 21);
  EXPECT_EQ(s.Skipped[0].Reason, "void cone resistance");
  // #LASTSCAN says 7, five records are present: the records are trusted and the difference told.
  bool told = false;
  for (const std::string& note : s.Notes)
    told = told || note.find("#LASTSCAN gives 7") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST(CptGef, NegativeDepthsBlankSeparatorAndTextBeforeTheRecordEnd) {
  const TCptSounding s = ReadGefCpt(CptFixture("negative_depth_kpa.gef"));
  ASSERT_EQ(s.Points.size(), 3u);
  EXPECT_DOUBLE_EQ(s.Points[0].Y, 0.2);
  EXPECT_DOUBLE_EQ(s.Points[1].Y, 0.6);
  EXPECT_DOUBLE_EQ(s.Points[2].Y, 0.8);
  EXPECT_DOUBLE_EQ(s.Points[2].X, 4000.5);
  ASSERT_EQ(s.Skipped.size(), 1u);
  EXPECT_EQ(s.Skipped[0].Line, 10);
}

TEST(CptGef, TabSeparatorCentimetresAndMeganewtons) {
  // The expected values follow from unit conversion: 2.5 m from centimetres, and 4500 kPa from a
  // reading of 4.5 in meganewtons per square metre.
  const TCptSounding s = ReadGefCpt(CptFixture("tab_cm_mn.gef"));
  EXPECT_EQ(s.Name, "S-3");
  ASSERT_EQ(s.Points.size(), 2u);
  EXPECT_NEAR(s.Points[0].Y, 2.5, 1e-12);
  EXPECT_NEAR(s.Points[0].X, 4500, 1e-9);
  EXPECT_NEAR(s.Points[1].Y, 2.7, 1e-12);
  EXPECT_NEAR(s.Points[1].X, 5250, 1e-9);
}

const std::string kHead = "#GEFID= 1,1,0\n#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n";

// A bore log whose second column is a stress would otherwise be read as cone resistance.
TEST(CptGef, ABoreLogIsRefusedWithItsCode) {
  try {
    ReadGefCpt(CptFixture("bore_log.gef"));
    ADD_FAILURE() << "a bore log read as a CPT";
  } catch (const ECptFileError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Reason(),
              "#PROCEDURECODE GEF-BORE-Report: the file is not a cone penetration test (a bore "
              "log)");
  }
  // The codes of a cone penetration test pass.
  const TCptSounding s = ReadGefCpt(
      "#GEFID= 1, 1, 0\n#REPORTCODE= GEF-CPT-Report, 1, 1, 2\n#PROCEDURECODE= GEF-CPT-Report\n"
      "#COLUMNINFO= 1, m, penetration length, 1\n#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n0.1 1.0\n");
  EXPECT_EQ(s.Points.size(), 1u);
}

// Damaged files: the line named and the reason, never a crash.
TEST(CptGef, DamagedFilesNameTheLineAndTheReason) {
  struct Case {
    const char* What;
    std::string Text;
    int Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"cut in the header", kHead + "#COLUMNINFO= 2, MPa, qc, 2\n#COLUMNSEP", 5, "without #EOH"},
      {"column missing", kHead + "#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n0.1 1.0\n0.2\n", 7,
       "column 2 is missing"},
      {"text in a number", kHead + "#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n0.1 1.0\n0.2 1,5x\n", 7,
       "\"1,5x\" is not a number"},
      {"depth backwards", kHead + "#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n0.1 1.0\n0.3 1.2\n0.2 1.1\n",
       8, "goes backwards"},
      {"unknown unit", kHead + "#COLUMNINFO= 2, psi, qc, 2\n#EOH=\n0.1 1.0\n", 4,
       "unknown cone resistance unit \"psi\""},
      {"dissipation test",
       "#GEFID= 1,1,0\n#PROCEDURECODE= GEF-DISS-Report, 1, 0, 0\n#COLUMN= 2\n"
       "#COLUMNINFO= 1, m, penetration length, 1\n#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n0.1 1.0\n",
       2, "#PROCEDURECODE GEF-DISS-Report: the file is not a cone penetration test (a dissipation"},
      {"only qt", kHead + "#COLUMNINFO= 2, MPa, qt, 13\n#EOH=\n0.1 1.0\n", 5, "quantity number 2"},
      {"no rows", kHead + "#COLUMNINFO= 2, MPa, qc, 2\n#EOH=\n", 0, "no readings"},
  };
  for (const Case& c : cases) {
    try {
      ReadGefCpt(c.Text);
      ADD_FAILURE() << c.What << ": read without complaint";
    } catch (const ECptFileError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.What;
      EXPECT_NE(e.Reason().find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
  }
}

}  // namespace
