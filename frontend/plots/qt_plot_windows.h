#pragma once
// Plot windows as child windows of the main window: installs, on graphs, the factory that
// opens each graph's plot window inside the main window's MDI area.

#include <functional>
#include <string>
#include <vector>

class QMdiArea;

namespace corvex {

class TGraphPlot;

// `projectFile`, when given, names the project of the graphs (default names of saved pictures).
void OpenPlotWindowsIn(QMdiArea& area, TGraphPlot& graph,
                       std::function<std::string()> projectFile = {});
void OpenPlotWindowsIn(QMdiArea& area, const std::vector<TGraphPlot*>& graphs,
                       std::function<std::string()> projectFile = {});

}  // namespace corvex
