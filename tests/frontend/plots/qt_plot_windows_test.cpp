// Plot windows inside the main window's MDI area: opening maximised, closing, reopening and
// the graph being destroyed with its window open.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include "plots/plot_form.h"
#include "plots/qt_plot_windows.h"
#include "qt/qt_model_lifetime.h"
#include "results/result_graphs.h"

using namespace corvex;

class PlotWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void childWindowsOpenCloseAndReopen() {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    TResultGraphs graphs;
    OpenPlotWindowsIn(area, graphs.All());
    TGraphPlot& g = graphs.pltTotal;
    g.SetLineCount(1);
    g.SetPointCount(2);
    g.Points(0, 1) = {100, 30};

    g.ShowPlot();
    QCOMPARE(area.subWindowList().size(), 1);
    QMdiSubWindow* sub = area.subWindowList().first();
    QVERIFY(sub->isMaximized());
    QCOMPARE(area.activeSubWindow(), sub);
    g.ShowPlot();  // the same window again
    QCOMPARE(area.subWindowList().size(), 1);

    // Minimised, ShowPlot restores it.
    sub->showMinimized();
    g.ShowPlot();
    QVERIFY(!sub->isMinimized());

    sub->close();
    QVERIFY(!g.HasWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(area.subWindowList().size(), 0);
    g.ShowPlot();
    QCOMPARE(area.subWindowList().size(), 1);
  }

  void graphsDestroyedWithWindowsOpen() {
    QMdiArea area;
    area.show();
    {
      TResultGraphs graphs;
      OpenPlotWindowsIn(area, graphs.All());
      graphs.pltSkin.SetLineCount(1);
      graphs.pltSkin.SetPointCount(2);
      graphs.pltSkin.ShowPlot();
      QCOMPARE(area.subWindowList().size(), 1);
    }
    QCOMPARE(area.subWindowList().size(), 0);
  }

  // A window never outlives the graph it draws, wherever it sits: on its own, inside another
  // window, or closed and waiting for the event loop to free it.
  void graphEndingClosesItsWindowsWherever() {
    QDialog dialog;
    QPointer<TPlotForm> own, embedded, closing;
    {
      TGraphPlot graph;
      graph.SetLineCount(1);
      graph.SetPointCount(2);
      graph.Points(0, 1) = {100, 30};
      own = new TPlotForm(graph);
      own->show();
      embedded = new TPlotForm(graph, &dialog);
      embedded->setWindowFlags(Qt::Widget);
      closing = new TPlotForm(graph);
      closing->show();
      closing->close();  // freed later by the event loop
      QVERIFY(!closing.isNull());
    }
    QVERIFY(own.isNull());
    QVERIFY(embedded.isNull());
    QVERIFY(closing.isNull());
    QVERIFY(dialog.findChildren<TPlotForm*>().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Any window tied to a model closes with its frame when the model ends; one that closed
  // before leaves nothing behind to call.
  void windowTiedToAModelClosesWhenTheModelEnds() {
    QMdiArea area;
    area.show();
    auto model = std::make_unique<TLifetimeAnnouncer>();
    auto* shown = new QWidget;
    QPointer<QMdiSubWindow> frame = area.addSubWindow(shown);
    frame->show();
    CloseWhenModelEnds(*shown, *model);
    CloseWhenModelEnds(*shown, *model);  // tied once
    QCOMPARE(model->ListenerCount(), std::size_t(1));
    auto* closedFirst = new QWidget;
    CloseWhenModelEnds(*closedFirst, *model);
    delete closedFirst;
    QCOMPARE(model->ListenerCount(), std::size_t(1));
    model.reset();
    QVERIFY(frame.isNull());
    QCOMPARE(area.subWindowList().size(), 0);
  }
};

QTEST_MAIN(PlotWindowsTest)
#include "qt_plot_windows_test.moc"
