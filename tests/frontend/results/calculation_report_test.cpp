// What goes into the calculation report, from a small project and hand-made results.
#include "results/calculation_report.h"

#include <gtest/gtest.h>

#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/result_graphs.h"

namespace corvex {
namespace {

// Two methods whose curves end at the pile tip (35 ft) with known values. The curve names are
// the graphs' short ones; the report names the methods in full.
void FillResults(TResultGraphs& g) {
  g.MethodNames = {"FHWA", "API"};
  g.MethodCodes = {TDesignMethod::Fhwa, TDesignMethod::Api};
  for (TGraphPlot* graph : {&g.pltSkin, &g.pltTip, &g.pltTotal}) {
    graph->SetLineCount(2);
    graph->SetPointCount(2);
  }
  // (capacity, depth) at 0 and 35 ft: skin + tip = total at the tip.
  const double skin[2] = {120.5, 98.26}, tip[2] = {40.0, 61.74};
  for (int i = 0; i < 2; ++i) {
    g.pltSkin.Points(i, 1) = {skin[i], 35};
    g.pltTip.Points(i, 1) = {tip[i], 35};
    g.pltTotal.Points(i, 1) = {skin[i] + tip[i], 35};
  }
  g.pltAxial.SetLineCount(1);
  g.pltAxial.SetPointCount(3);
  g.pltAxial.Points(0, 1) = {100, 0.2};
  g.pltAxial.Points(0, 2) = {200, 1.0};
}

struct Fixture {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  TResultGraphs graphs;
  TReportSources sources;
  Fixture() {
    project.Title = "Pier 4 pile";
    project.JobNumber = "J-17";
    project.OuterDiameter = 18;
    FillResults(graphs);
    sources.Project = &project;
    sources.Tables = &tables;
    sources.Graphs = &graphs;
    sources.Program = "Corvex 2014.6.7";
  }
};

const TReportChapter* Chapter(const TCalculationReport& report, const std::string& title) {
  for (const TReportChapter& c : report.Chapters)
    if (c.Title == title) return &c;
  return nullptr;
}

const TReportBlock* FirstOf(const TReportChapter& chapter, TReportBlockKind kind) {
  for (const TReportBlock& b : chapter.Blocks)
    if (b.Kind == kind) return &b;
  return nullptr;
}

TEST(CalculationReport, ChaptersComeInTheOrderAnEngineerReadsThem) {
  Fixture f;
  TReportExtraSection study;
  study.Title = "Design study";
  f.sources.Extra.push_back(study);
  const TCalculationReport report = BuildCalculationReport(f.sources);
  std::vector<std::string> titles;
  for (const TReportChapter& c : report.Chapters) titles.push_back(c.Title);
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "Summary", "Inputs", "Elevation of the pile in the soil layers", "Graphs",
                        "Design study", "Appendix: capacity tables of the methods"}));
  EXPECT_EQ(report.PageHeader(), "Pier 4 pile  -  Job J-17");
  EXPECT_EQ(TCalculationReport::PageText(2, 7), "Page 2 of 7");
}

TEST(CalculationReport, SummaryGivesEachMethodsCapacityAtTheTip) {
  Fixture f;
  const TCalculationReport report = BuildCalculationReport(f.sources);
  const TReportBlock* table = FirstOf(*Chapter(report, "Summary"), TReportBlockKind::Table);
  ASSERT_NE(table, nullptr);
  const std::vector<std::vector<std::string>> expected{
      {"FHWA", "35.00", "120.5", "40.0", "160.5"}, {"API RP 2A", "35.00", "98.3", "61.7", "160.0"}};
  EXPECT_EQ(table->Table.Rows, expected);
  EXPECT_EQ(table->Table.Columns.back(), "Ultimate capacity (kips)");
}

TEST(CalculationReport, SettlementAtTheDesignLoadIsReadOffTheCurve) {
  Fixture f;
  f.sources.DesignLoad = 150;
  const TCalculationReport report = BuildCalculationReport(f.sources);
  bool found = false;
  for (const TReportBlock& b : Chapter(report, "Summary")->Blocks)
    found = found || (b.Text.find("150.0 kips") != std::string::npos &&
                      b.Text.find("0.600 in") != std::string::npos);
  EXPECT_TRUE(found);

  // Load, settlement on the curve (0,0) (100,0.2) (200,1.0).
  const std::pair<double, std::optional<double>> cases[] = {
      {0, 0.0}, {50, 0.1}, {100, 0.2}, {175, 0.8}, {200, 1.0}, {250, std::nullopt}};
  for (const auto& [load, settlement] : cases) {
    const std::optional<double> got = SettlementAtLoad(f.graphs.pltAxial.Lines(0), load);
    ASSERT_EQ(got.has_value(), settlement.has_value()) << load;
    if (got) {
      EXPECT_NEAR(*got, *settlement, 1e-12) << load;
    }
  }
}

TEST(CalculationReport, InputsHoldTheDiameterTheLayersAndTheFindings) {
  Fixture f;
  f.sources.Findings.push_back({TCheckSeverity::Warning, TCheckEditor::SoilLayers, 1,
                                "Soil layer 1: friction angle 50 is unusual.", TCheckField::None});
  const TCalculationReport report = BuildCalculationReport(f.sources);
  const TReportChapter& inputs = *Chapter(report, "Inputs");
  const TReportBlock* pile = FirstOf(inputs, TReportBlockKind::Table);
  ASSERT_NE(pile, nullptr);
  const std::vector<std::string> diameter{"Outside diameter (in)", "18.00"};
  EXPECT_NE(std::find(pile->Table.Rows.begin(), pile->Table.Rows.end(), diameter),
            pile->Table.Rows.end());
  const TReportBlock* warning = FirstOf(inputs, TReportBlockKind::Warning);
  ASSERT_NE(warning, nullptr);
  EXPECT_NE(warning->Text.find("friction angle 50"), std::string::npos);
  int tables = 0;
  for (const TReportBlock& b : inputs.Blocks) tables += b.Kind == TReportBlockKind::Table;
  EXPECT_EQ(tables, 3);  // pile, soil layers, methods
}

TEST(CalculationReport, AppendixTakesTheMethodTablesOfTheReportFile) {
  Fixture f;
  f.sources.ReportText =
      "          * INPUT INFORMATION *\r\n input rows\r\n1\r\n"
      "                            *  FED. HWY. METHOD  *\r\n fhwa row\r\n1\r\n"
      "                            *  API RP-2A (1994)  *\r\n api row\r\n\r\n"
      "        ASSUMED TIP MOVEMENT        TIP   LOAD\r\n distribution row\r\n";
  const TCalculationReport report = BuildCalculationReport(f.sources);
  const TReportChapter& appendix = *Chapter(report, "Appendix: capacity tables of the methods");
  std::vector<std::vector<std::string>> tables;
  for (const TReportBlock& b : appendix.Blocks)
    if (b.Kind == TReportBlockKind::Preformatted) tables.push_back(b.Lines);
  const std::vector<std::vector<std::string>> expected{
      {"                            *  FED. HWY. METHOD  *", " fhwa row"},
      {"                            *  API RP-2A (1994)  *", " api row"}};
  EXPECT_EQ(tables, expected);
}

TEST(CalculationReport, GraphsWithoutCurvesAreLeftOut) {
  Fixture f;
  const TCalculationReport report = BuildCalculationReport(f.sources);
  std::vector<std::string> captions;
  for (const TReportBlock& b : Chapter(report, "Graphs")->Blocks) captions.push_back(b.Text);
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Total capacity against depth", "Skin friction against depth",
                                      "End bearing against depth", "Load-settlement curve"}));
}

}  // namespace
}  // namespace corvex
