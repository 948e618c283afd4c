/*
 * Draws one graph on an abstract canvas in a fixed order. First a white background, then the axis
 * captions and title, then ticks with dotted grid lines and labels. The clipped curves and their
 * markers follow, then the optional legend box and the optional soil-layer column, and the plot
 * frame last, on top. Every step reads one shared Frame and leaves the pen black at the curve
 * width, so the next step starts from known settings. The tick spacing found is returned to the
 * caller.
 */
#include "results/graph_render.h"

#include <algorithm>
#include <cmath>

#include "results/general_number.h"
#include "results/graph_markers.h"
#include "results/graph_plot.h"
#include "results/soil_patterns.h"

namespace corvex {

namespace {

// Units go through UnitLabel so the axis shows names for the graph's unit system; an empty unit
// code shows the caption alone.
std::string AxisTitle(const std::string& caption, const std::string& units, int unitSystem) {
  if (units.empty()) return caption;
  return caption + " (" + UnitLabel(units, unitSystem) + ")";
}

// Everything a drawing step needs.
struct Frame {
  TCanvas& canvas;
  const TGraphPlot& graph;
  const TPlotLayout& layout;
  const TDataRange& range;
  const TRenderOptions& options;
  int curvePen;
};

void DrawCaptions(const Frame& f) {
  const TGraphPlot& g = f.graph;
  const TPixelRect& t = f.layout.Target;
  const int h = f.layout.H;
  const bool titleTop = !g.Title.empty() && g.TitleAtTop;
  const bool titleBottom = !g.Title.empty() && !g.TitleAtTop;

  f.canvas.SetFont({g.SizeFont, 700, 0});
  const std::string xTitle = AxisTitle(g.XCaption, g.XUnits, g.Units());
  TTextSize size = f.canvas.TextExtent(xTitle);
  // With X on top its caption sits at the top edge, below a top title. Otherwise it sits at the
  // bottom, above a bottom title. The h + h/8 step matches the room LayoutForWindow reserves for
  // the title.
  int y = g.XOnTop ? t.Top + (titleTop ? h + h / 8 : 0)
                   : t.Bottom - size.Height - (titleBottom ? h + h / 8 : 0);
  f.canvas.TextOut((t.Left + t.Right - size.Width) / 2, y, xTitle, kBlack, false);

  if (!g.Title.empty()) {
    size = f.canvas.TextExtent(g.Title);
    y = g.TitleAtTop ? t.Top : t.Bottom - size.Height;
    f.canvas.TextOut((t.Left + t.Right - size.Width) / 2, y, g.Title, kBlack, false);
  }

  f.canvas.SetFont({g.SizeFont, 700, 90});
  const std::string yTitle = AxisTitle(g.YCaption, g.YUnits, g.Units());
  size = f.canvas.TextExtent(yTitle);
  // The Y caption is drawn rotated, so its width runs vertically; starting half a width below the
  // centre centres it on the target's height.
  f.canvas.TextOut(t.Left, (t.Top + t.Bottom + size.Width) / 2, yTitle, kBlack, false);
}

TRenderResult DrawTicks(const Frame& f) {
  const TGraphPlot& g = f.graph;
  const TPixelRect& p = f.layout.Plot;
  const int dx = f.layout.Dx, dy = f.layout.Dy;
  TRenderResult ticks;
  ticks.XTicks = TickSpacing(f.range.XMin, f.range.XMax, p.Right - p.Left, f.layout.H);
  ticks.YTicks = TickSpacing(f.range.YMin, f.range.YMax, p.Bottom - p.Top, f.layout.H);
  // Too little room on either axis: neither axis gets ticks, grid lines or labels.
  if (ticks.XTicks.Step == 0 || ticks.YTicks.Step == 0) {
    ticks.XTicks.Present = ticks.YTicks.Present = false;
    return ticks;
  }

  if (ticks.XTicks.Present) {
    const TAxisTicks& t = ticks.XTicks;
    for (int i = t.First; i <= t.Last; ++i) {
      // Tick i sits at value i * Step. Every fifth is a major tick with a grid line and a label of
      // at most four significant digits; with Step 2 the labels fall at 0, 10, 20. The others are
      // short marks a sixteenth of an inch long.
      const double value = i * t.Step;
      const int x = MapX(f.layout, f.range, value);
      // Ticks that the mapping puts outside the data rectangle are skipped.
      if (x < p.Left || x > p.Right) continue;
      if (i % 5 == 0) {
        f.canvas.SetPen(kBlack, 1, TPenStyle::Dot);
        f.canvas.Line(x, p.Top, x, p.Bottom);
        f.canvas.SetFont({g.SizeFont, 400, 0});
        const std::string label = FormatGraphNumber(value, 4);
        const TTextSize size = f.canvas.TextExtent(label);
        const int y = g.XOnTop ? p.Top - dy / 32 - size.Height : p.Bottom + dy / 16;
        f.canvas.TextOut(x - size.Width / 2, y, label, kBlack, false);
      }
      f.canvas.SetPen(kBlack, 1, TPenStyle::Solid);
      if (g.XOnTop)
        f.canvas.Line(x, p.Top, x, p.Top + dy / 16);
      else
        f.canvas.Line(x, p.Bottom, x, p.Bottom - dy / 16);
    }
  }

  if (ticks.YTicks.Present) {
    const TAxisTicks& t = ticks.YTicks;
    for (int i = t.First; i <= t.Last; ++i) {
      const double value = i * t.Step;
      const int y = MapY(f.layout, f.range, value, g.XOnTop);
      if (y < p.Top || y > p.Bottom) continue;
      if (i % 5 == 0) {
        f.canvas.SetPen(kBlack, 1, TPenStyle::Dot);
        f.canvas.Line(p.Left, y, p.Right, y);
        f.canvas.SetFont({g.SizeFont, 400, 90});
        const std::string label = FormatGraphNumber(value, 4);
        const TTextSize size = f.canvas.TextExtent(label);
        // Rotated labels sit left of the axis: their height is the horizontal extent, and half
        // their width centres them on the tick.
        f.canvas.TextOut(p.Left - size.Height - dx / 32, y + size.Width / 2, label, kBlack, false);
      }
      f.canvas.SetPen(kBlack, 1, TPenStyle::Solid);
      f.canvas.Line(p.Left, y, p.Left + dx / 16, y);
    }
  }
  f.canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
  return ticks;
}

// The clip reaches one pixel past the right and bottom edges, where MapX and MapY put the range
// maxima.
TPixelRect ClipOf(const TPixelRect& r) { return {r.Left, r.Top, r.Right + 1, r.Bottom + 1}; }

void DrawCurves(const Frame& f) {
  const TGraphPlot& g = f.graph;
  // All curves share the first curve's point count, so fewer than two points there means no curve
  // can be drawn.
  if (g.LineCount() == 0 || g.Lines(0).Points.size() <= 1) return;
  f.canvas.SetClip(ClipOf(f.layout.Plot));
  int color = 0;
  for (int i = 0; i < g.LineCount(); ++i) {
    const TLine& curve = g.Lines(i);
    if (!curve.Active) continue;
    if (curve.Shown) {
      // A set Slot fixes a design method's colour across graphs. Otherwise the counter picks the
      // colour; it counts active curves, shown or hidden, and skips inactive ones.
      const TColor c = CurveColor(curve.Slot >= 0 ? curve.Slot : color);
      f.canvas.SetPen(c, f.curvePen, TPenStyle::Solid);
      f.canvas.SetBrush(c, TFillStyle::Solid);
      std::vector<TPixelPoint> path;
      path.reserve(curve.Points.size());
      for (const TFloatPoint& pt : curve.Points)
        path.push_back({MapX(f.layout, f.range, pt.X), MapY(f.layout, f.range, pt.Y, g.XOnTop)});
      f.canvas.Polyline(path);
      if (g.Markers > 0) {
        for (std::size_t j = 0; j < path.size(); ++j) {
          // A marker goes on every Markers-th point from the first: Markers 3 marks points 0, 3, 6
          // and so on.
          if (j % static_cast<std::size_t>(g.Markers) != 0) continue;
          f.canvas.Polyline(MarkerOutline(MarkerShape(curve.Slot >= 0 ? curve.Slot : i), path[j].X,
                                          path[j].Y, f.layout.Dx, f.layout.Dy));
        }
      }
    }
    ++color;  // hidden curves keep their colour slot, so the others keep their colours
  }
  f.canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
  f.canvas.SetBrush(kWhite, TFillStyle::Solid);
  f.canvas.ClearClip();
}

struct LegendEntry {
  int position;
  std::string name;
};

// The shown curves in legend order; hidden curves keep their position (their colour slot).
std::vector<LegendEntry> LegendEntries(const TGraphPlot& g) {
  std::vector<LegendEntry> entries;
  int position = 0;
  for (int i = 0; i < g.LineCount(); ++i) {
    const TLine& curve = g.Lines(i);
    if (!curve.Active) continue;
    if (curve.Shown)
      entries.push_back({curve.Slot >= 0 ? curve.Slot : position, g.DisplayName(curve)});
    ++position;
  }
  return entries;
}

// Widest name and tallest text of the entries in the legend's font.
TTextSize LegendTextSize(TCanvas& canvas, const TGraphPlot& g,
                         const std::vector<LegendEntry>& entries) {
  canvas.SetFont({g.SizeFont, 400, 0});
  TTextSize text;
  for (const LegendEntry& e : entries) {
    const TTextSize size = canvas.TextExtent(e.name);
    text.Width = std::max(text.Width, size.Width);
    text.Height = std::max(text.Height, size.Height);
  }
  return text;
}

TTextSize BoxSize(const TTextSize& text, int count, int dx, int dy) {
  // Width is the widest name plus 3/16 inch for marker and gaps. Height is one line plus 1/32 inch
  // per entry, plus 1/32 inch at the top. Example at 96 dpi, names 80 x 14, three entries: 98 x
  // 54.
  return {text.Width + 3 * dx / 16, count * (text.Height + dy / 32) + dy / 32};
}

void DrawLegendBox(const Frame& f) {
  const TGraphPlot& g = f.graph;
  const TPixelRect& p = f.layout.Plot;
  const int dx = f.layout.Dx, dy = f.layout.Dy;
  const std::vector<LegendEntry> entries = LegendEntries(g);
  if (entries.empty()) return;
  const TTextSize text = LegendTextSize(f.canvas, g, entries);
  const int textHeight = text.Height;
  const int count = static_cast<int>(entries.size());
  const TTextSize box = BoxSize(text, count, dx, dy);
  // The legend's corner is either the caller's box or fractions of the plot rectangle. A left
  // fraction of 0.5 on a 400 px plot starts it 200 px right of Plot.Left.
  const int left =
      f.options.LegendAtBox
          ? f.options.LegendBox.Left
          : p.Left + static_cast<int>((p.Right - p.Left) * f.options.LegendLeftFraction);
  const int top = f.options.LegendAtBox
                      ? f.options.LegendBox.Top
                      : p.Top + static_cast<int>((p.Bottom - p.Top) * f.options.LegendTopFraction);
  f.canvas.SetPen(kBlack, 1, TPenStyle::Solid);
  f.canvas.SetBrush(kWhite, TFillStyle::Solid);
  f.canvas.Rectangle({left, top, left + box.Width, top + box.Height});
  int entryTop = top + dy / 32;
  for (const LegendEntry& e : entries) {
    f.canvas.SetPen(kBlack, 1, TPenStyle::Solid);
    f.canvas.Polyline(
        MarkerOutline(MarkerShape(e.position), left + dx / 16, entryTop + textHeight / 2, dx, dy));
    // The marker is centred 1/16 inch in and the text starts at 1/8 inch, both inside the 3/16
    // inch BoxSize adds.
    f.canvas.TextOut(left + dx / 8, entryTop, e.name, CurveColor(e.position), false);
    entryTop += textHeight + dy / 32;
  }
  f.canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
}

void SetLayerFill(const Frame& f, double code) {
  // Printed output with the legend asks for print-size patterns unless screen patterns are
  // requested.
  const bool printSize = f.options.LegendIntoOutput && !f.options.ScreenPatterns;
  // Only whole codes below 1000 in magnitude are used as they are; any other value is treated as
  // code 0.
  const int c = code == std::floor(code) && std::fabs(code) < 1000 ? static_cast<int>(code) : 0;
  // A pattern from SoilPattern wins. Otherwise codes 2 to 6 get the canvas's standard hatches, and
  // every other code gets no fill.
  if (const TPattern* pattern = SoilPattern(c, printSize)) {
    f.canvas.SetPatternBrush(kBlack, *pattern);
    return;
  }
  TFillStyle style = TFillStyle::None;
  switch (c) {
    case 2:
      style = TFillStyle::ForwardDiagonal;
      break;
    case 3:
      style = TFillStyle::Cross;
      break;
    case 4:
      style = TFillStyle::DiagonalCross;
      break;
    case 5:
      style = TFillStyle::Horizontal;
      break;
    case 6:
      style = TFillStyle::Vertical;
      break;
    default:
      break;
  }
  f.canvas.SetBrush(kBlack, style);
}

// Splits a text at blanks into lines no wider than `width` (a single word may stay wider).
std::vector<std::string> WrapWords(TCanvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The <= lets the text after the last blank be read; empty words from repeated blanks are
  // skipped.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? word : line + " " + word;
    // A line's first word is always taken, so a word wider than the limit stands alone on its
    // line.
    if (line.empty() || canvas.TextExtent(joined).Width <= width)
      line = joined;
    else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A layer's name centred in its band of the soil column: on one line when it fits, else
// wrapped at blanks, and the font made smaller (down to 6/10 of the base) until the widest
// line fits the column with a small margin on each side.
void DrawLayerLabel(const Frame& f, const std::string& name, int left, int right, int top,
                    int bottom) {
  const int width = std::max(1, right - left - 4);
  std::vector<std::string> lines;
  int factor = 10;
  // Fonts are tried from 10 down to 6 tenths. If even 6 leaves a line too wide, the loop ends with
  // factor 5 while font 6 and its lines stay in use; the next line lifts factor back to 6.
  for (; factor >= 6; --factor) {
    f.canvas.SetFont({factor, 400, 0});
    lines = f.canvas.TextExtent(name).Width <= width ? std::vector<std::string>{name}
                                                     : WrapWords(f.canvas, name, width);
    int widest = 0;
    for (const std::string& line : lines)
      widest = std::max(widest, f.canvas.TextExtent(line).Width);
    if (widest <= width) break;
  }
  factor = std::max(factor, 6);
  // Line height is measured on the whole name in the font chosen.
  const int lineHeight = f.canvas.TextExtent(name).Height;
  // The block of lines is centred in the band; in a band too short for it the lines spill evenly
  // above and below, cut by the column clip.
  int lineTop = (top + bottom - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const std::string& line : lines) {
    const TTextSize size = f.canvas.TextExtent(line);
    f.canvas.TextOut((left + right - size.Width) / 2, lineTop, line, kBlack, true);
    lineTop += lineHeight;
  }
}

void DrawLayerColumn(const Frame& f) {
  const TGraphPlot& g = f.graph;
  if (g.LayerCount() == 0 || g.Layers(0).Points.empty()) return;
  const TPixelRect& col = f.layout.Column;
  const TPixelRect& p = f.layout.Plot;
  f.canvas.SetClip(ClipOf(col));
  // Each layer's first point holds its bottom in Y and its soil code in X. Its band runs from the
  // previous layer's bottom, or the column top for the first layer, down to that Y.
  int upper = col.Top;
  for (int i = 0; i < g.LayerCount(); ++i) {
    const TLine& layer = g.Layers(i);
    if (layer.Points.empty()) continue;
    const TFloatPoint& pt = layer.Points.front();
    const int y = MapY(f.layout, f.range, pt.Y, g.XOnTop);
    f.canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
    SetLayerFill(f, pt.X);
    const bool last = i == g.LayerCount() - 1;
    // Bands reach one pixel into the next so their borders meet. The last band stops at its own
    // bottom, and no band goes below the plot bottom.
    f.canvas.Rectangle({col.Left, upper, col.Right - 1, std::min(p.Bottom, last ? y : y + 1)});
    // The name sits in the middle of the part of the layer that is on view.
    DrawLayerLabel(f, g.DisplayName(layer), col.Left, col.Right, std::max(upper, col.Top),
                   std::min(y, p.Bottom));
    upper = y;
  }
  f.canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
  f.canvas.SetBrush(kWhite, TFillStyle::Solid);
  f.canvas.ClearClip();
}

void DrawFrame(const Frame& f) {
  const TPixelRect& p = f.layout.Plot;
  f.canvas.SetPen(kBlack, 1, TPenStyle::Solid);
  // The frame is drawn last so its border lies over curve ends, the legend and the layer column.
  f.canvas.Polyline({{p.Left, p.Top},
                     {p.Right, p.Top},
                     {p.Right, p.Bottom},
                     {p.Left, p.Bottom},
                     {p.Left, p.Top}});
}

}  // namespace

TTextSize LegendBoxSize(TCanvas& canvas, const TGraphPlot& graph, const TPlotLayout& layout) {
  const std::vector<LegendEntry> entries = LegendEntries(graph);
  // With no shown curves the size is zero, matching DrawLegendBox, which then draws nothing.
  if (entries.empty()) return {};
  return BoxSize(LegendTextSize(canvas, graph, entries), static_cast<int>(entries.size()),
                 layout.Dx, layout.Dy);
}

// The pen width grows with resolution. At 96 dpi RoundEven(0.32) = 0 gives 1 x WidthLine; at 600
// dpi RoundEven(2) = 2 gives 3 x WidthLine.
int CurvePenWidth(int dx, int widthLine) { return (RoundEven(dx / 300.0) + 1) * widthLine; }

TRenderResult DrawGraph(TCanvas& canvas, const TGraphPlot& graph, const TPlotLayout& layout,
                        const TDataRange& range, const TRenderOptions& options) {
  const Frame f{canvas, graph, layout, range, options, CurvePenWidth(layout.Dx, graph.WidthLine)};
  const TPixelRect& t = layout.Target;
  canvas.FillRect(t, kWhite);
  canvas.SetPen(kBlack, f.curvePen, TPenStyle::Solid);
  canvas.SetBrush(kWhite, TFillStyle::Solid);
  TRenderResult result;
  // Less than an inch either way: nothing but white.
  if (t.Width() < layout.Dx || t.Height() < layout.Dy) return result;
  // A degenerate range cannot be mapped; show the empty target rather than garbage.
  if (!(range.XMax != range.XMin) || !(range.YMax != range.YMin)) return result;

  DrawCaptions(f);
  result = DrawTicks(f);
  DrawCurves(f);
  // The legend comes after the curves so its white box covers them.
  if (options.LegendIntoOutput) DrawLegendBox(f);
  if (graph.ShowLayers) DrawLayerColumn(f);
  DrawFrame(f);
  return result;
}

}  // namespace corvex
