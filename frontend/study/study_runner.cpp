#include "study/study_runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "project/domain_codes.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_check.h"
#include "project/project_tables.h"
#include "results/run_stop_reason.h"
#include "shell/analysis_run.h"
#include "shell/taper_check.h"

namespace corvex {

namespace {

namespace fs = std::filesystem;

// A private folder under the system's temporary folder, removed with everything in it when
// the study ends by any way.
class TStudyFolder {
 public:
  // A temporary folder that does not exist (TMPDIR naming nothing) leaves Path() blank.
  TStudyFolder() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) return;
    std::string pattern = (base / "corvex-study-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TStudyFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TStudyFolder(const TStudyFolder&) = delete;
  TStudyFolder& operator=(const TStudyFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The messages of reading a project in the study are not shown; the first one says why the
// project could not be read.
class TQuietMessages : public TMessageLayer {
 public:
  void ShowMessage(const std::string& text) override { keep(text); }
  void Information(const std::string& text) override { keep(text); }
  void Warning(const std::string& text) override { keep(text); }
  TMessageAnswer Confirm(const std::string& text) override {
    keep(text);
    return TMessageAnswer::No;
  }
  std::string First;

 private:
  void keep(const std::string& text) {
    if (First.empty()) First = text;
  }
};

std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string firstError(const std::vector<TCheckFinding>& findings) {
  for (const TCheckFinding& finding : findings)
    if (finding.Severity == TCheckSeverity::Error) return FindingLine(finding);
  return {};
}

// The project files of the candidates, from one project text built once: a candidate's text
// is that text with only the section record replaced. They are written in the study's
// folder under one name, with the CPT file beside it written once. Each candidate's file is
// a new one (the last one is removed first): emptying a file that still holds data makes
// the file system write it back to the disk at once.
class TCandidateFiles {
 public:
  // prepared: the project as saving leaves it (its save rules applied).
  TCandidateFiles(const TProgramData& prepared, TProjectTables& tables, const std::string& folder)
      : text_(prepared.ProjectText(tables)), path_((fs::path(folder) / "candidate.cx6d").string()) {
    const std::string section = prepared.SectionRecordText();
    std::size_t at = 0;
    for (int line = 0; line < 4 && at != std::string::npos; ++line) {
      at = text_.find("\r\n", at);
      if (at != std::string::npos) at += 2;
    }
    if (at != std::string::npos && text_.compare(at, section.size(), section) == 0) {
      sectionAt_ = at;
      sectionSize_ = section.size();
    }
    cptWritten_ = write(ChangeFileExtension(path_, ".cpt"), prepared.CptText());
  }

  const std::string& Path() const { return path_; }

  // Writes the project file of `copy` (the prepared project with a candidate's section);
  // false when it or the CPT file could not be written.
  bool Write(const TProgramData& copy, TProjectTables& tables) const {
    if (!cptWritten_) return false;
    if (sectionAt_ == std::string::npos) return write(path_, copy.ProjectText(tables));
    std::string text = text_;
    text.replace(sectionAt_, sectionSize_, copy.SectionRecordText());
    return write(path_, text);
  }

 private:
  static bool write(const std::string& path, const std::string& text) {
    std::error_code ignored;
    fs::remove(path, ignored);
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return !out.fail();
  }

  std::string text_;
  std::string path_;
  std::size_t sectionAt_ = std::string::npos;
  std::size_t sectionSize_ = 0;
  bool cptWritten_ = false;
};

// The candidate's section in place of the project's.
void applySection(TProgramData& project, const TStudyCandidate& candidate, bool circular) {
  if (circular) {
    project.OuterDiameter = candidate.First;
    project.InnerDiameter = candidate.Second;
  } else {
    project.Perimeter = candidate.First;
    project.TipArea = candidate.Second;
  }
}

// One candidate: write its project, check it, run it, read its curves back.
TCandidateRun runCandidate(const TProgramData& prepared, TProjectTables& tables,
                           const TStudyCandidate& candidate, bool circular,
                           const TCandidateFiles& files, TAnalysisRun& engine,
                           std::string& engineProblem) {
  TCandidateRun run;
  run.Label = candidate.Label;
  run.First = candidate.First;
  run.Second = candidate.Second;
  if (std::string problem = CandidateProblem(candidate, circular); !problem.empty()) {
    run.Problem = problem;
    return run;
  }
  TProgramData copy = prepared;
  applySection(copy, candidate, circular);
  copy.FileName = files.Path();
  copy.CptFileName = ChangeFileExtension(files.Path(), ".cpt");
  copy.CptCount = static_cast<std::int32_t>(copy.CptPoints.size());
  if (!files.Write(copy, tables)) {
    run.Problem = "its project copy could not be written in " + files.Path();
    return run;
  }
  const std::string error = firstError(CheckProject(copy, tables));
  if (!error.empty()) {
    run.Problem = error;
    return run;
  }
  if (auto largest = LargestTaperAngleIfTooLarge(TaperInputOf(copy))) {
    run.Problem = oneLine(TaperWarningText(*largest));
    return run;
  }

  const TAnalysisResult result = engine.Run(copy.FileName);
  if (result.Outcome != TRunOutcome::EngineCalled) {
    engineProblem = oneLine(result.Message);
    run.Problem = engineProblem;
    return run;
  }
  if (result.EngineStatus != 0) {
    run.Problem = oneLine(RunStopReasonOfFile(result.Paths.ReportFile));
    return run;
  }
  TProjectMethods methods;
  for (int code = 1; code <= TProgramData::kMethodCount; ++code)
    methods.Switch[code] = copy.Method(code);
  methods.Offshore = copy.OffshoreEdition;
  std::ifstream plot(result.Paths.PlotFile, std::ios::binary);
  if (!plot || !ReadMethodCurves(plot, methods, run.Curves) || run.Curves.Curves.empty()) {
    run.Problem = "the capacities could not be read from the run's plot-data file";
    return run;
  }
  run.Completed = true;
  return run;
}

// Why a study's candidates cannot be sections of this project: other units or another shape.
std::string studyMismatch(const TPileSizeStudy& study, const TProgramData& project) {
  if (study.Units != project.Units)
    return "The study's values are not in the project's unit system.";
  if (study.Circular == project.Circular) return {};
  return study.Circular
             ? "The candidates are circular sections but the project's pile is noncircular."
             : "The candidates are noncircular sections but the project's pile is circular.";
}

}  // namespace

TStudyRunner::TStudyRunner(std::string programFolder) : programFolder_(std::move(programFolder)) {}

TStudyOutcome TStudyRunner::Run(const TProgramData& base, TProjectTables& tables,
                                const TPileSizeStudy& study, const std::string& folder,
                                const TProgress& progress) {
  TStudyOutcome outcome;
  if (study.Candidates.empty()) {
    outcome.Message = "The study has no candidate sections.";
    return outcome;
  }
  if (!(study.DesignLoad > 0.0)) {
    outcome.Message = "The design load must be greater than zero.";
    return outcome;
  }
  if (std::string problem = BasisProblem(study.Basis); !problem.empty()) {
    outcome.Message = "The design basis cannot be used: " + problem + ".";
    return outcome;
  }
  if (std::string mismatch = studyMismatch(study, base); !mismatch.empty()) {
    outcome.Message = mismatch;
    return outcome;
  }
  // The project as it stands must pass the check that Run Analysis makes.
  if (std::string error = firstError(CheckProject(base, tables)); !error.empty()) {
    outcome.Message = "The project has errors and cannot be run:\r" + error;
    return outcome;
  }
  // The project as every candidate's copy is saved: the save rules applied once.
  TProgramData prepared = base;
  prepared.ApplySaveRules(tables);
  const TCandidateFiles files(prepared, tables, folder);

  TStudyResults& results = outcome.Results;
  results.Circular = study.Circular;
  results.Tension = base.LoadingType == Code(TLoading::Tension);
  results.Weight.Units = base.Units;
  results.Weight.PileType = base.PileType;
  results.Weight.AreaMode = base.AreaMode;
  results.Weight.SectionArea = base.SectionArea;

  // The engine stays with this study from the first candidate to the last: the user's events
  // are handled between two runs, and no other run may start in between.
  TAnalysisRun engine(programFolder_);
  if (!engine.HoldEngine()) {
    outcome.Message = kEngineAlreadyRunningMessage;
    return outcome;
  }
  const int total = static_cast<int>(study.Candidates.size());
  for (int k = 0; k < total; ++k) {
    if (progress && !progress(k, total)) {
      outcome.Status = TStudyOutcome::TStatus::Cancelled;
      outcome.Results = {};
      return outcome;
    }
    std::string engineProblem;
    results.Runs.push_back(runCandidate(prepared, tables, study.Candidates[k], study.Circular,
                                        files, engine, engineProblem));
    if (!engineProblem.empty()) {
      // Without the engine no further candidate can run.
      outcome.Message = engineProblem;
      outcome.Results = {};
      return outcome;
    }
  }
  if (progress) progress(total, total);
  outcome.Status = TStudyOutcome::TStatus::Completed;
  return outcome;
}

TStudyOutcome TStudyRunner::RunOnProject(const TProgramData& project, TProjectTables& tables,
                                         const TPileSizeStudy& study, const TProgress& progress) {
  TStudyOutcome outcome;
  if (std::string mismatch = studyMismatch(study, project); !mismatch.empty()) {
    outcome.Message = mismatch;
    return outcome;
  }
  TStudyFolder folder;
  if (folder.Path().empty()) {
    outcome.Message = "No temporary folder could be made for the study.";
    return outcome;
  }
  TProgramData snapshot = project;
  snapshot.FileName = (fs::path(folder.Path()) / "base.cx6d").string();
  try {
    snapshot.Save(tables);
  } catch (const std::exception& error) {
    outcome.Message = std::string("The project could not be copied for the study: ") + error.what();
    return outcome;
  }
  return runOnFileIn(snapshot.FileName, study, folder.Path(), progress);
}

TStudyOutcome TStudyRunner::RunOnFile(const std::string& projectFile, const TPileSizeStudy& study,
                                      const TProgress& progress) {
  TStudyFolder folder;
  if (folder.Path().empty()) {
    TStudyOutcome outcome;
    outcome.Message = "No temporary folder could be made for the study.";
    return outcome;
  }
  return runOnFileIn(projectFile, study, folder.Path(), progress);
}

TStudyOutcome TStudyRunner::runOnFileIn(const std::string& projectFile, const TPileSizeStudy& study,
                                        const std::string& folder, const TProgress& progress) {
  TStudyOutcome outcome;
  if (!fs::is_regular_file(projectFile)) {
    outcome.Message = "The project file " + projectFile + " does not exist.";
    return outcome;
  }
  TProjectTables tables;
  TQuietMessages messages;
  const TProgramData base = TProgramData::CreateFromFile(projectFile, false, tables, messages);
  if (!messages.First.empty()) {
    outcome.Message = oneLine(messages.First);
    return outcome;
  }
  // The candidates are sections of the project's own shape, in its units.
  TPileSizeStudy ofProject = study;
  ofProject.Circular = base.Circular;
  ofProject.Units = base.Units;
  return Run(base, tables, ofProject, folder, progress);
}

}  // namespace corvex
