#include "results/graph_table_text.h"

#include <algorithm>
#include <vector>

#include "results/graph_plot.h"
#include "results/result_csv.h"

namespace corvex {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string AxisHeading(const std::string& caption, const std::string& unit) {
  const std::string title = Trimmed(caption);
  return unit.empty() ? title : title + " (" + unit + ")";
}

// Tabs and line breaks inside a name would split its cell.
std::string CellText(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

}  // namespace

std::string CurvesAsTabText(const TGraphPlot& graph) {
  std::vector<int> curves;
  for (int i = 0; i < graph.LineCount(); ++i)
    if (graph.Lines(i).Active && graph.Lines(i).Shown) curves.push_back(i);
  const std::string xHeading = AxisHeading(graph.XCaption, graph.XUnitLabel());
  const std::string yHeading = AxisHeading(graph.YCaption, graph.YUnitLabel());

  std::string text;
  std::size_t rows = 0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const TLine& curve = graph.Lines(curves[k]);
    const std::string name = CellText(graph.DisplayName(curve));
    if (k > 0) text += '\t';
    text += name + ": " + xHeading + '\t' + name + ": " + yHeading;
    rows = std::max(rows, curve.Points.size());
  }
  text += "\n";
  for (std::size_t p = 0; p < rows; ++p) {
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const auto& points = graph.Lines(curves[k]).Points;
      if (k > 0) text += '\t';
      if (p < points.size())
        text += CsvNumber(points[p].X) + '\t' + CsvNumber(points[p].Y);
      else
        text += '\t';
    }
    text += "\n";
  }
  return text;
}

}  // namespace corvex
