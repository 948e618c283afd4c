// How a printed table's columns share the page: natural widths when they fit, else every
// column keeps its widest word and the rest is shared by what each still lacks.
#include "results/table_columns.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

TEST(TableColumns, ShareThePageWithoutCuttingAWord) {
  const struct {
    const char* what;
    std::vector<int> natural, least;
    int width;
    std::vector<int> expected;
  } cases[] = {
      {"natural widths fit", {20, 30, 40}, {10, 10, 10}, 100, {20, 30, 40}},
      // Least 10+20+10 = 40, natural 10+20+130 = 160; the 60 left goes to the one column that
      // lacks anything (the long note), so the short label and number keep their widths.
      {"a long note wraps", {10, 20, 130}, {10, 20, 10}, 100, {10, 20, 70}},
      // Least 30, lacking 40 and 70: the 70 left is shared 40:70 (25 and 44, rounded down).
      {"shared by what is lacking", {50, 90}, {10, 20}, 100, {10 + 25, 20 + 44}},
      {"not even the words fit", {80, 80}, {60, 90}, 100, {40, 60}},
      {"a word wider than its line", {5}, {12}, 100, {12}},
  };
  for (const auto& c : cases) {
    const std::vector<int> widths = ShareColumnWidths(c.natural, c.least, c.width);
    EXPECT_EQ(widths, c.expected) << c.what;
    int total = 0;
    for (int w : widths) total += w;
    EXPECT_LE(total, c.width) << c.what;
  }
}

}  // namespace
}  // namespace corvex
