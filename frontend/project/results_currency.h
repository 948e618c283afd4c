// Whether the results on show are those of the project as it is now. A completed run (or
// results read beside an opened project) records the project's texts as Save would write
// them and the time of the run; any later state of the project is compared with those texts.
// An edit, a unit switch, an import or the offshore switch makes the results out of date; an
// undo back to the state of the run makes them current again.
#pragma once

#include <ctime>
#include <string>

#include "project/project_history.h"

namespace corvex {

class TResultsCurrency {
 public:
  // The results are those of `project` (its texts), run at `runTime` ("14:02").
  void MarkRun(TProjectSnapshot project, std::string runTime);
  // No results are known (a new project, a stopped run).
  void Forget();

  bool Known() const { return known_; }
  const std::string& RunTime() const { return runTime_; }
  // True when results are known and `now` differs from the project of their run.
  bool OutOfDate(const TProjectSnapshot& now) const;
  // What windows say of out-of-date results:
  // "results of the run at 14:02; the project has changed since".
  std::string OutOfDateText() const;

 private:
  bool known_ = false;
  TProjectSnapshot ofRun_;
  std::string runTime_;
};

// The local clock time of `moment` as hours and minutes ("09:05").
std::string ClockTime(std::time_t moment);

}  // namespace corvex
