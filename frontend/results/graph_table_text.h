#pragma once
// The curves of a graph as tab-separated text, which pastes into a spreadsheet as columns: two
// columns per curve listed in the legend and shown (X then Y), headed by the curve's name and
// the axis title with its unit; a curve with fewer points leaves its cells empty below.

#include <string>

namespace corvex {

class TGraphPlot;

std::string CurvesAsTabText(const TGraphPlot& graph);

}  // namespace corvex
