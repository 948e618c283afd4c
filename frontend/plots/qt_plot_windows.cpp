#include "plots/qt_plot_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "plots/plot_form.h"
#include "results/graph_plot.h"

namespace corvex {

void OpenPlotWindowsIn(QMdiArea& area, TGraphPlot& graph,
                       std::function<std::string()> projectFile) {
  QPointer<QMdiArea> target(&area);
  graph.SetWindowFactory([target, projectFile](TGraphPlot& g) -> TPlotWindow* {
    auto* form = new TPlotForm(g);
    form->ProjectFile = projectFile;
    if (target.isNull()) return form;  // the main window is going away: a window of its own
    QMdiSubWindow* sub = target->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    return form;
  });
}

void OpenPlotWindowsIn(QMdiArea& area, const std::vector<TGraphPlot*>& graphs,
                       std::function<std::string()> projectFile) {
  for (TGraphPlot* graph : graphs)
    if (graph != nullptr) OpenPlotWindowsIn(area, *graph, projectFile);
}

}  // namespace corvex
