#pragma once
// Reader of CPT readings exported from a spreadsheet: comma, semicolon, tab or blank
// separated text whose first non-empty line names the columns with the unit in parentheses or
// brackets ("Depth (m),qc (MPa),fs (MPa)"). The depth and cone-resistance columns are the first
// whose names begin with "depth" and "qc" (any case), unless the user chose them; a unit the
// user chose replaces the header's.
#include <string>
#include <string_view>
#include <vector>

#include "project/cpt_import_result.h"

namespace corvex {

struct TCsvColumnChoice {
  int DepthColumn = -1;  // from 0; -1: found by name
  int QcColumn = -1;
  std::string DepthUnit;  // empty: the header's
  std::string QcUnit;
};

struct TCsvHeader {
  int Line = 0;  // from 1
  char Separator = ',';
  std::vector<std::string> Names;  // column names without their units
  std::vector<std::string> Units;  // empty where the header gives none
};

// The header row of the text. Raises ECptFileError when the text has no line.
TCsvHeader ReadCsvHeader(std::string_view text);

// Raises ECptFileError for a file that cannot be read.
TCptSounding ReadCsvCpt(std::string_view text, const TCsvColumnChoice& choice = {});

}  // namespace corvex
