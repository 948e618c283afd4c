#pragma once
// Writing a project's CPT file from a field CPT file (GEF, AGS4, CSV): the work of
// `corvexrun --import-cpt SOURCE[#LOCATION] [--thin] PROJECT.cx6d`. The points go into the
// project's unit system; the project file itself is not touched. A file that cannot be used
// leaves the existing CPT file as it was.
#include <string>

#include "project/cpt_csv.h"

namespace corvex {

struct TCptProjectImport {
  int ExitCode = 0;     // 0 written, 2 refused
  std::string Report;   // what was written (for the output stream)
  std::string Message;  // why it was refused (for the error stream)
};

// SOURCE may end in "#LOCATION" to choose an AGS4 sounding by its LOCA_ID or an AGS3 one by
// its HOLE_ID; without it the first. More points than the engine takes are refused unless
// `thin` is set. `csvChoice` names the columns and units of a text file whose header does not.
TCptProjectImport ImportCptIntoProject(const std::string& source, const std::string& projectFile,
                                       bool thin, const TCsvColumnChoice& csvChoice = {});

// The values of `--columns DEPTH,QC` (column numbers from 1) and `--units LENGTH,STRESS`
// ("m,MPa") into `choice`. False, with the reason in `error`, for a value that is neither.
bool ParseCptColumnsOption(const std::string& text, TCsvColumnChoice& choice, std::string& error);
bool ParseCptUnitsOption(const std::string& text, TCsvColumnChoice& choice, std::string& error);

// The unit system (1 English, 2 SI) of a project file: the first value of record 4.
// Raises EInOutError when the file cannot be read or the value is neither.
int ReadProjectUnits(const std::string& projectFile);

}  // namespace corvex
