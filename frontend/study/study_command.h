// corvexrun --study STUDY.csv --load LOAD (--fs FS | --factors FACTORS.csv | --basis NAME)
// PROJECT.cx6d: the pile-size study of a saved project for candidates from a CSV file, the
// result table printed as CSV.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "results/calculation_report.h"
#include "results/graph_plot.h"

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

// What a study leaves for the calculation report of the project's own run: the report's
// study section, the design chart it draws, and the design load (for the settlement there).
struct TStudyReportPart {
  TGraphPlot Chart;
  std::optional<TReportExtraSection> Section;  // its Graph points at Chart
  double DesignLoad = 0.0;
};

// Runs the study and writes the table as CSV to `out`, one row per candidate and method;
// messages go to `err`. With `report`, also fills the report part. Returns 0 when every
// candidate ran, 1 when some could not (each named on `err`), 2 when the study was refused
// (unreadable input, a project with errors, no engine).
int RunStudyCommand(const TStudyCommand& command, std::ostream& out, std::ostream& err,
                    TStudyReportPart* report = nullptr);

}  // namespace corvex
