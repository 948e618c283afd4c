#pragma once
// Reader of CPT readings exported as text: comma, semicolon, tab or blank separated columns,
// the decimal separator a point or a comma. The header is the first line among the first 200
// that names a depth column and a cone-resistance column, in English, Dutch, German, French or
// Spanish ("Depth (m)", "Diepte[m]", "Tiefe", "qc [MPa]", "Conuswaarden[MN/m²]"); the lines
// before it are the export's metadata and are not read. Units stand in the header's names or
// on the line right after it ("(m), (MPa)"). The user may name the header line, the columns
// and their units instead, for files whose header the reader does not know.
#include <string>
#include <string_view>
#include <vector>

#include "project/cpt_import_result.h"

namespace corvex {

// The header line is looked for among this many first lines.
inline constexpr int kCsvHeaderSearchLines = 200;

struct TCsvColumnChoice {
  int HeaderLine = 0;    // from 1; 0: the line that names the columns
  int DepthColumn = -1;  // from 0; -1: found by name
  int QcColumn = -1;
  std::string DepthUnit;  // empty: the header's
  std::string QcUnit;
};

struct TCsvHeader {
  int Line = 0;       // from 1; 0: no line names both columns
  int UnitsLine = 0;  // the line of units right after the header; 0: none
  char Separator = ',';
  std::vector<std::string> Names;  // column names without their units
  std::vector<std::string> Units;  // empty where the header gives none
  int DepthColumn = -1;            // found by name; -1 none
  int QcColumn = -1;
};

// The header of the text: the line `headerLine` (from 1) when given, else the first line that
// names both columns. When none does, Line is 0 and the names are those of the columns of the
// first line of numbers (as the line before it names them, else "column 1", ...). Raises
// ECptFileError when the text has no line, or the given line is empty or beyond the end.
TCsvHeader ReadCsvHeader(std::string_view text, int headerLine = 0);

// Names of a depth or a cone-resistance column in the languages of the field's files, compared
// without case, accents or the unit that follows the name.
bool IsCptDepthName(std::string_view name);
bool IsCptQcName(std::string_view name);

// Raises ECptFileError for a file that cannot be read.
TCptSounding ReadCsvCpt(std::string_view text, const TCsvColumnChoice& choice = {});

}  // namespace corvex
