#pragma once
// Where the legend box of a printed or exported graph goes: the spot inside the plot that
// covers the fewest points of the curves, or, when every spot covers some, beside the plot,
// which then gives up the room the box needs. A legend placed so is never cut off, at any
// size or resolution of the output.

#include "results/canvas.h"
#include "results/graph_layout.h"

namespace corvex {

class TGraphPlot;
struct TRenderOptions;

struct TLegendSpot {
  TPixelRect Box;   // where the box goes
  int Covered = 0;  // curve samples under it (with a small margin)
  bool Outside = false;
};

// The samples of the shown curves, every few pixels along each segment, that fall inside
// `box` widened by `margin` pixels.
int CurveSamplesUnder(const TGraphPlot& graph, const TPlotLayout& layout, const TDataRange& range,
                      const TPixelRect& box, int margin);

// The best spot for a box of `width` x `height` pixels inside the plot: the fewest samples
// covered; among equals the corners first (top right, top left, bottom right, bottom left),
// then the edges and the middle.
TLegendSpot ChooseLegendSpot(const TGraphPlot& graph, const TPlotLayout& layout,
                             const TDataRange& range, int width, int height);

// Measures the legend on `canvas`, chooses its spot and sets the options to draw it there;
// when no spot inside the plot is free, narrows the plot (and moves the soil-layer column) so
// that the box stands beside it within the target.
void PlaceLegendForOutput(TCanvas& canvas, const TGraphPlot& graph, TPlotLayout& layout,
                          const TDataRange& range, TRenderOptions& options);

}  // namespace corvex
