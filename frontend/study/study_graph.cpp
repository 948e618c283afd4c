#include "study/study_graph.h"

#include <algorithm>

#include "study/pile_size_study.h"

namespace corvex {

namespace {

struct TChartCurve {
  std::string Name;
  const std::vector<double>* Penetration = nullptr;
  std::vector<double> Resistance;
};

}  // namespace

void FillStudyGraph(TGraphPlot& graph, const TStudyResults& results, const TDesignBasis& basis,
                    double designLoad) {
  graph.Caption = kStudyGraphCaption;
  graph.Title = "Design basis: " + BasisSummary(basis);
  graph.XCaption = "Design Resistance ";
  graph.XUnits = "F1";
  graph.YCaption = "Penetration ";
  graph.YUnits = "L2";
  graph.XOnTop = true;
  graph.SetUnits(results.Weight.Units);

  std::vector<TChartCurve> curves;
  std::vector<double> required;
  std::size_t rows = 0;
  double deepest = 0.0;
  for (const TCandidateRun& run : results.Runs) {
    if (!run.Completed) continue;
    for (const TMethodCurve& curve : run.Curves.Curves) {
      TChartCurve chart{run.Label + " " + curve.Method, &curve.Penetration,
                        DesignResistanceCurve(curve, basis, results.Tension)};
      if (chart.Resistance.empty()) continue;  // no factor for this method
      const TPenetrationFinding found =
          FindPenetrations(curve.Penetration, chart.Resistance, designLoad);
      if (found.Required) required.push_back(*found.Required);
      rows = std::max(rows, chart.Resistance.size());
      deepest = std::max(deepest, curve.Penetration[chart.Resistance.size() - 1]);
      curves.push_back(std::move(chart));
    }
  }
  const int count = static_cast<int>(curves.size());
  const bool marks = !required.empty();
  graph.SetLineCount(count + 1 + (marks ? 1 : 0));
  // Every curve has as many points as the longest one; a shorter one repeats its last row.
  const std::size_t points = std::max<std::size_t>({rows, required.size(), 2});
  graph.SetPointCount(static_cast<int>(points));
  for (int c = 0; c < count; ++c) {
    TLine& line = graph.Lines(c);
    const TChartCurve& chart = curves[static_cast<std::size_t>(c)];
    line.Name = chart.Name;
    for (std::size_t j = 0; j < points; ++j) {
      const std::size_t row = std::min(j, chart.Resistance.size() - 1);
      line.Points[j] = {chart.Resistance[row], (*chart.Penetration)[row]};
    }
  }
  TLine& load = graph.Lines(count);
  load.Name = "Design load = " + ShortestNumber(designLoad);
  for (std::size_t j = 0; j < points; ++j) {
    load.Points[j] = {designLoad,
                      deepest * static_cast<double>(j) / static_cast<double>(points - 1)};
  }
  if (marks) {
    // The required penetrations lie on the design-load line; sorted, so that the curve through
    // them runs along that line.
    std::sort(required.begin(), required.end());
    TLine& line = graph.Lines(count + 1);
    line.Name = "Required penetration";
    for (std::size_t j = 0; j < points; ++j)
      line.Points[j] = {designLoad, required[std::min(j, required.size() - 1)]};
  }
}

}  // namespace corvex
