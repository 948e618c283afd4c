// Result tables as CSV and graph curves as tab-separated text, on small hand-made results.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../project/comma_locale.h"
#include "project/in_out_error.h"
#include "results/graph_table_text.h"
#include "results/result_csv.h"

namespace corvex {
namespace {

namespace fs = std::filesystem;

TEST(CsvFields, QuotedOnlyWhenTheyHoldSeparatorsQuotesOrLineBreaks) {
  const std::pair<const char*, const char*> cases[] = {
      {"FHWA", "FHWA"},
      {"User-specified", "User-specified"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CsvField(text), expected) << text;
}

TEST(CsvNumbers, ShortestTextThatReadsBackWithAPointSeparator) {
  // A user locale with a decimal comma must not leak into the file.
  TCommaLocale comma;
  ASSERT_TRUE(comma.Active()) << TCommaLocale::kMissing;
  EXPECT_EQ(CsvNumber(123.4), "123.4");
  EXPECT_EQ(CsvNumber(0.1234e-2), "0.001234");
  EXPECT_EQ(CsvNumber(-2.5), "-2.5");
  EXPECT_EQ(CsvNumber(1525.5), "1525.5");
  EXPECT_EQ(CsvNumber(0.0), "0");
  EXPECT_EQ(CsvNumber(-0.0), "0");
  EXPECT_EQ(CsvNumber(0.1 + 0.2), "0.30000000000000004");  // every digit the value holds
}

// Two methods of two rows, SI units, a tension run with one extra-depth t-z curve.
void FillSmallResults(TResultGraphs& g) {
  for (TGraphPlot* graph : g.All()) graph->SetUnits(2);
  g.MethodNames = {"FHWA", "API"};
  for (TGraphPlot* graph : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.pltUSkin}) {
    graph->SetLineCount(2);
    graph->SetPointCount(2);
  }
  for (int m = 0; m < 2; ++m)
    for (int p = 0; p < 2; ++p) {
      const double depth = p * 0.5;
      g.pltSkin.Points(m, p) = {10.0 * (m + 1) + p, depth};
      g.pltTip.Points(m, p) = {1.25, depth};
      g.pltTotal.Points(m, p) = {100.0 + m, depth};
      g.pltUSkin.Points(m, p) = {0.001 * (p + 1), depth};
    }
  g.pltLoad.SetLineCount(9);
  g.pltLoad.SetPointCount(1);
  g.LoadMovements.assign(9, {0.0});
  g.pltAxial.SetLineCount(1);
  g.PltQw.SetLineCount(1);
  g.pltAxial.SetPointCount(10);
  g.PltQw.SetPointCount(10);
  for (int k = 1; k <= 9; ++k) {
    g.pltLoad.Points(k - 1, 0) = {5.0 * k, 12.0};
    g.LoadMovements[static_cast<std::size_t>(k - 1)][0] = 0.001 * k;
    g.pltAxial.Points(0, k) = {50.0 * k, 0.002 * k};
    g.PltQw.Points(0, k) = {7.0 * k, 0.001 * k};
  }
  g.pltTZcurves.SetLineCount(0);
  g.PltExtraTZ.SetLineCount(1);
  g.PltExtraTZ.SetPointCount(10);
  for (int k = 0; k < 10; ++k) g.PltExtraTZ.Points(0, k) = {0.0005 * k, 3.0 * k};
  g.PltExtraTZ.Points(0, 9) = {0.0045, 27};
  g.ExtraTzDepths = {7.25};
  g.Tension = true;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(ResultCsvFiles, OneFilePerTableWithQuantityAndUnitInTheHeader) {
  TResultGraphs g;
  FillSmallResults(g);
  const fs::path folder = fs::temp_directory_path() / "corvex_result_csv_test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::vector<std::string> written = WriteResultCsvFiles(folder.string(), "pile", g);
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(Slurp(folder / "pile-capacity.csv"),
            "Method,Penetration (m),Total skin friction (kN),Self weight (kN),"
            "Ultimate capacity (kN),Unit side friction (kPa)\r\n"
            "FHWA,0,10,1.25,100,0.001\r\n"
            "FHWA,0.5,11,1.25,100,0.002\r\n"
            "API,0,20,1.25,101,0.001\r\n"
            "API,0.5,21,1.25,101,0.002\r\n");
  const std::string load = Slurp(folder / "pile-load-distribution.csv");
  EXPECT_EQ(load.substr(0, load.find("\r\n")),
            "Tip movement (m),Depth (m),Axial load (kN),Pile movement (m)");
  // Level 3: tip movement 0.003 m (load-settlement point 3), depth 12, load 15, movement 0.003.
  EXPECT_NE(load.find("\r\n0.003,12,15,0.003\r\n"), std::string::npos);
  const std::string settlement = Slurp(folder / "pile-load-settlement.csv");
  EXPECT_EQ(settlement.substr(0, settlement.find("\r\n") + 2),
            "Top load (kN),Top movement (m),Tip load (kN),Tip movement (m)\r\n");
  EXPECT_NE(settlement.find("\r\n50,0.002,7,0.001\r\n"), std::string::npos);
  EXPECT_EQ(settlement.find("\r\n0,0,0,0\r\n"),
            std::string::npos);  // the drawn origin is not a row
  EXPECT_EQ(Slurp(folder / "pile-tz-curves.csv"),
            "Curve,Depth (m),Load transfer t (kPa),Pile movement z (m)\r\n");
  EXPECT_NE(Slurp(folder / "pile-extra-tz-curves.csv").find("\r\n1,7.25,27,0.0045\r\n"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "pile-qw-curve.csv"));

  // Without extra depths there is no extra-depth file; English units change every label.
  g.ExtraTzDepths.clear();
  for (TGraphPlot* graph : g.All()) graph->SetUnits(1);
  g.Tension = false;
  const std::vector<TResultTable> tables = ResultTables(g);
  ASSERT_EQ(tables.size(), 5u);
  EXPECT_EQ(tables[0].Header[3], "End bearing (kip)");
  EXPECT_EQ(tables[0].Header[5], "Unit side friction (ksf)");
  EXPECT_EQ(tables[3].Header[2], "Load transfer t (psi)");
  EXPECT_EQ(tables[3].Header[3], "Pile movement z (in)");

  EXPECT_THROW(WriteResultCsvFiles((folder / "missing").string(), "pile", g), EInOutError);
  fs::remove_all(folder);
}

TEST(CurvesAsTabText, ShownCurvesSideBySideUnderTheirNamesAndAxisTitles) {
  TGraphPlot graph;
  graph.XCaption = "Total Capacity ";
  graph.XUnits = "F1";
  graph.YCaption = "Depth ";
  graph.YUnits = "L2";
  graph.SetLineCount(3);
  graph.SetPointCount(2);
  graph.Lines(0).Name = "FHWA";
  graph.Lines(1).Name = "hidden";
  graph.Lines(1).Shown = false;
  graph.Lines(2).Name = "API";
  graph.Lines(2).Points.resize(1);
  graph.Points(0, 0) = {1.5, 0};
  graph.Points(0, 1) = {2.5, 10};
  graph.Points(2, 0) = {3, 0.25};
  EXPECT_EQ(
      CurvesAsTabText(graph),
      "FHWA: Total Capacity (kips)\tFHWA: Depth (ft)\tAPI: Total Capacity (kips)\tAPI: Depth (ft)\n"
      "1.5\t0\t3\t0.25\n"
      "2.5\t10\t\t\n");
}

}  // namespace
}  // namespace corvex
