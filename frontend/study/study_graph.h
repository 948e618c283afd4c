// The study's graph: ultimate capacity against penetration, one curve per candidate and
// method, and the design load times the factor of safety as a vertical line, drawn by the
// program's own graph component.
#pragma once

#include "results/graph_plot.h"
#include "study/study_results.h"

namespace corvex {

inline constexpr const char* kStudyGraphCaption = "Pile Size Study";

// Sets the graph's captions and units and replaces its curves by the study's; the last curve
// is the vertical line at designLoad × factorOfSafety over the depth of the curves.
void FillStudyGraph(TGraphPlot& graph, const TStudyResults& results, double designLoad,
                    double factorOfSafety);

}  // namespace corvex
