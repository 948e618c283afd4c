// The study's design chart: design resistance against penetration, one curve per candidate and
// method, the design load as a vertical line and the required penetrations marked on it, drawn
// by the program's own graph component (so it prints and exports like the other graphs, and a
// report can fill one of its own).
#pragma once

#include "results/graph_plot.h"
#include "study/design_basis.h"
#include "study/study_results.h"

namespace corvex {

inline constexpr const char* kStudyGraphCaption = "Pile Size Study: Design Chart";

// Sets the graph's captions and units and replaces its curves by the study's: one curve per
// candidate and method with a design resistance, then the vertical line at the design load
// over the depth of the curves, then (when any is reached) the required penetrations as points
// on that line.
void FillStudyGraph(TGraphPlot& graph, const TStudyResults& results, const TDesignBasis& basis,
                    double designLoad);

}  // namespace corvex
