// The pile-size study without windows: its file and the candidate CSV, the design bases and
// their presets, the required penetration between printed rows (and where the resistance falls
// short above it), the pile weight of the self-weight rule, the design chart, a cancelled
// run on the layered example leaving no temporary files, and candidates giving the curves of
// their projects run alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "shell/analysis_run.h"
#include "shell/tip_capacity_summary.h"
#include "study/design_basis.h"
#include "study/pile_size_study.h"
#include "study/study_graph.h"
#include "study/study_results.h"
#include "study/study_runner.h"

using namespace corvex;

TEST(StudyFileTest, RoundTripAndRefusals) {
  TPileSizeStudy study;
  study.Units = 2;
  study.Circular = true;
  study.DesignLoad = 150.5;
  study.Basis.FactorOfSafety = 2.5;
  study.Basis.Kind = TBasisKind::ResistanceFactors;
  study.Basis.Preset = "mine";
  study.Basis.Methods = {{"Revised Lambda", 0.4, 0.45, std::nullopt, "row lambda, edited"}};
  study.Basis.Partial = {1.1, 1.2, 1.3, 1.4, 1.5};
  study.Candidates = {{"18 x 0.5 in, open", 18, 17}, {"24", 24, 22.75}};
  std::istringstream in(StudyFileText(study));
  TPileSizeStudy read;
  std::string error;
  ASSERT_TRUE(ParseStudyFile(in, read, error)) << error;
  EXPECT_EQ(read.Units, 2);
  EXPECT_EQ(read.DesignLoad, 150.5);
  EXPECT_EQ(read.Basis.FactorOfSafety, 2.5);
  EXPECT_EQ(read.Basis.Kind, TBasisKind::ResistanceFactors);
  EXPECT_EQ(read.Basis.Preset, "mine");
  ASSERT_EQ(read.Basis.Methods.size(), 1u);
  EXPECT_EQ(read.Basis.Methods[0].Method, "Revised Lambda");
  EXPECT_EQ(read.Basis.Methods[0].Shaft, 0.4);
  EXPECT_EQ(read.Basis.Methods[0].Base, 0.45);
  EXPECT_FALSE(read.Basis.Methods[0].Uplift.has_value());
  EXPECT_EQ(read.Basis.Methods[0].Source, "row lambda, edited");
  EXPECT_EQ(read.Basis.Partial.Correlation, 1.5);
  EXPECT_EQ(read.Basis.Partial.ShaftTension, 1.3);
  ASSERT_EQ(read.Candidates.size(), 2u);
  EXPECT_EQ(read.Candidates[0].Label, "18 x 0.5 in, open");
  EXPECT_EQ(read.Candidates[1].Second, 22.75);

  const std::pair<const char*, const char*> bad[] = {
      {"something else\r\n", "line 1"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 1,5\r\nFS 2\r\n", "line 3"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\n", "lacks"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\nFS 2\r\nCANDIDATE 18 x\r\n",
       "line 5"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\nFS 2\r\nBASIS LRFD\r\n",
       "line 5"},
      {"CORVEX PILE SIZE STUDY 1\r\nSECTION CIRCULAR\r\nLOAD 10\r\nFS 2\r\nPARTIAL 1 1\r\n",
       "line 5"}};
  for (const auto& [text, where] : bad) {
    std::istringstream file(text);
    EXPECT_FALSE(ParseStudyFile(file, read, error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

// A study kept in English units and reopened after the project went to SI (and back).
TEST(StudyFileTest, UnitSwitchConvertsLoadAndSections) {
  TPileSizeStudy pipes{1, true, 100, {}, {{"18", 18, 17}}};
  ConvertStudyUnits(pipes, 2);
  EXPECT_EQ(pipes.Units, 2);
  EXPECT_NEAR(pipes.DesignLoad, 444.822, 1e-3);  // 1 kip = 4.44822 kN
  EXPECT_NEAR(pipes.Candidates[0].First, 457.2, 1e-6);
  EXPECT_NEAR(pipes.Candidates[0].Second, 431.8, 1e-6);
  ConvertStudyUnits(pipes, 1);
  EXPECT_NEAR(pipes.Candidates[0].First, 18, 1e-9);
  TPileSizeStudy square{1, false, 100, {}, {{"14 in square", 56, 196}}};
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
  const std::vector<double> p{0, 5, 10, 15, 20};
  struct TCase {
    const char* what;
    std::vector<double> resistance;
    std::optional<double> required, first, shortFrom, shortTo;
  } cases[] = {
      {"rising", {0, 100, 300, 340, 400}, 7.5, 7.5, {}, {}},
      {"on a printed row", {0, 200, 300, 340, 400}, 5.0, 5.0, {}, {}},
      {"the first row carries it", {250, 260, 300, 340, 400}, 0.0, 0.0, {}, {}},
      // Reached at 4 ft, below the need from 7.5 ft, back at or above it from 11.25 ft.
      {"dips below further down", {0, 250, 150, 350, 400}, 11.25, 4.0, 7.5, 11.25},
      // Reached, then short down to the pile length: not reached.
      {"falls short at the tip", {0, 250, 300, 100, 100}, {}, 4.0, 12.5, 20.0},
      {"never", {0, 50, 100, 150, 199}, {}, {}, {}, {}},
      {"exactly at the tip", {0, 50, 100, 150, 200}, 20.0, 20.0, {}, {}},
  };
  for (const TCase& c : cases) {
    const TPenetrationFinding found = FindPenetrations(p, c.resistance, 200);
    auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
      return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-12);
    };
    EXPECT_TRUE(same(found.Required, c.required)) << c.what;
    EXPECT_TRUE(same(found.FirstReached, c.first)) << c.what;
    EXPECT_TRUE(same(found.ShortFrom, c.shortFrom)) << c.what;
    EXPECT_TRUE(same(found.ShortTo, c.shortTo)) << c.what;
  }
}

// One row of a method: 100 kip skin friction, 40 kip end bearing (or self weight), 140 ultimate.
TEST(DesignBasisTest, DesignResistanceOfEachBasis) {
  TDesignBasis fs;
  fs.FactorOfSafety = 2;
  EXPECT_DOUBLE_EQ(*DesignResistance(fs, "API RP 2A", false, 100, 40, 140), 70);

  TDesignBasis lrfd;
  lrfd.Kind = TBasisKind::ResistanceFactors;
  lrfd.Methods = {{"Revised Lambda", 0.4, 0.5, 0.3, ""}, {"API RP 2A", 0.45, 0.5, {}, ""}};
  EXPECT_DOUBLE_EQ(*DesignResistance(lrfd, "revised lambda", false, 100, 40, 140), 60);
  // In tension the uplift factor takes the skin friction; the self weight is not a resistance.
  EXPECT_DOUBLE_EQ(*DesignResistance(lrfd, "Revised Lambda", true, 100, 40, 140), 30);
  // Without an uplift factor the shaft factor applies.
  EXPECT_DOUBLE_EQ(*DesignResistance(lrfd, "API RP 2A", true, 100, 40, 140), 45);
  std::string problem;
  EXPECT_FALSE(DesignResistance(lrfd, "FHWA", false, 100, 40, 140, &problem).has_value());
  EXPECT_NE(problem.find("FHWA"), std::string::npos);

  TDesignBasis ec7 = BasisFromPreset(*FindBasisPreset("EC7-R4"));
  ec7.Partial.Model = 1.4;
  ec7.Partial.Correlation = 1.0;
  EXPECT_DOUBLE_EQ(*DesignResistance(ec7, "FHWA", false, 100, 40, 140),
                   100 / (1.3 * 1.4) + 40 / (1.3 * 1.4));
  EXPECT_DOUBLE_EQ(*DesignResistance(ec7, "FHWA", true, 100, 40, 140), 100 / (1.6 * 1.4));

  EXPECT_EQ(BasisProblem(lrfd), "");
  lrfd.Methods[0].Shaft = 1.2;
  EXPECT_NE(BasisProblem(lrfd), "");
  ec7.Partial.Correlation = 0;
  EXPECT_NE(BasisProblem(ec7), "");
}

TEST(DesignBasisTest, PresetsNameTheirSources) {
  // The recommended sets of Eurocode 7 for driven piles: γb, γs, γs,t.
  const struct {
    const char* name;
    double base, shaft, tension;
  } sets[] = {{"ec7-r1", 1.0, 1.0, 1.25},
              {"ec7-r2", 1.1, 1.1, 1.15},
              {"ec7-r3", 1.0, 1.0, 1.1},
              {"ec7-r4", 1.3, 1.3, 1.6}};
  for (const auto& set : sets) {
    const TBasisPreset* preset = FindBasisPreset(set.name);
    ASSERT_NE(preset, nullptr) << set.name;
    EXPECT_EQ(preset->Partial.Base, set.base);
    EXPECT_EQ(preset->Partial.Shaft, set.shaft);
    EXPECT_EQ(preset->Partial.ShaftTension, set.tension);
    EXPECT_NE(preset->Source.find("EN 1997-1"), std::string::npos);
  }
  // The resistance-factor preset: each method's row of the static-analysis table (shaft and
  // base share the row's factor; FHWA takes the lower of its sand and clay rows), no factors
  // where a method has no row, and every method says which row it takes.
  const TBasisPreset* aashto = FindBasisPreset("aashto-lrfd-2020");
  ASSERT_NE(aashto, nullptr);
  EXPECT_EQ(aashto->Methods.size(), StudyMethodNames().size());
  for (const TMethodFactors& m : aashto->Methods) EXPECT_FALSE(m.Source.empty()) << m.Method;
  const struct {
    const char* method;
    std::optional<double> shaft, base, uplift;
  } rows[] = {{"FHWA", 0.35, 0.35, 0.25},
              {"USACE", {}, {}, {}},
              {"Revised Lambda", 0.40, 0.40, 0.30},
              {"API RP 2A", {}, {}, {}},
              {"User-specified", {}, {}, {}}};
  const TDesignBasis lrfd = BasisFromPreset(*aashto);
  for (const auto& row : rows) {
    const TMethodFactors* m = FactorsOfMethod(lrfd, row.method);
    ASSERT_NE(m, nullptr) << row.method;
    EXPECT_EQ(m->Shaft, row.shaft) << row.method;
    EXPECT_EQ(m->Base, row.base) << row.method;
    EXPECT_EQ(m->Uplift, row.uplift) << row.method;
  }
  EXPECT_EQ(BasisProblem(lrfd), "");
  // Revised Lambda, 300 skin + 100 end bearing: 0.40·300 + 0.40·100 = 160; in tension the
  // uplift row, 0.30·300 = 90, not the compression factor.
  EXPECT_DOUBLE_EQ(*DesignResistance(lrfd, "Revised Lambda", false, 300.0, 100.0, 400.0), 160.0);
  EXPECT_DOUBLE_EQ(*DesignResistance(lrfd, "Revised Lambda", true, 300.0, 12.0, 312.0), 90.0);
  const std::string list = BasisPresetListText();
  for (const TBasisPreset& preset : BasisPresets()) {
    EXPECT_NE(list.find(preset.Name), std::string::npos);
    EXPECT_NE(list.find(preset.Source), std::string::npos);
  }
  EXPECT_NE(list.find("code edition"), std::string::npos);
  EXPECT_EQ(FindBasisPreset("nothing"), nullptr);
}

TEST(DesignBasisTest, FactorsCsv) {
  std::istringstream good(
      "method,shaft factor,base factor\r\napi rp 2a,0.45,0.5\r\n\r\nREVISED LAMBDA, 0.4 "
      ",0.4,0.3\r\n");
  std::vector<TMethodFactors> factors;
  std::string error;
  ASSERT_TRUE(ParseFactorsCsv(good, factors, error)) << error;
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_EQ(factors[0].Method, "API RP 2A");
  EXPECT_EQ(factors[0].Base, 0.5);
  EXPECT_FALSE(factors[0].Uplift.has_value());
  EXPECT_EQ(factors[1].Method, "Revised Lambda");
  EXPECT_EQ(factors[1].Uplift, 0.3);
  const std::pair<const char*, const char*> bad[] = {
      {"method,shaft,base\nNordlund,0.45,0.45\n", "unknown method"},
      {"method,shaft,base\nFHWA,0.45\n", "three fields"},
      {"method,shaft,base\nFHWA,0.45,1.5\n", "at most 1"},
      {"method,shaft,base\nFHWA,0.45,0\n", "above 0"},
      {"method,shaft,base\n", "no method"},
  };
  for (const auto& [text, why] : bad) {
    std::istringstream in(text);
    EXPECT_FALSE(ParseFactorsCsv(in, factors, error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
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
  results.Runs.push_back({"18, open",
                          18,
                          17,
                          true,
                          "",
                          {1,
                           {{"API RP 2A",
                             {0, 10, 20, 30},
                             {0, 80, 200, 300},
                             {0, 20, 200, 40},
                             {0, 100, 400, 300}}}}});
  results.Runs.push_back(
      {"bad", 18, 18, false, "the inside diameter must be less than the outside diameter", {}});
  TDesignBasis fs;
  fs.FactorOfSafety = 2.5;
  const auto rows = StudyTable(results, fs, 100);  // needs 250 kip: at 15 ft, and deeper down
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(*rows[0].Finding.Required, 15.0, 1e-12);
  EXPECT_NEAR(rows[0].Skin, 140.0, 1e-12);
  EXPECT_NEAR(rows[0].Third, 110.0, 1e-12);
  EXPECT_NEAR(rows[0].Ultimate, 250.0, 1e-12);
  EXPECT_NEAR(rows[0].Resistance, 100.0, 1e-12);
  const double weight15 = 0.7853975 * 35 / 144 * (0.049 + 0.4276 * 14.9);
  EXPECT_NEAR(rows[0].Weight, weight15, 1e-9);
  EXPECT_EQ(StudyTableCsv(rows, 1, false, false),
            "label,method,required penetration (ft),first reached at (ft),falls short between "
            "(ft),ultimate skin friction (kip),ultimate end bearing (kip),ultimate capacity "
            "(kip),design resistance (kip),\"pile weight, embedded length, buoyant (kip)\"\n"
            "\"18, open\",API RP 2A,15.00,,,140.0,110.0,250.0,100.0,1.23\n");
  EXPECT_NE(StudyTableCsv(rows, 1, false, true).find("bad,not run: the inside diameter"),
            std::string::npos);
  EXPECT_NE(StudyTableCsv(rows, 1, true, false).find(",self weight (kip),"), std::string::npos);
  // At 130 kip (325 ultimate) the capacity is reached at 17.5 ft, falls short below 27.5 ft
  // and stays short down to the pile length.
  const TStudyRow deep = StudyTable(results, fs, 130)[0];
  EXPECT_FALSE(deep.Finding.Required.has_value());
  const std::vector<std::string> cells = StudyRowCells(deep);
  EXPECT_EQ(cells[2], kNotReachedText);
  EXPECT_EQ(cells[3], "17.50");
  EXPECT_EQ(cells[4], "27.50 to 30.00");
  EXPECT_EQ(cells[5], "");

  // The design chart: the candidate's design resistance (ultimate / FS), the design load as a
  // vertical line over the depth of the curves, and the required penetration on that line.
  TGraphPlot chart;
  FillStudyGraph(chart, results, fs, 100);
  ASSERT_EQ(chart.LineCount(), 3);
  EXPECT_EQ(chart.Lines(0).Name, "18, open API RP 2A");
  const double design[] = {0, 40, 160, 120};
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(chart.Points(0, j).X, design[j]);
    EXPECT_DOUBLE_EQ(chart.Points(0, j).Y, 10.0 * j);
    EXPECT_DOUBLE_EQ(chart.Points(1, j).X, 100);
    EXPECT_DOUBLE_EQ(chart.Points(2, j).X, 100);
    EXPECT_DOUBLE_EQ(chart.Points(2, j).Y, 15);
  }
  EXPECT_DOUBLE_EQ(chart.Points(1, 3).Y, 30);
  EXPECT_EQ(chart.Lines(2).Name, "Required penetration");
  // A basis without factors for the method leaves its curve out; nothing is marked.
  TDesignBasis none;
  none.Kind = TBasisKind::ResistanceFactors;
  FillStudyGraph(chart, results, none, 100);
  EXPECT_EQ(chart.LineCount(), 1);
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
  study.Basis.FactorOfSafety = 2.5;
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
  // An earlier test may leave TMPDIR naming a folder it has removed.
  if (const char* named = std::getenv("TMPDIR"); named != nullptr && !fs::is_directory(named))
    unsetenv("TMPDIR");
  const std::string example = std::string(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d";
  TPileSizeStudy study;
  study.DesignLoad = 150;
  study.Basis.FactorOfSafety = 2.5;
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
