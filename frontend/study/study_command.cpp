#include "study/study_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "project/project_check.h"
#include "study/design_basis.h"
#include "study/pile_size_study.h"
#include "study/study_graph.h"
#include "study/study_runner.h"

namespace corvex {

namespace {

constexpr int kRefused = 2;
constexpr int kSomeNotRun = 1;

// The engine writes its banner to the standard output; while the study runs it goes nowhere,
// so that the standard output holds the CSV table alone.
class TQuietStandardOutput {
 public:
  TQuietStandardOutput() {
    std::cout.flush();
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDOUT_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~TQuietStandardOutput() {
    std::cout.flush();
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }
  TQuietStandardOutput(const TQuietStandardOutput&) = delete;
  TQuietStandardOutput& operator=(const TQuietStandardOutput&) = delete;

 private:
  int saved_ = -1;
};

// The design basis of the command: a factor of safety, a factors file or a preset.
bool readBasis(const TStudyCommand& command, TDesignBasis& basis, std::ostream& err) {
  if (!command.FactorsFile.empty()) {
    std::ifstream file(command.FactorsFile, std::ios::binary);
    if (!file) {
      err << "corvexrun: the factors file " << command.FactorsFile << " cannot be read.\n";
      return false;
    }
    std::string error;
    basis.Kind = TBasisKind::ResistanceFactors;
    if (!ParseFactorsCsv(file, basis.Methods, error)) {
      err << "corvexrun: " << command.FactorsFile << ", " << error << "\n";
      return false;
    }
    return true;
  }
  if (!command.BasisName.empty()) {
    const TBasisPreset* preset = FindBasisPreset(command.BasisName);
    if (!preset) {
      err << "corvexrun: there is no design basis \"" << command.BasisName
          << "\" (corvexrun --basis list names them).\n";
      return false;
    }
    basis = BasisFromPreset(*preset);
    err << "corvexrun: design basis " << preset->Name << ", " << preset->Source
        << "; check it against the code edition in force for the project.\n";
    return true;
  }
  basis.Kind = TBasisKind::FactorOfSafety;
  if (!ReadNumber(command.FactorText, basis.FactorOfSafety) || !(basis.FactorOfSafety > 0.0)) {
    err << "corvexrun: the factor of safety \"" << command.FactorText
        << "\" is not a number greater than zero.\n";
    return false;
  }
  return true;
}

}  // namespace

int RunStudyCommand(const TStudyCommand& command, std::ostream& out, std::ostream& err,
                    TStudyReportPart* report) {
  TPileSizeStudy study;
  if (!ReadNumber(command.LoadText, study.DesignLoad) || !(study.DesignLoad > 0.0)) {
    err << "corvexrun: the design load \"" << command.LoadText
        << "\" is not a number greater than zero.\n";
    return kRefused;
  }
  if (!readBasis(command, study.Basis, err)) return kRefused;
  std::error_code examined;
  if (std::filesystem::is_directory(command.CandidateFile, examined)) {
    err << "corvexrun: the candidate file " << command.CandidateFile
        << " cannot be read: it is a folder.\n";
    return kRefused;
  }
  std::ifstream csv(command.CandidateFile, std::ios::binary);
  if (!csv) {
    err << "corvexrun: the candidate file " << command.CandidateFile << " cannot be read.\n";
    return kRefused;
  }
  std::string error;
  if (!ParseCandidateCsv(csv, study.Candidates, error)) {
    err << "corvexrun: " << command.CandidateFile << ", " << error << "\n";
    return kRefused;
  }

  // The project's findings, as a plain run prints them; a project with errors is refused by
  // the runner.
  if (std::filesystem::is_regular_file(command.ProjectFile, examined))
    err << FindingLines(CheckProjectFile(command.ProjectFile));

  TStudyRunner runner(command.ProgramFolder);
  TStudyOutcome outcome;
  {
    TQuietStandardOutput quiet;
    outcome = runner.RunOnFile(command.ProjectFile, study);
  }
  if (outcome.Status != TStudyOutcome::TStatus::Completed) {
    std::string message = outcome.Message;
    for (char& c : message)
      if (c == '\r') c = '\n';
    err << "corvexrun: " << message << "\n";
    return kRefused;
  }
  const std::vector<TStudyRow> rows = StudyTable(outcome.Results, study.Basis, study.DesignLoad);
  bool someNotRun = false;
  for (const TStudyRow& row : rows) {
    if (!row.BasisProblem.empty()) {
      err << "corvexrun: candidate \"" << row.Label << "\", " << row.Method << ": "
          << row.BasisProblem << "; its row has no design resistance\n";
    }
    if (row.Problem.empty()) continue;
    someNotRun = true;
    err << "corvexrun: candidate \"" << row.Label << "\" was not run: " << row.Problem << "\n";
  }
  out << StudyTableCsv(rows, outcome.Results.Weight.Units, outcome.Results.Tension, false);
  if (report) {
    FillStudyGraph(report->Chart, outcome.Results, study.Basis, study.DesignLoad);
    report->Section =
        StudyReportSection(rows, outcome.Results.Weight.Units, outcome.Results.Tension,
                           study.DesignLoad, study.Basis, &report->Chart);
    report->DesignLoad = study.DesignLoad;
  }
  return someNotRun ? kSomeNotRun : 0;
}

}  // namespace corvex
