#include "study/study_graph.h"

#include <algorithm>

#include "study/pile_size_study.h"

namespace corvex {

void FillStudyGraph(TGraphPlot& graph, const TStudyResults& results, double designLoad,
                    double factorOfSafety) {
  graph.Caption = kStudyGraphCaption;
  graph.XCaption = "Ultimate Capacity ";
  graph.XUnits = "F1";
  graph.YCaption = "Penetration ";
  graph.YUnits = "L2";
  graph.XOnTop = true;
  graph.SetUnits(results.Weight.Units);

  std::vector<const TMethodCurve*> curves;
  std::vector<std::string> names;
  std::size_t rows = 0;
  double deepest = 0.0;
  for (const TCandidateRun& run : results.Runs) {
    if (!run.Completed) continue;
    for (const TMethodCurve& curve : run.Curves.Curves) {
      curves.push_back(&curve);
      names.push_back(run.Label + " " + curve.Method);
      rows = std::max(rows, curve.Penetration.size());
      if (!curve.Penetration.empty()) deepest = std::max(deepest, curve.Penetration.back());
    }
  }
  const int count = static_cast<int>(curves.size());
  graph.SetLineCount(count + 1);
  // Every curve has as many points as the longest one; a shorter one repeats its last row.
  graph.SetPointCount(static_cast<int>(std::max<std::size_t>(rows, 2)));
  for (int c = 0; c < count; ++c) {
    TLine& line = graph.Lines(c);
    line.Name = names[static_cast<std::size_t>(c)];
    const TMethodCurve& curve = *curves[static_cast<std::size_t>(c)];
    for (std::size_t j = 0; j < line.Points.size(); ++j) {
      const std::size_t row = std::min(j, curve.Penetration.size() - 1);
      line.Points[j] = {curve.Ultimate[row], curve.Penetration[row]};
    }
  }
  TLine& required = graph.Lines(count);
  required.Name = "Design load x FS = " + ShortestNumber(designLoad * factorOfSafety);
  const std::size_t points = required.Points.size();
  for (std::size_t j = 0; j < points; ++j) {
    required.Points[j] = {designLoad * factorOfSafety,
                          deepest * static_cast<double>(j) / static_cast<double>(points - 1)};
  }
}

}  // namespace corvex
