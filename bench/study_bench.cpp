// Time of a pile-size study of 20 candidate pipe sections on the layered steel-pipe example,
// through the same runner as the study window and corvexrun --study: each candidate's project
// copy written, checked, run by the engine and its plot-data file read back.
//
//   BM_StudyOf20Candidates  the whole study, temporary folder made and removed included
//
// Figures before and after and how they were taken: bench/README.md.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "study/study_runner.h"

namespace {

corvex::TPileSizeStudy twentyPipes() {
  corvex::TPileSizeStudy study;
  study.DesignLoad = 150;
  study.Basis.FactorOfSafety = 2.5;
  for (int k = 0; k < 20; ++k) {
    const double od = 12.0 + 1.0 * k;  // 12 in to 31 in, 0.5 in wall
    study.Candidates.push_back({"pipe " + std::to_string(k + 1), od, od - 1.0});
  }
  return study;
}

void BM_StudyOf20Candidates(benchmark::State& state) {
  const std::string project = std::string(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d";
  const corvex::TPileSizeStudy study = twentyPipes();
  corvex::TStudyRunner runner(CORVEX_BIN_DIR);
  // The engine's banner goes to the standard output; it goes nowhere while the study runs, so
  // that the benchmark's table stays readable.
  std::cout.flush();
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  for (auto _ : state) {
    const corvex::TStudyOutcome outcome = runner.RunOnFile(project, study);
    if (outcome.Status != corvex::TStudyOutcome::TStatus::Completed ||
        outcome.Results.Runs.size() != 20 || !outcome.Results.Runs.back().Completed) {
      state.SkipWithError("the study did not complete");
      break;
    }
    benchmark::DoNotOptimize(outcome);
  }
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(nowhere);
}
BENCHMARK(BM_StudyOf20Candidates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
