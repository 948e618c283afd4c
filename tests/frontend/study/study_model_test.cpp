// The pile-size study without windows: its file and the candidate CSV, the required
// penetration between printed rows, the pile weight of the self-weight rule, and a cancelled
// run on the layered example leaving no temporary files, and candidates giving the curves of
// their projects run alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "shell/analysis_run.h"
#include "shell/tip_capacity_summary.h"
#include "study/pile_size_study.h"
#include "study/study_results.h"
#include "study/study_runner.h"

using namespace corvex;

TEST(StudyFileTest, RoundTripAndRefusals) {
  TPileSizeStudy study;
  study.Units = 2;
  study.Circular = true;
  study.DesignLoad = 150.5;
  study.FactorOfSafety = 2.5;
  study.Candidates = {{"18 x 0.5 in, open", 18, 17}, {"24", 24, 22.75}};
  std::istringstream in(StudyFileText(study));
  TPileSizeStudy read;
  std::string error;
  ASSERT_TRUE(ParseStudyFile(in, read, error)) << error;
  EXPECT_EQ(read.Units, 2);
  EXPECT_EQ(read.DesignLoad, 150.5);
  EXPECT_EQ(read.FactorOfSafety, 2.5);
  ASSERT_EQ(read.Candidates.size(), 2u);
  EXPECT_EQ(read.Candidates[0].Label, "18 x 0.5 in, open");
  EXPECT_EQ(read.Candidates[1].Second, 22.75);

  const std::pair<const char*, const char*> bad[] = {
      {"something else\r\n", "line 1"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 1,5\r\nFS 2\r\n", "line 3"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\n", "lacks"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\nFS 2\r\nCANDIDATE 18 x\r\n",
       "line 5"}};
  for (const auto& [text, where] : bad) {
    std::istringstream file(text);
    EXPECT_FALSE(ParseStudyFile(file, read, error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

// A study kept in English units and reopened after the project went to SI (and back).
TEST(StudyFileTest, UnitSwitchConvertsLoadAndSections) {
  TPileSizeStudy pipes{1, true, 100, 2, {{"18", 18, 17}}};
  ConvertStudyUnits(pipes, 2);
  EXPECT_EQ(pipes.Units, 2);
  EXPECT_NEAR(pipes.DesignLoad, 444.822, 1e-3);  // 1 kip = 4.44822 kN
  EXPECT_NEAR(pipes.Candidates[0].First, 457.2, 1e-6);
  EXPECT_NEAR(pipes.Candidates[0].Second, 431.8, 1e-6);
  ConvertStudyUnits(pipes, 1);
  EXPECT_NEAR(pipes.Candidates[0].First, 18, 1e-9);
  TPileSizeStudy square{1, false, 100, 2, {{"14 in square", 56, 196}}};
  ConvertStudyUnits(square, 2);
  EXPECT_NEAR(square.Candidates[0].First, 1422.4, 1e-6);
  EXPECT_NEAR(square.Candidates[0].Second, 0.12645136, 1e-9);  // 196 in² x 0.00064516
}

TEST(StudyCsvTest, CandidatesAndErrors) {
  std::istringstream csv(
      "label,outside diameter,inside diameter\r\n\"16, thick\",16,14\r\n\r\n18x0.5, 18 ,17\r\n");
  std::vector<TStudyCandidate> candidates;
  std::string error;
  ASSERT_TRUE(ParseCandidateCsv(csv, candidates, error)) << error;
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].Label, "16, thick");
  EXPECT_EQ(candidates[0].Second, 14);
  EXPECT_EQ(candidates[1].First, 18);

  std::istringstream twoFields("label,od,id\nA,16\n");
  EXPECT_FALSE(ParseCandidateCsv(twoFields, candidates, error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  std::istringstream notNumber("label,od,id\nA,16,1/2\n");
  EXPECT_FALSE(ParseCandidateCsv(notNumber, candidates, error));
  std::istringstream headerOnly("label,od,id\n");
  EXPECT_FALSE(ParseCandidateCsv(headerOnly, candidates, error));

  EXPECT_NE(CandidateProblem({"A", 18, 18}, true), "");
  EXPECT_NE(CandidateProblem({"A", 0, 0}, true), "");
  EXPECT_EQ(CandidateProblem({"A", 18, 0}, true), "");
  EXPECT_NE(CandidateProblem({"H", 56, 0}, false), "");
}

TEST(StudyTableTest, RequiredPenetrationBetweenPrintedRows) {
  TMethodCurve curve{"API RP 2A", {0, 5, 10, 15}, {0, 100, 300, 340}};
  struct TCase {
    double ultimate;
    std::optional<double> penetration;
  } cases[] = {
      {200, 7.5},           // halfway from 100 at 5 ft to 300 at 10 ft
      {100, 5.0},           // exactly on a printed row
      {340, 15.0},          // on the last row
      {341, std::nullopt},  // beyond the pile length
      {0, 0.0},             // the first row already carries it
  };
  for (const TCase& c : cases) {
    const auto found = RequiredPenetration(curve, c.ultimate);
    ASSERT_EQ(found.has_value(), c.penetration.has_value()) << c.ultimate;
    if (found) {
      EXPECT_NEAR(*found, *c.penetration, 1e-12) << c.ultimate;
    }
  }
  // A capacity that drops again below the load deeper down: the shallowest crossing counts.
  TMethodCurve dip{"FHWA", {0, 5, 10, 15}, {0, 250, 150, 400}};
  EXPECT_NEAR(*RequiredPenetration(dip, 200), 4.0, 1e-12);
}

TEST(StudyTableTest, PileWeightAndCsv) {
  // 18 in x 0.5 in steel pipe, English: As = 0.7853975 (18² - 17²) / 144 = 0.19089 ft²;
  // 0.1 ft at 0.49 kcf, then 0.4276 kcf buoyant: W(50) = As (0.049 + 0.4276 x 49.9) = 4.0825 kip.
  TPileWeightFacts steel;
  EXPECT_NEAR(PileWeight(steel, true, 18, 17, 50), 4.0825, 5e-4);
  EXPECT_NEAR(PileWeight(steel, true, 18, 17, 0.05), 0.19089 * 0.49 * 0.05, 1e-5);
  // 356 mm square precast concrete, SI, tip area 0.126736 m²: W(10) = A (2.3563 + 13.763 x 9.9).
  TPileWeightFacts concrete{2, 3, 0, 0};
  EXPECT_NEAR(PileWeight(concrete, false, 1424, 0.126736, 10), 0.126736 * (2.3563 + 13.763 * 9.9),
              1e-6);
  // A constant section area of 20 in² replaces the section's own.
  TPileWeightFacts constant{1, 1, 1, 20};
  EXPECT_NEAR(PileWeight(constant, true, 18, 17, 0.1), 20.0 / 144 * 0.049, 1e-9);

  TStudyResults results;
  results.Runs.push_back(
      {"18, open", 18, 17, true, "", {1, {{"API RP 2A", {0, 10, 20}, {0, 100, 400}}}}});
  results.Runs.push_back(
      {"bad", 18, 18, false, "the inside diameter must be less than the outside diameter", {}});
  const auto rows = StudyTable(results, 100, 2.5);  // needs 250 kip: at 15 ft
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(*rows[0].Penetration, 15.0, 1e-12);
  EXPECT_NEAR(rows[0].Allowable, 100.0, 1e-12);
  const double weight15 = 0.7853975 * 35 / 144 * (0.049 + 0.4276 * 14.9);
  EXPECT_NEAR(rows[0].Weight, weight15, 1e-9);
  EXPECT_EQ(StudyTableCsv(rows, 1, false),
            "label,method,required penetration (ft),allowable capacity (kip),pile weight (kip)\n"
            "\"18, open\",API RP 2A,15.00,100.0,1.23\n");
  EXPECT_NE(StudyTableCsv(rows, 1, true).find("bad,not run: the inside diameter"),
            std::string::npos);
  EXPECT_FALSE(StudyTable(results, 1000, 1)[0].Penetration.has_value());
}

// The runner on the layered example: a bad candidate is named and the others run; a study
// cancelled after two runs returns no results and leaves its temporary folder removed.
TEST(StudyRunnerTest, RunsCandidatesAndLeavesNothingWhenCancelled) {
  namespace fs = std::filesystem;
  const fs::path temporary =
      fs::temp_directory_path() / ("corvex-study-test-" + std::to_string(getpid()));
  fs::create_directories(temporary);
  setenv("TMPDIR", temporary.c_str(), 1);
  const std::string example = std::string(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d";

  TPileSizeStudy study;
  study.DesignLoad = 150;
  study.FactorOfSafety = 2.5;
  study.Candidates = {{"18", 18, 17}, {"closed ID", 18, 18}, {"24", 24, 22.75}};
  TStudyRunner runner(CORVEX_BIN_DIR);
  TStudyOutcome outcome = runner.RunOnFile(example, study);
  ASSERT_EQ(outcome.Status, TStudyOutcome::TStatus::Completed) << outcome.Message;
  ASSERT_EQ(outcome.Results.Runs.size(), 3u);
  EXPECT_TRUE(outcome.Results.Runs[0].Completed);
  EXPECT_FALSE(outcome.Results.Runs[1].Completed);
  EXPECT_NE(outcome.Results.Runs[1].Problem.find("inside diameter"), std::string::npos);
  ASSERT_EQ(outcome.Results.Runs[2].Curves.Curves.size(), 4u);
  EXPECT_EQ(outcome.Results.Runs[2].Curves.Curves[3].Method, "API RP 2A");
  EXPECT_TRUE(fs::is_empty(temporary));

  int calls = 0;
  outcome = runner.RunOnFile(example, study, [&](int done, int) {
    ++calls;
    return done < 2;
  });
  EXPECT_EQ(outcome.Status, TStudyOutcome::TStatus::Cancelled);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(outcome.Results.Runs.empty());
  EXPECT_TRUE(fs::is_empty(temporary));

  study.DesignLoad = -1;
  EXPECT_EQ(runner.RunOnFile(example, study).Status, TStudyOutcome::TStatus::Refused);
  fs::remove_all(temporary);
}

namespace {

class TSilentMessages : public TMessageLayer {
 public:
  void ShowMessage(const std::string&) override {}
  void Information(const std::string&) override {}
  void Warning(const std::string&) override {}
  TMessageAnswer Confirm(const std::string&) override { return TMessageAnswer::No; }
};

}  // namespace

// Each candidate's curves are those of its project saved by the program and run alone: the
// study's one project text with only the section record replaced, and the engine bound once
// for the whole study and run again and again, change no number.
TEST(StudyRunnerTest, CandidatesGiveTheCurvesOfTheirProjectSavedAndRunAlone) {
  namespace fs = std::filesystem;
  const std::string example = std::string(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d";
  TPileSizeStudy study;
  study.DesignLoad = 150;
  study.FactorOfSafety = 2.5;
  study.Candidates = {{"24", 24, 22.75}, {"14", 14, 13.25}, {"30", 30, 29}, {"18", 18, 17.5}};
  const TStudyOutcome outcome = TStudyRunner(CORVEX_BIN_DIR).RunOnFile(example, study);
  ASSERT_EQ(outcome.Status, TStudyOutcome::TStatus::Completed) << outcome.Message;
  ASSERT_EQ(outcome.Results.Runs.size(), study.Candidates.size());

  const fs::path folder =
      fs::temp_directory_path() / ("corvex-study-alone-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (std::size_t k = 0; k < study.Candidates.size(); ++k) {
    SCOPED_TRACE(study.Candidates[k].Label);
    TProjectTables tables;
    TSilentMessages messages;
    TProgramData project = TProgramData::CreateFromFile(example, false, tables, messages);
    project.OuterDiameter = study.Candidates[k].First;
    project.InnerDiameter = study.Candidates[k].Second;
    project.FileName = (folder / "alone.cx6d").string();
    project.Save(tables);
    const TAnalysisResult alone = TAnalysisRun(CORVEX_BIN_DIR).Run(project.FileName);
    ASSERT_EQ(alone.EngineStatus, 0);
    TProjectMethods methods;
    for (int code = 1; code <= TProgramData::kMethodCount; ++code)
      methods.Switch[code] = project.Method(code);
    methods.Offshore = project.OffshoreEdition;
    std::ifstream plot(alone.Paths.PlotFile, std::ios::binary);
    TMethodCurves curves;
    ASSERT_TRUE(ReadMethodCurves(plot, methods, curves));

    const TCandidateRun& run = outcome.Results.Runs[k];
    ASSERT_TRUE(run.Completed) << run.Problem;
    ASSERT_EQ(run.Curves.Curves.size(), curves.Curves.size());
    for (std::size_t m = 0; m < curves.Curves.size(); ++m) {
      EXPECT_EQ(run.Curves.Curves[m].Method, curves.Curves[m].Method);
      EXPECT_EQ(run.Curves.Curves[m].Penetration, curves.Curves[m].Penetration);
      EXPECT_EQ(run.Curves.Curves[m].Ultimate, curves.Curves[m].Ultimate);
    }
  }
  fs::remove_all(folder);
}
