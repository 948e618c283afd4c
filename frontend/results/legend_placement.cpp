#include "results/legend_placement.h"

#include <algorithm>
#include <cmath>

#include "results/graph_plot.h"
#include "results/graph_render.h"

namespace corvex {

namespace {

bool Inside(const TPixelRect& r, double x, double y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

}  // namespace

int CurveSamplesUnder(const TGraphPlot& graph, const TPlotLayout& layout, const TDataRange& range,
                      const TPixelRect& box, int margin) {
  const TPixelRect wide{box.Left - margin, box.Top - margin, box.Right + margin,
                        box.Bottom + margin};
  const double step = std::max(1, layout.Dx / 32);  // a sample every 1/32 inch
  int count = 0;
  for (int i = 0; i < graph.LineCount(); ++i) {
    const TLine& curve = graph.Lines(i);
    if (!curve.Active || !curve.Shown) continue;
    for (std::size_t j = 0; j < curve.Points.size(); ++j) {
      const double x1 = MapX(layout, range, curve.Points[j].X);
      const double y1 = MapY(layout, range, curve.Points[j].Y, graph.XOnTop);
      if (j == 0) {
        count += Inside(wide, x1, y1);
        continue;
      }
      const double x0 = MapX(layout, range, curve.Points[j - 1].X);
      const double y0 = MapY(layout, range, curve.Points[j - 1].Y, graph.XOnTop);
      const int n = std::clamp(static_cast<int>(std::hypot(x1 - x0, y1 - y0) / step), 1, 10000);
      for (int k = 1; k <= n; ++k) {
        const double t = static_cast<double>(k) / n;
        count += Inside(wide, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
      }
    }
  }
  return count;
}

TLegendSpot ChooseLegendSpot(const TGraphPlot& graph, const TPlotLayout& layout,
                             const TDataRange& range, int width, int height) {
  const TPixelRect& p = layout.Plot;
  const int gap = std::max(1, layout.Dx / 16);
  const int left = p.Left + gap, right = p.Right - gap - width;
  const int top = p.Top + gap, bottom = p.Bottom - gap - height;
  TLegendSpot best;
  best.Outside = true;
  best.Covered = -1;
  if (right < left || bottom < top) return best;
  // Fractions across and down the free room, corners first.
  const std::pair<double, double> spots[] = {
      {1, 0},    {0, 0},     {1, 1},    {0, 1},      {0.5, 0},   {0.5, 1},  {1, 0.5},
      {0, 0.5},  {0.5, 0.5}, {0.25, 0}, {0.75, 0},   {0.25, 1},  {0.75, 1}, {1, 0.25},
      {1, 0.75}, {0, 0.25},  {0, 0.75}, {0.25, 0.5}, {0.75, 0.5}};
  for (const auto& [fx, fy] : spots) {
    const int x = left + static_cast<int>(std::lround((right - left) * fx));
    const int y = top + static_cast<int>(std::lround((bottom - top) * fy));
    const TPixelRect box{x, y, x + width, y + height};
    const int covered = CurveSamplesUnder(graph, layout, range, box, gap / 2);
    if (best.Covered < 0 || covered < best.Covered) {
      best.Box = box;
      best.Covered = covered;
      best.Outside = false;
      if (covered == 0) break;
    }
  }
  return best;
}

void PlaceLegendForOutput(TCanvas& canvas, const TGraphPlot& graph, TPlotLayout& layout,
                          const TDataRange& range, TRenderOptions& options) {
  if (!options.LegendIntoOutput || options.LegendPlacedByUser) return;
  const TTextSize size = LegendBoxSize(canvas, graph, layout);
  if (size.Width == 0) return;
  TLegendSpot spot = ChooseLegendSpot(graph, layout, range, size.Width, size.Height);
  if (spot.Covered != 0) {
    // Beside the plot: the plot (and the soil-layer column right of it) move left.
    const int room = size.Width + layout.Dx / 8;
    if (layout.Plot.Width() - room >= layout.Dx) {
      layout.Plot.Right -= room;
      if (graph.ShowLayers) {
        layout.Column.Left -= room;
        layout.Column.Right -= room;
      }
      const int top = layout.Plot.Top;
      spot.Box = {layout.Target.Right - size.Width - 1, top, layout.Target.Right - 1,
                  top + size.Height};
      spot.Outside = true;
    }
  }
  options.LegendBox = spot.Box;
  options.LegendAtBox = true;
}

}  // namespace corvex
