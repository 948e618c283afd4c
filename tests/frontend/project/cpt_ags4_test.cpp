#include "project/cpt_ags4.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"

using namespace corvex;

namespace {

// Two locations; CPT01 pushed twice (the second push starts above the end of the first, so its
// overlapping reading is left out), a row without SCPT_RES skipped; MPa become kPa.
TEST(CptAgs4, OneSoundingPerLocationWithItsPushesInFileOrder) {
  const std::vector<TCptSounding> s = ReadAgs4Cpt(CptFixture("two_locations.ags"));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Location, "CPT01");
  // The name lists the tests found for the location: "tests 1, 2" for two pushes, "test 1" for
  // one.
  EXPECT_EQ(s[0].Name, "CPT01 (tests 1, 2)");
  EXPECT_EQ(s[0].QcUnit, "MPa");
  // The overlapping reading of the second push is not among these three points, so the depths keep
  // rising.
  ASSERT_EQ(s[0].Points.size(), 3u);
  EXPECT_DOUBLE_EQ(s[0].Points[0].Y, 0.5);
  EXPECT_DOUBLE_EQ(s[0].Points[0].X, 1200);
  EXPECT_DOUBLE_EQ(s[0].Points[1].X, 2400);
  EXPECT_DOUBLE_EQ(s[0].Points[2].Y, 2.0);
  EXPECT_DOUBLE_EQ(s[0].Points[2].X, 6500);
  ASSERT_EQ(s[0].Skipped.size(), 2u);
  EXPECT_EQ(s[0].Skipped[0].Line, 21);
  EXPECT_EQ(s[0].Skipped[0].Reason, "no cone resistance");
  EXPECT_EQ(s[0].Skipped[1].Line, 22);
  EXPECT_EQ(s[1].Name, "CPT02 (test 1)");
  ASSERT_EQ(s[1].Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s[1].Points[1].Y, 0.4);
  EXPECT_DOUBLE_EQ(s[1].Points[1].X, 900);
}

TEST(CptAgs4, QuotedFieldsKeepCommasAndDoubledQuotes) {
  std::vector<std::string> f;
  // A raw string keeps the quotes as in the file: a comma inside quotes stays in its field, a
  // doubled quote becomes one, and "" still counts as an empty field.
  ASSERT_TRUE(SplitAgs4Fields(R"("DATA","Quay wall, berth 4","Harbour ""North"" site","")", f));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[1], "Quay wall, berth 4");
  EXPECT_EQ(f[2], "Harbour \"North\" site");
  EXPECT_EQ(f[3], "");
  // An unclosed quote makes the split return false instead of giving fields.
  EXPECT_FALSE(SplitAgs4Fields(R"("DATA","open)", f));
}

// The group given twice with its columns in another order and other units: each block's rows
// in its own units (found by fuzzing: the units of the last block were read for all).
TEST(CptAgs4, RepeatedGroupKeepsEachBlocksUnits) {
  // The second block puts SCPT_FRES between the resistance and the depth, so its row becomes 2500
  // kPa at 150 cm, which is 1.5 m. The third block has headings but no UNIT or DATA rows, and the
  // read still gives the two points.
  const std::string text =
      "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n\"UNIT\",\"\",\"m\","
      "\"MPa\"\n"
      "\"DATA\",\"A\",\"1.0\",\"2.0\"\n"
      "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_RES\",\"SCPT_FRES\",\"SCPT_DPTH\"\n"
      "\"UNIT\",\"\",\"kPa\",\"kPa\",\"cm\"\n\"DATA\",\"A\",\"2500\",\"10\",\"150\"\n"
      "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"X\",\"Y\",\"Z\",\"SCPT_DPTH\",\"SCPT_RES\"\n";
  const std::vector<TCptSounding> s = ReadAgs4Cpt(text);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s[0].Points[0].X, 2000);
  EXPECT_DOUBLE_EQ(s[0].Points[1].Y, 1.5);
  EXPECT_DOUBLE_EQ(s[0].Points[1].X, 2500);
}

const std::string kGroup =
    "\"GROUP\",\"SCPT\"\r\n\"HEADING\",\"LOCA_ID\",\"SCPG_TESN\",\"SCPT_DPTH\",\"SCPT_RES\"\r\n";

TEST(CptAgs4, DamagedFilesNameTheLineAndTheReason) {
  struct Case {
    const char* What;
    std::string Text;
    int Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"field missing",
       kGroup + "\"UNIT\",\"\",\"\",\"m\",\"MPa\"\r\n\"DATA\",\"A\",\"1\",\"0.5\"\r\n", 4,
       "3 fields where"},
      {"text in a number",
       kGroup + "\"UNIT\",\"\",\"\",\"m\",\"MPa\"\r\n\"DATA\",\"A\",\"1\",\"0.5\",\"x\"\r\n", 4,
       "not a number"},
      {"unknown unit",
       kGroup + "\"UNIT\",\"\",\"\",\"m\",\"psi\"\r\n\"DATA\",\"A\",\"1\",\"0.5\",\"1\"\r\n", 3,
       "\"psi\""},
      {"no UNIT row", kGroup + "\"DATA\",\"A\",\"1\",\"0.5\",\"1\"\r\n", 3, "no UNIT row"},
      {"open quote", kGroup + "\"UNIT\",\"\",\"\",\"m\",\"MPa\r\n", 3, "not closed"},
      {"no SCPT group", "\"GROUP\",\"PROJ\"\r\n\"HEADING\",\"PROJ_ID\"\r\n", 0, "no SCPT group"},
  };
  // Each case must throw; a read that returns is recorded as a failure with the case's name.
  for (const Case& c : cases) {
    try {
      ReadAgs4Cpt(c.Text);
      ADD_FAILURE() << c.What << ": read without complaint";
    } catch (const ECptFileError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.What;
      EXPECT_NE(e.Reason().find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
  }
}

}  // namespace
