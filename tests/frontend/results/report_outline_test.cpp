// Sections and printed pages of a report.
#include <gtest/gtest.h>

#include "results/report_outline.h"

namespace corvex {
namespace {

TEST(ReportOutline, SectionsStartAtTheirAsteriskRules) {
  const std::vector<std::string> lines = ReportLines(
      "banner\r\n1\r\n          *********************\r\n          * INPUT INFORMATION *\r\n"
      "          *********************\r\n\r\n          SOIL INFORMATIONS :\r\n1\r\n"
      "          **********************\r\n          * COMPUTATION RESULT *\r\n"
      "                            **********************\r\n"
      "                            *  FED. HWY. METHOD  *\r\n rows\r\n"
      "        ASSUMED TIP MOVEMENT        TIP   LOAD\r\n"
      "        ASSUMED TIP MOVEMENT        TIP   LOAD\r\n"
      "                      LOAD VERSUS SETTLEMENT CURVE\r\n");
  const std::vector<TReportSection> sections = ReportSections(lines);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Input information", 2}, {"Soil information", 6},   {"Computation result", 8},
      {"FHWA method", 10},      {"Load distribution", 13}, {"Load versus settlement", 15}};
  ASSERT_EQ(sections.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sections[i].Name, expected[i].first);
    EXPECT_EQ(sections[i].Line, expected[i].second);
  }
}

TEST(ReportOutline, PageBreaksAndFullPagesStartNewPages) {
  // Lines: a b 1 c d e f 1 1 g  -> with 3 lines a page: [a b] [c d e] [f] [g].
  const std::vector<std::string> lines{"a", "b", "1", "c", "d", "e", "f", "1", "1", "g"};
  const std::vector<TReportPage> pages = ReportPages(lines, 3);
  const std::vector<std::pair<int, int>> expected{{0, 2}, {3, 6}, {6, 7}, {9, 10}};
  ASSERT_EQ(pages.size(), expected.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].First, expected[i].first);
    EXPECT_EQ(pages[i].Last, expected[i].second);
  }
  EXPECT_TRUE(ReportPages({}, 50).empty());
  EXPECT_EQ(ReportPages({"x", " 1"}, 50).size(), 1u);  // " 1" is text, not a break
}

}  // namespace
}  // namespace corvex
