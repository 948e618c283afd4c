// Clearing the front of a fixed table: a run clears only the entries its own project can
// reach, so that its cost follows the size of the project and not the table's capacity.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace corvex {

// Entries [0, used + 2) of `table` (the unused element 0, the used ones from 1 and one
// more past the last, which the tip rows and the wall-force step look at) back to their
// default values, held within the table.
template <typename T, std::size_t N>
void clearSlots(std::array<T, N>& table, long used) {
  const long end = std::clamp(used + 2, 0L, static_cast<long>(N));
  std::fill_n(table.begin(), end, T{});
}

}  // namespace corvex
