#pragma once
// How the columns of a printed table share the width of the page.

#include <vector>

namespace corvex {

// The width of each column, from each column's natural width (its widest entry on one line)
// and its least width (its widest single word, which cannot wrap). When the natural widths fit
// they are used; else every column gets its least width and what is left of `width` is shared
// in proportion to what each column still lacks of its natural width, so that long entries wrap
// and no short one is cut. When not even the least widths fit, they are all scaled alike.
std::vector<int> ShareColumnWidths(const std::vector<int>& natural, const std::vector<int>& least,
                                   int width);

}  // namespace corvex
