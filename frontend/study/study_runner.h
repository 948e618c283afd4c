// Runs a pile-size study: for each candidate section, a copy of the project with that section
// is written into the study's private temporary folder and analysed by the same run routine
// as Run Analysis, one engine run after the other, with the engine bound once for the whole
// study; the capacity curves are read back from each run's plot-data file. The project text
// is built once and only its section record changes from one candidate to the next. The
// user's project file and its results are never written. The temporary folder and
// everything in it are removed when the study ends, completed or cancelled.
#pragma once

#include <functional>
#include <string>

#include "study/pile_size_study.h"
#include "study/study_results.h"

namespace corvex {

class TProgramData;
class TProjectTables;

struct TStudyOutcome {
  enum class TStatus {
    Completed,  // every candidate was tried; Results holds each one's curves or problem
    Cancelled,  // the caller stopped it; Results is empty
    Refused,    // nothing was run (the project has errors, the engine is missing...): Message
  };
  TStatus Status = TStatus::Refused;
  std::string Message;
  TStudyResults Results;
};

class TStudyRunner {
 public:
  // Called before each candidate's run with the number done and the total, and once more at
  // the end; returning false cancels the study.
  using TProgress = std::function<bool(int done, int total)>;

  // programFolder: where the engine library lies (as for Run Analysis).
  explicit TStudyRunner(std::string programFolder);

  // The study on the project as the user has it in memory, saved or not. A snapshot of it is
  // written first, so the study goes on from that snapshot whatever happens to the project
  // meanwhile; the project and its tables are not changed, except that writing the snapshot
  // clears the tables' changed flags (the caller keeps its own modified state).
  TStudyOutcome RunOnProject(const TProgramData& project, TProjectTables& tables,
                             const TPileSizeStudy& study, const TProgress& progress = {});

  // The study on a saved project file (corvexrun); the candidates are taken as sections of the
  // project's own shape and in its units, whatever study.Circular and study.Units say.
  TStudyOutcome RunOnFile(const std::string& projectFile, const TPileSizeStudy& study,
                          const TProgress& progress = {});

 private:
  // The study with its files in `folder`, which the caller made and removes.
  TStudyOutcome runOnFileIn(const std::string& projectFile, const TPileSizeStudy& study,
                            const std::string& folder, const TProgress& progress);
  TStudyOutcome Run(const TProgramData& base, TProjectTables& tables, const TPileSizeStudy& study,
                    const std::string& folder, const TProgress& progress);

  std::string programFolder_;
};

}  // namespace corvex
