// How the windows sit and size inside the main window: the legend at the plot's corner, plot
// captions, Cascade and Tile, editors at their content's size, table columns as wide as their
// headings, labels that are not cut, the Yes/No layer deletion, remembered geometry and the
// command shortcuts.
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "editors/cpt_window.h"
#include "editors/editor_opener.h"
#include "editors/section_examples.h"
#include "editors/soil_layers_window.h"
#include "editors/table_form.h"
#include "plots/plot_form.h"
#include "plots/report_window.h"
#include "project/message_layer.h"
#include "project/project_tables.h"
#include "qt_test_support.h"
#include "results/graph_plot.h"
#include "results/legend_placement.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

// Two straight curves, so that the graph has a legend of two items.
TGraphPlot& FillGraph(TMainForm& form, TResultGraph which, const char* caption) {
  TGraphPlot& g = form.Session().Graph(which);
  g.Caption = caption;
  g.XOnTop = true;
  g.SetLineCount(2);
  g.SetPointCount(2);
  g.Points(0, 1) = {100, 40};
  g.Points(1, 1) = {50, 40};
  return g;
}

TPlotForm* PlotOf(TGraphPlot& g) { return dynamic_cast<TPlotForm*>(g.Window()); }

// The legend box lies inside the plot rectangle and over none of the curves' points (the
// curves run from the top-left corner down to 40: the bottom-right corner is not free).
void VerifyLegendAtCorner(TPlotForm* plot) {
  const QRect legend = plot->Legend()->geometry();
  const TPixelRect& p = plot->Layout().Plot;
  QVERIFY(legend.left() >= p.Left && legend.right() <= p.Right);
  QVERIFY(legend.top() >= p.Top && legend.bottom() <= p.Bottom);
  const TPixelRect box{legend.left(), legend.top(), legend.right(), legend.bottom()};
  QCOMPARE(CurveSamplesUnder(plot->Graph(), plot->Layout(), plot->CurrentRange(), box, 0), 0);
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_.Open({QSize(1200, 860), OpenInputEditor});
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }
  void cleanup() { fixture_.Close(); }

  void plotWindowsLegendCaptionCascadeAndTile() {
    TGraphPlot& total = FillGraph(*form_, TResultGraph::Total, "Total Capacity vs Depth");
    TGraphPlot& skin = FillGraph(*form_, TResultGraph::Skin, "Accumulated Skin Friction vs Depth");
    total.ShowPlot();
    TPlotForm* plot = PlotOf(total);
    QVERIFY(plot);
    auto* sub = qobject_cast<QMdiSubWindow*>(plot->parentWidget());
    QVERIFY(sub && sub->isMaximized());
    QCoreApplication::processEvents();
    // The caption names the graph from the start, in the frame and in the Window menu.
    QCOMPARE(sub->windowTitle(), QString("Total Capacity vs Depth"));
    VerifyLegendAtCorner(plot);
    QVERIFY(plot->Layout().Plot.Right > form_->MdiArea()->width() / 2);  // not in the middle
    sub->showNormal();
    QCoreApplication::processEvents();
    VerifyLegendAtCorner(plot);

    skin.ShowPlot();
    QCoreApplication::processEvents();
    // Cascade leaves each graph at a usable size (at least its least size, far more than a
    // title bar); Tile shares the frame between the two.
    form_->findChild<QAction*>("WindowCascade")->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* w : form_->MdiArea()->subWindowList()) {
      QVERIFY2(w->widget()->width() >= w->widget()->minimumSizeHint().width(),
               qPrintable(w->windowTitle()));
      QVERIFY(w->widget()->height() >= w->widget()->minimumSizeHint().height());
      VerifyLegendAtCorner(qobject_cast<TPlotForm*>(w->widget()));
    }
    form_->findChild<QAction*>("WindowTile")->trigger();
    QCoreApplication::processEvents();
    const QSize room = form_->MdiArea()->viewport()->size();
    int area = 0;
    for (QMdiSubWindow* w : form_->MdiArea()->subWindowList()) area += w->width() * w->height();
    QVERIFY(area > room.width() * room.height() * 9 / 10);
  }

  void editorsOpenAtTheirContentSizeBesideAMaximisedGraph() {
    FillGraph(*form_, TResultGraph::Total, "Total Capacity vs Depth").ShowPlot();
    for (TEditorKind kind :
         {TEditorKind::ComputationMethods, TEditorKind::PileMaterial, TEditorKind::NoncircularPile,
          TEditorKind::SoilLayers, TEditorKind::CptData, TEditorKind::ControlOptions}) {
      OpenInputEditor(*form_, kind);
      QMdiSubWindow* sub = form_->MdiArea()->activeSubWindow();
      QVERIFY(sub);
      QCoreApplication::processEvents();
      const QString name = sub->windowTitle();
      QVERIFY2(!sub->isMaximized(), qPrintable(name));
      QWidget* editor = sub->widget();
      QVERIFY2(editor->width() >= editor->minimumSizeHint().width(), qPrintable(name));
      QVERIFY2(editor->height() >= editor->minimumSizeHint().height(), qPrintable(name));
      // Its content's size, as far as the frame has room for it.
      const QSize room = form_->MdiArea()->viewport()->size();
      QVERIFY2(sub->width() >= std::min(sub->sizeHint().width(), room.width()), qPrintable(name));
      QVERIFY2(sub->height() >= std::min(sub->sizeHint().height(), room.height()),
               qPrintable(name));
      QVERIFY2(sub->geometry().right() < std::max(room.width(), sub->width()), qPrintable(name));
    }
  }

  void labelsAndPicturesAreNotCut() {
    OpenInputEditor(*form_, TEditorKind::CptData);
    auto* cpt = qobject_cast<TDlgInputMotion*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(cpt);
    QCoreApplication::processEvents();
    for (QLabel* label : cpt->findChildren<QLabel*>())
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    QVERIFY(cpt->width() >= 458 && cpt->height() >= 422);

    form_->Session().Project().Circular = false;
    OpenInputEditor(*form_, TEditorKind::NoncircularPile);
    QWidget* section = form_->MdiArea()->activeSubWindow()->widget();
    QCoreApplication::processEvents();
    const auto pictures = section->findChildren<TSectionExamples*>();
    QCOMPARE(pictures.size(), 2);  // the square section and the steel beam
    for (TSectionExamples* p : pictures) {
      QVERIFY(p->isVisible());
      QVERIFY(p->width() >= p->sizeHint().width() && p->height() >= p->sizeHint().height());
    }
  }

  void tableColumnsAsWideAsTheirHeadings() {
    OpenTableWindow(*form_, form_->Session().Tables().Sectionaldata);
    auto* w = qobject_cast<TTableForm*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(w);
    QCoreApplication::processEvents();
    QCOMPARE(w->Grid->columnCount(), 2);
    const QFontMetrics metrics(w->Grid->horizontalHeader()->font());
    int columns = 0;
    for (int c = 0; c < w->Grid->columnCount(); ++c) {
      const QString heading = w->Grid->horizontalHeaderItem(c)->text();
      for (const QString& line : heading.split('\n'))
        QVERIFY2(w->Grid->columnWidth(c) >= metrics.horizontalAdvance(line), qPrintable(line));
      columns += w->Grid->columnWidth(c);
    }
    // All columns on view: no horizontal scroll bar.
    QVERIFY(!w->Grid->horizontalScrollBar()->isVisible());
    QVERIFY(w->Grid->viewport()->width() >= columns);
  }

  void refusedEntryKeepsItsCellAfterAClickElsewhere() {
    OpenTableWindow(*form_, form_->Session().Tables().Sectionaldata);
    auto* w = qobject_cast<TTableForm*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(w);
    w->Grid->setCurrentCell(1, 1);
    QTRY_VERIFY(w->Grid->indexWidget(w->Grid->currentIndex()) != nullptr);
    QTest::keyClicks(w->Grid->indexWidget(w->Grid->currentIndex()), "3+");
    const QRect other = w->Grid->visualRect(w->Grid->model()->index(0, 0));
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
    QTRY_COMPARE(messages_.Entries.size(), std::size_t{1});
    QTRY_COMPARE(w->Grid->currentRow(), 1);
    QTRY_COMPARE(w->Grid->currentColumn(), 1);
    QTest::qWait(50);  // nothing queued moves it on afterwards
    QCOMPARE(w->Grid->currentRow(), 1);
    QCOMPARE(w->Grid->currentColumn(), 1);
  }

  void deleteLayerAsksYesOrNo() {
    OpenInputEditor(*form_, TEditorKind::SoilLayers);
    auto* w = qobject_cast<TDlgSoilLayers*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(w);
    w->ButtonAdd->click();
    messages_.Answers = {TMessageAnswer::No};
    w->ButtonDelClick();
    QCOMPARE(messages_.Entries.size(), std::size_t{1});
    QVERIFY(messages_.Entries.back().YesNoOnly);
    QCOMPARE(w->LayerGrid->rowCount(), 2);
  }

  void geometryAndLastFolderAreRemembered() {
    form_->showNormal();
    form_->setGeometry(60, 70, 900, 650);
    dialogs_.LastFolder = fixture_.Work->path();
    form_->WriteSettings();
    TScriptedDialogs otherDialogs;
    TMainForm next(messages_, otherDialogs);
    next.show();
    next.ReadSettings();
    QCOMPARE(next.size(), form_->size());
    QCOMPARE(next.pos(), form_->pos());
    QCOMPARE(otherDialogs.LastFolder, fixture_.Work->path());
  }

  void commandShortcutsAreListedInTheMenus() {
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"CompRun", QKeySequence(Qt::Key_F9)},
        {"FilePrint", QKeySequence(QKeySequence::Print)},
        {"WindowClose", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"HelpContents", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, keys] : shortcuts) {
      auto* action = form_->findChild<QAction*>(name);
      QVERIFY2(action, name);
      QCOMPARE(action->shortcut(), keys);
    }
    // Ctrl+P goes to the active child that can print: a report window opens its preview.
    auto* report = new TReportWindow(messages_);
    int dialogs = 0;
    report->RunDialog = [&dialogs](QDialog&) {
      ++dialogs;
      return int(QDialog::Rejected);
    };
    QMdiSubWindow* reportFrame = form_->MdiArea()->addSubWindow(report);
    reportFrame->setAttribute(Qt::WA_DeleteOnClose);
    reportFrame->show();
    form_->MdiArea()->setActiveSubWindow(reportFrame);
    form_->findChild<QAction*>("FilePrint")->trigger();
    QCOMPARE(dialogs, 1);
    reportFrame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Ctrl+W closes the active window.
    OpenInputEditor(*form_, TEditorKind::Title);
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 1);
    form_->findChild<QAction*>("WindowClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 0);
  }

 private:
  TMainWindowFixture fixture_;
  TMessageRecorder& messages_ = fixture_.Messages;
  TScriptedDialogs& dialogs_ = fixture_.Dialogs;
  TMainForm*& form_ = fixture_.Form;
};

QTEST_MAIN(WindowLayoutTest)
#include "qt_window_layout_test.moc"
