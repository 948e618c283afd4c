#pragma once
// Reader of a GEF CPT report: a "#KEYWORD= value" header up to "#EOH", then one record per
// line. Columns are found by their quantity number in #COLUMNINFO: the depth is the corrected
// depth (11) when the file has it, else the penetration length (1); the cone resistance is
// quantity 2, never the corrected cone resistance qt (13) whatever a column is called. Each
// column's unit comes from its #COLUMNINFO line; a #COLUMNVOID value marks a missing reading.
// A file whose #REPORTCODE or #PROCEDURECODE names another test (a bore log, a dissipation
// test) is refused with its code.
#include <string_view>

#include "project/cpt_import_result.h"

namespace corvex {

// Raises ECptFileError for a file that cannot be read.
TCptSounding ReadGefCpt(std::string_view text);

}  // namespace corvex
