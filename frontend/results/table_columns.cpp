#include "results/table_columns.h"

#include <algorithm>

namespace corvex {

std::vector<int> ShareColumnWidths(const std::vector<int>& natural, const std::vector<int>& least,
                                   int width) {
  const std::size_t columns = std::min(natural.size(), least.size());
  std::vector<int> widths(columns, 0);
  long long naturalTotal = 0, leastTotal = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    widths[c] = std::max(natural[c], least[c]);
    naturalTotal += widths[c];
    leastTotal += least[c];
  }
  if (naturalTotal <= width) return widths;
  if (leastTotal >= width) {
    for (std::size_t c = 0; c < columns; ++c)
      widths[c] = leastTotal > 0 ? static_cast<int>(least[c] * width / leastTotal) : 0;
    return widths;
  }
  const long long spare = width - leastTotal, wanted = naturalTotal - leastTotal;
  for (std::size_t c = 0; c < columns; ++c)
    widths[c] = least[c] + static_cast<int>((widths[c] - least[c]) * spare / wanted);
  return widths;
}

}  // namespace corvex
