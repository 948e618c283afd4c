#pragma once
// The ten result graphs of the main window with their design-time settings.

#include <string>
#include <vector>

#include "project/domain_codes.h"
#include "results/graph_plot.h"

namespace corvex {

struct TResultGraphs {
  TResultGraphs();
  TResultGraphs(const TResultGraphs&) = delete;
  TResultGraphs& operator=(const TResultGraphs&) = delete;

  TGraphPlot pltSkin;
  TGraphPlot pltUSkin;
  TGraphPlot pltTip;
  TGraphPlot pltTotal;
  TGraphPlot pltLoad;
  TGraphPlot pltCombine;
  TGraphPlot pltAxial;
  TGraphPlot PltQw;
  TGraphPlot pltTZcurves;
  TGraphPlot PltExtraTZ;

  // A new or opened project starts without the graph titles the user gave the last one.
  void ResetTitles();

  // All ten, in the order above.
  std::vector<TGraphPlot*> All();

  // What the last read took from the plot-data file beyond the drawn points, for the result
  // tables: the methods' names from the project's switches (the legend may be renamed), the
  // depth of each t-z curve, the pile movement of each load-distribution point, whether the
  // read was for a tension analysis, and the unit system as the file states it (the graphs
  // keep it clamped to the systems they know). Cleared when a read begins.
  std::vector<std::string> MethodNames;
  std::vector<TDesignMethod> MethodCodes;  // the method of each curve, in the same order
  std::vector<double> TzDepths;
  std::vector<double> ExtraTzDepths;
  std::vector<std::vector<double>> LoadMovements;
  bool Tension = false;
  int UnitSystem = 1;
};

}  // namespace corvex
