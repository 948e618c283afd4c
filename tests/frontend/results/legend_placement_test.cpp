// The legend of a printed or exported graph goes where it covers no curve: on the offshore
// example's total-capacity graph the corner it used to take, bottom right, lies over the
// deepest points of the curves.
#include "results/legend_placement.h"

#include <gtest/gtest.h>

#include "engine_run.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/graph_render.h"
#include "results/graph_scale.h"
#include "results/plot_reader.h"
#include "results/print_layout.h"
#include "results/result_graphs.h"

namespace corvex {
namespace {

using testing_support::EngineRun;

// Measures every text as 20 pixels a letter by 60 high; draws nothing.
class MeasuringCanvas : public TCanvas {
 public:
  int PixelsPerInchX() const override { return 300; }
  int PixelsPerInchY() const override { return 300; }
  int BaseFontHeight() const override { return 58; }
  void FillRect(const TPixelRect&, TColor) override {}
  void SetPen(TColor, int, TPenStyle) override {}
  void SetBrush(TColor, TFillStyle) override {}
  void SetPatternBrush(TColor, const TPattern&) override {}
  void Line(int, int, int, int) override {}
  void Polyline(const std::vector<TPixelPoint>&) override {}
  void Rectangle(const TPixelRect&) override {}
  void SetFont(const TFontSpec&) override {}
  TTextSize TextExtent(const std::string& t) override {
    return {20 * static_cast<int>(t.size()), 60};
  }
  void TextOut(int, int, const std::string&, TColor, bool) override {}
  void SetClip(const TPixelRect&) override {}
  void ClearClip() override {}
};

// A graph on a 7 x 9 inch target at 300 pixels per inch, as a report page prints it.
TPlotLayout PrintedLayout(const TGraphPlot& graph) {
  return LayoutForPrint(graph, {0, 0, 7 * 300, 9 * 300}, 300, 300, 58);
}

// Each curve point inside the box, counted straight from the data.
int PointsInside(const TGraphPlot& graph, const TPlotLayout& layout, const TDataRange& range,
                 const TPixelRect& box) {
  int n = 0;
  for (int i = 0; i < graph.LineCount(); ++i)
    for (const TFloatPoint& pt : graph.Lines(i).Points)
      n += box.Contains(MapX(layout, range, pt.X), MapY(layout, range, pt.Y, graph.XOnTop));
  return n;
}

TEST(LegendPlacement, OffshoreTotalCapacityLegendStaysClearOfTheCurves) {
  EngineRun run("offshore_cpt");
  if (!run.Ran()) GTEST_SKIP() << "engine library not built";
  ASSERT_EQ(run.Status(), 0);
  TProjectTables tables;
  TMessageRecorder messages;
  TProgramData project = TProgramData::CreateFromFile(run.Project(), false, tables, messages);
  TResultGraphs graphs;
  ASSERT_TRUE(ReadPlotFile(run.Plot(), false, graphs, project, tables, messages));
  const TGraphPlot& total = graphs.pltTotal;
  ASSERT_EQ(total.LineCount(), 9);

  const TPlotLayout layout = PrintedLayout(total);
  const TDataRange range = Autoscale(total).Range;
  // Nine names of about an inch, a line each.
  const int width = 330, height = 9 * 68 + 9;
  const TLegendSpot spot = ChooseLegendSpot(total, layout, range, width, height);
  EXPECT_FALSE(spot.Outside);
  EXPECT_EQ(spot.Covered, 0);
  EXPECT_EQ(PointsInside(total, layout, range, spot.Box), 0);
  EXPECT_GE(spot.Box.Left, layout.Plot.Left);
  EXPECT_LE(spot.Box.Right, layout.Plot.Right);
  EXPECT_GE(spot.Box.Top, layout.Plot.Top);
  EXPECT_LE(spot.Box.Bottom, layout.Plot.Bottom);

  // The old corner, bottom right, would cover the deepest part of the curves.
  const TPixelRect bottomRight{layout.Plot.Right - width, layout.Plot.Bottom - height,
                               layout.Plot.Right, layout.Plot.Bottom};
  EXPECT_GT(CurveSamplesUnder(total, layout, range, bottomRight, 0), 0);
}

// Curves that fill the plot leave no free spot: the best one still covers some, and the
// output places the legend beside the plot instead.
TEST(LegendPlacement, ACrowdedPlotPutsTheLegendBesideIt) {
  TGraphPlot graph;
  graph.SetLineCount(40);
  graph.SetPointCount(2);
  for (int i = 0; i < 40; ++i) {
    graph.Points(i, 0) = {static_cast<double>(i), 0};
    graph.Points(i, 1) = {static_cast<double>(i), 100};
  }
  const TPlotLayout layout = PrintedLayout(graph);
  const TDataRange range = Autoscale(graph).Range;
  const TLegendSpot spot = ChooseLegendSpot(graph, layout, range, 300, 300);
  EXPECT_GT(spot.Covered, 0);

  MeasuringCanvas canvas;
  TPlotLayout placed = layout;
  TRenderOptions options;
  options.LegendIntoOutput = true;
  PlaceLegendForOutput(canvas, graph, placed, range, options);
  ASSERT_TRUE(options.LegendAtBox);
  // The box ("Curve #40": 9 letters) lies right of the narrowed plot and inside the target.
  EXPECT_LT(placed.Plot.Right, layout.Plot.Right);
  EXPECT_GT(options.LegendBox.Left, placed.Plot.Right);
  EXPECT_LE(options.LegendBox.Right, layout.Target.Right);
  EXPECT_EQ(options.LegendBox.Width(), 9 * 20 + 3 * 300 / 16);
}

}  // namespace
}  // namespace corvex
