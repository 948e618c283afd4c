/*
 * Checks the AGS3 cone penetration reader on a fixture file and on inline text. Readings are
 * grouped into one sounding per hole, and depth and cone resistance go through the units of the
 * block they come from. Rows without cone resistance are kept as skipped lines, not errors.
 * Damaged text must raise ECptFileError carrying a line number and a reason that the tests match
 * by substring.
 */
#include "project/cpt_ags3.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"

using namespace corvex;

namespace {

// Two holes in the STCN group, its headings continued on a second row, a <CONT> row and a row
// without cone resistance; units from the <UNITS> row (MN/m2 into kPa).
TEST(CptAgs3, OneSoundingPerHoleWithTheUnitsOfTheGroup) {
  const std::vector<TCptSounding> soundings = ReadAgs3Cpt(CptFixture("two_holes.ags3"));
  ASSERT_EQ(soundings.size(), 2u);
  EXPECT_EQ(soundings[0].Location, "CPT1");
  EXPECT_EQ(soundings[1].Name, "CPT2");
  EXPECT_EQ(soundings[0].DepthUnit, "m");
  EXPECT_EQ(soundings[0].QcUnit, "MN/m2");
  ASSERT_EQ(soundings[0].Points.size(), 2u);
  EXPECT_DOUBLE_EQ(soundings[0].Points[0].Y, 0.1);
  // The fixture's cone resistance is in MN/m2, so the stored 1250 kPa is 1.25 MN/m2 in the file;
  // QcUnit still holds the unit as the file writes it.
  EXPECT_DOUBLE_EQ(soundings[0].Points[0].X, 1250);
  EXPECT_DOUBLE_EQ(soundings[0].Points[1].Y, 0.2);
  EXPECT_DOUBLE_EQ(soundings[0].Points[1].X, 2500);
  ASSERT_EQ(soundings[1].Points.size(), 2u);
  EXPECT_DOUBLE_EQ(soundings[1].Points[0].X, 800);
  EXPECT_DOUBLE_EQ(soundings[1].Points[1].Y, 0.25);
  EXPECT_DOUBLE_EQ(soundings[1].Points[1].X, 3100);
  // The skipped row does not end the hole: CPT2 still has its two points.
  ASSERT_EQ(soundings[1].Skipped.size(), 1u);
  EXPECT_EQ(soundings[1].Skipped[0].Line, 20);
  EXPECT_EQ(soundings[1].Skipped[0].Reason, "no cone resistance");
}

// A file may repeat the group, each block with its own headings order and units.
TEST(CptAgs3, RepeatedGroupKeepsEachBlocksHeadingsAndUnits) {
  // Both rows belong to hole A and so join one sounding. The second block swaps the columns and
  // uses kPa and cm, so its row reads as 3000 kPa at 150 cm, which is 1.5 m.
  const std::vector<TCptSounding> s = ReadAgs3Cpt(
      "\"**STCN\"\n\"*HOLE_ID\",\"*STCN_DPTH\",\"*STCN_RES\"\n\"<UNITS>\",\"m\",\"MPa\"\n"
      "\"A\",\"1.0\",\"2\"\n\"**STCN\"\n\"*HOLE_ID\",\"*STCN_RES\",\"*STCN_DPTH\"\n"
      "\"<UNITS>\",\"kPa\",\"cm\"\n\"A\",\"3000\",\"150\"\n");
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].Points.size(), 2u);
  EXPECT_DOUBLE_EQ(s[0].Points[1].Y, 1.5);
  EXPECT_DOUBLE_EQ(s[0].Points[1].X, 3000);
}

TEST(CptAgs3, RefusalsNameTheLineAndTheReason) {
  const std::string proj = "\"**PROJ\"\n\"*PROJ_ID\"\n\"<UNITS>\"\n\"P1\"\n";
  const std::string stcn = "\"**STCN\"\n\"*HOLE_ID\",\"*STCN_DPTH\",\"*STCN_RES\"\n";
  struct Case {
    const char* What;
    std::string Text;
    int Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"no STCN group", proj, 0, "AGS3 file without cone penetration readings"},
      {"no rows", proj + stcn + "\"<UNITS>\",\"m\",\"MN/m2\"\n", 0,
       "AGS3 file without cone penetration readings"},
      {"no units", proj + stcn + "\"H1\",\"0.1\",\"1\"\n", 6, "no <UNITS> row"},
      {"unknown unit", proj + stcn + "\"<UNITS>\",\"m\",\"psi\"\n\"H1\",\"0.1\",\"1\"\n", 7,
       "unknown cone resistance unit \"psi\""},
      {"field count", proj + stcn + "\"<UNITS>\",\"m\",\"MPa\"\n\"H1\",\"0.1\"\n", 8,
       "2 fields where the headings (line 6) name 3"},
      {"not a number", proj + stcn + "\"<UNITS>\",\"m\",\"MPa\"\n\"H1\",\"0.1\",\"x\"\n", 8,
       "\"x\" is not a number"},
      {"backwards",
       proj + stcn + "\"<UNITS>\",\"m\",\"MPa\"\n\"H1\",\"0.2\",\"1\"\n\"H1\",\"0.1\",\"1\"\n", 9,
       "hole H1: the depth goes backwards"},
      {"open quote", proj + stcn + "\"H1\",\"0.1\n", 7, "not closed"},
  };
  // Each case must throw; a read that returns is a failure, and the reason is found by substring,
  // so the message may carry more words.
  for (const Case& c : cases) {
    try {
      ReadAgs3Cpt(c.Text);
      ADD_FAILURE() << c.What << ": read without complaint";
    } catch (const ECptFileError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.What;
      EXPECT_NE(e.Reason().find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
  }
}

}  // namespace
