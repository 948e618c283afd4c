/*
 * Covers format detection from the content, the unit factor tables, converting points between the
 * project unit systems, thinning long soundings, and the summary of a read sounding. Stress
 * factors convert into kPa and depth factors into metres. The round-trip test shows that project
 * flag 1 means ft and ksf and flag 2 means metres and kPa.
 */
#include "project/cpt_format.h"

#include <gtest/gtest.h>

#include "cpt_test_support.h"
#include "project/cpt_units.h"

using namespace corvex;

namespace {

TEST(CptFormat, DetectedFromTheContent) {
  EXPECT_EQ(DetectCptFormat(CptFixture("cpt07_semicolon_mpa.gef")), TCptFileFormat::Gef);
  // Leading bytes, a blank CRLF line, spaces and a lowercase "#gefid" still mark GEF. The empty
  // text falls back to CSV rather than failing.
  EXPECT_EQ(DetectCptFormat("\xEF\xBB\xBF\r\n  #gefid = 1,1,0\n"), TCptFileFormat::Gef);
  EXPECT_EQ(DetectCptFormat(CptFixture("two_locations.ags")), TCptFileFormat::Ags4);
  EXPECT_EQ(DetectCptFormat(CptFixture("two_holes.ags3")), TCptFileFormat::Ags3);
  EXPECT_EQ(DetectCptFormat(CptFixture("comma_mpa.csv")), TCptFileFormat::Csv);
  EXPECT_EQ(DetectCptFormat(""), TCptFileFormat::Csv);
}

TEST(CptUnits, KnownUnitsAsFilesWriteThemAndUnknownOnesRefused) {
  struct Case {
    const char* Unit;
    double ToKPa;
  };
  // Units are matched after trimming, with brackets and parenthesised descriptions dropped: both "
  // [MPa] " and "MPa (megaPascal)" give 1000. A tsf is twice a ksf.
  const Case stresses[] = {
      {"MPa", 1000},        {"MPa (megaPascal)", 1000}, {"MN/m2", 1000},
      {"kPa", 1},           {"kN/m\xC2\xB2", 1},        {"kN/m^2", 1},
      {"ksf", 47.88025898}, {"tsf", 95.76051796},       {" [MPa] ", 1000},
      {"kgf/cm2", 98.0665}, {"kgf/cm\xB2", 98.0665},    {"MN/m\xC2\xB2", 1000}};
  for (const Case& c : stresses) {
    double f = 0;
    ASSERT_TRUE(CptStressFactor(c.Unit, f)) << c.Unit;
    EXPECT_NEAR(f, c.ToKPa, 1e-7) << c.Unit;
  }
  const Case depths[] = {
      {"m", 1}, {"m (meter)", 1}, {"cm", 0.01}, {"ft", 0.3048}, {"Feet", 0.3048}};
  for (const Case& c : depths) {
    double f = 0;
    ASSERT_TRUE(CptDepthFactor(c.Unit, f)) << c.Unit;
    EXPECT_DOUBLE_EQ(f, c.ToKPa) << c.Unit;
  }
  double f = 0;
  // Unknown, empty and near-miss units return false, so the caller can refuse them.
  for (const char* unknown : {"psi", "", "MPa2", "m/s"})
    EXPECT_FALSE(CptStressFactor(unknown, f)) << unknown;
  EXPECT_FALSE(CptDepthFactor("yd", f));
}

// 3.048 m and 478.80259 kPa are 10 ft and 10 ksf.
TEST(CptUnits, PointsIntoEitherSystemAndBack) {
  // Flag 1 divides by 0.3048 and 47.880259, so this point reads 10 ft and 10 ksf. Flag 2 leaves
  // kPa as they are, and ConvertCptPoints(english, 1, 2) brings the point back to metres and kPa.
  const std::vector<TCptPoint> read{{478.80259, 3.048}};
  const std::vector<TCptPoint> english = CptPointsInProjectUnits(read, 1);
  EXPECT_NEAR(english[0].X, 10.0, 1e-6);
  EXPECT_NEAR(english[0].Y, 10.0, 1e-12);
  EXPECT_NEAR(CptPointsInProjectUnits(read, 2)[0].X, 478.80259, 1e-12);
  const std::vector<TCptPoint> back = ConvertCptPoints(english, 1, 2);
  EXPECT_NEAR(back[0].X, 478.80259, 1e-9);
  EXPECT_NEAR(back[0].Y, 3.048, 1e-12);
}

TEST(CptThinning, SmallestStepWithinTheLimitKeepingTheLastPoint) {
  struct Case {
    std::size_t Count;
    std::size_t Step;
    std::size_t Kept;
  };
  // 1001 points, k = 2: indexes 0, 2, ..., 1000 (501, the last among them).
  // 2000 points, k = 2 gives 1000 + the last = 1001; k = 3: 0, 3, ..., 1998 (667) + 1999.
  const Case cases[] = {
      {10, 1, 10}, {1000, 1, 1000}, {1001, 2, 501}, {2000, 3, 668}, {3000, 4, 751}};
  // The step is the smallest k that keeps at most 1000 points. For 3000 points, k = 4 keeps
  // indexes 0 to 2996 (750) plus index 2999, which makes 751, while k = 3 would keep 1001.
  for (const Case& c : cases) {
    std::vector<TCptPoint> points(c.Count);
    for (std::size_t i = 0; i < c.Count; ++i) points[i] = {1.0, static_cast<double>(i)};
    EXPECT_EQ(CptThinningStep(c.Count), c.Step) << c.Count;
    const std::vector<TCptPoint> kept = ThinCptPoints(points, CptThinningStep(c.Count));
    EXPECT_EQ(kept.size(), c.Kept) << c.Count;
    EXPECT_EQ(kept.back().Y, static_cast<double>(c.Count - 1)) << c.Count;
    if (kept.size() > 2) {
      // kept[1] equal to the step shows that the stride starts at index 0.
      EXPECT_EQ(kept[1].Y, static_cast<double>(c.Step)) << c.Count;
    }
  }
}

TEST(CptFormat, SummaryTellsWhatWasFound) {
  // The second argument names the sounding. The summary shows it, the units as read, the count,
  // the depth range to two decimals, and each skipped line with its reason.
  const std::vector<TCptSounding> s =
      ReadCptSoundings(CptFixture("comma_mpa.csv"), "comma_mpa.csv");
  const std::string text = CptSoundingSummary(s.front());
  EXPECT_NE(text.find("Sounding: comma_mpa.csv"), std::string::npos) << text;
  EXPECT_NE(text.find("depth m, cone resistance MPa"), std::string::npos) << text;
  EXPECT_NE(text.find("Points: 3"), std::string::npos) << text;
  EXPECT_NE(text.find("Depth range: 0.10 m to 0.40 m"), std::string::npos) << text;
  EXPECT_NE(text.find("line 4: no cone resistance"), std::string::npos) << text;
}

}  // namespace
