#pragma once
// Reader of the CPT soundings of an AGS3 file: rows of quoted, comma-separated fields in
// groups. A group opens with its name ("**STCN"), then its headings ("*HOLE_ID","*STCN_DPTH",
// ..., continued on further "*" rows when long), a "<UNITS>" row giving each heading's unit,
// and data rows; a "<CONT>" row carries on the row before it. The cone readings are the STCN
// group: depth STCN_DPTH and cone resistance STCN_RES, keyed by HOLE_ID. One sounding per
// hole, in the order the holes first appear.
#include <string_view>
#include <vector>

#include "project/cpt_import_result.h"

namespace corvex {

// Every sounding of the file. Raises ECptFileError for a file that cannot be read or that has
// no STCN readings.
std::vector<TCptSounding> ReadAgs3Cpt(std::string_view text);

}  // namespace corvex
