#pragma once
// Reader of the CPT soundings of an AGS4 file: rows of quoted, comma-separated fields, each
// starting with its kind ("GROUP", "HEADING", "UNIT", "TYPE", "DATA"). The readings are the
// DATA rows of the SCPT group: depth SCPT_DPTH and cone resistance SCPT_RES in the units of
// the group's UNIT row, keyed by LOCA_ID and SCPG_TESN. One sounding per location, in the
// order the locations first appear; several pushes (test numbers) at one location follow one
// another in file order.
#include <string_view>
#include <vector>

#include "project/cpt_import_result.h"

namespace corvex {

// Every sounding of the file. Raises ECptFileError for a file that cannot be read or that has
// no SCPT readings.
std::vector<TCptSounding> ReadAgs4Cpt(std::string_view text);

// The fields of one AGS4 line: quotes removed, "" inside quotes read as one quote, commas
// inside quotes kept. False when a quote is left open.
bool SplitAgs4Fields(std::string_view line, std::vector<std::string>& fields);

}  // namespace corvex
