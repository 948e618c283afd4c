// corvexrun --study STUDY.csv --load LOAD (--fs FS | --factors FACTORS.csv | --basis NAME)
// PROJECT.cx6d: the pile-size study of a saved project for candidates from a CSV file, the
// result table printed as CSV.
#pragma once

#include <ostream>
#include <string>

namespace corvex {

struct TStudyCommand {
  std::string CandidateFile;  // CSV: a header row, then label and two section values per row
  std::string LoadText;       // design load, kip or kN
  // The design basis: exactly one of these is given.
  std::string FactorText;   // factor of safety
  std::string FactorsFile;  // CSV of resistance factors per method
  std::string BasisName;    // a preset's name
  std::string ProjectFile;
  std::string ProgramFolder;  // where the engine library lies
};

// Runs the study and writes the table as CSV to `out`, one row per candidate and method;
// messages go to `err`. Returns 0 when every candidate ran, 1 when some could not (each named
// on `err`), 2 when the study was refused (unreadable input, a project with errors, no engine).
int RunStudyCommand(const TStudyCommand& command, std::ostream& out, std::ostream& err);

}  // namespace corvex
