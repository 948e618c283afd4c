// Results shown after the project changed carry a mark: the status bar, the graph windows'
// captions and the report window say "results of the run at HH:MM; the project has changed
// since", Export Results asks first, and an undo back to the state of the run takes the mark
// away. The CPT profile shows input and follows the project at once, also when an import is
// undone.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>

#include "editors/cpt_import_dialog.h"
#include "editors/cpt_window.h"
#include "editors/editor_opener.h"
#include "plots/plot_form.h"
#include "plots/report_window.h"
#include "project/message_layer.h"
#include "project/results_currency.h"
#include "qt_test_support.h"
#include "shell/main_form.h"
#include "shell/qt_project_undo.h"
#include "shell/qt_result_commands.h"

using namespace corvex;
using namespace corvex::testing;

class ResultsOutOfDateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_.Open({QSize(1100, 800), OpenInputEditor}); }
  void cleanup() { fixture_.Close(); }
  void editMarksTheResultsAndUndoClearsTheMark();
  void undoneCptImportLeavesTheProfileWithTheProjectsPoints();
  void helpDescribesTheMark();

 private:
  // Runs the copy of an example; the text of the mark of its results.
  QString runExample(const char* name);
  QString statusText() const { return fixture_.Form->findChild<QLabel*>("ResultsStatus")->text(); }
  TMainWindowFixture fixture_;
};

QString ResultsOutOfDateTest::runExample(const char* name) {
  TMainForm& form = *fixture_.Form;
  const QString path = fixture_.CopyExample(name);
  form.OpenProjectFile(path, true);
  fixture_.Messages.Entries.clear();
  form.CompRunClick();
  if (!form.Session().ResultsLoaded()) return {};
  // The time of the run is the time the plot-data file was written.
  const auto written = std::filesystem::last_write_time(
      QFileInfo(path).absolutePath().toStdString() + "/" + name + ".cx6p");
  const std::time_t when = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(written)));
  return "results of the run at " + QString::fromStdString(ClockTime(when)) +
         "; the project has changed since";
}

void ResultsOutOfDateTest::editMarksTheResultsAndUndoClearsTheMark() {
  TMainForm& form = *fixture_.Form;
  const QString mark = runExample("steel_pipe_layered");
  QVERIFY(!mark.isEmpty());
  QCOMPARE(statusText(), QString());
  form.ShowGraph(TResultGraph::Total);
  TGraphPlot& total = form.Session().Graph(TResultGraph::Total);
  QVERIFY(total.HasWindow());
  auto* plot = dynamic_cast<TPlotForm*>(total.Window());
  QCOMPARE(plot->windowTitle(), QString::fromStdString(total.Caption));
  TReportWindow* report = ShowReportWindow(form);
  QVERIFY(report != nullptr);
  QCOMPARE(report->OutOfDateNote(), QString());

  // An edit: every view of the results says they are of the earlier run.
  form.Session().Project().Title = "Another title";
  form.ProjectCommitted("Title");
  QCOMPARE(statusText(), "Out of date: " + mark);
  QCOMPARE(plot->windowTitle(), QString::fromStdString(total.Caption) + " (" + mark + ")");
  QCOMPARE(report->OutOfDateNote(), mark);
  QVERIFY(report->windowTitle().endsWith("(" + mark + ")"));
  Screenshot(&form, "results_out_of_date.png");

  // Export Results asks before writing; No writes nothing.
  bool folderAsked = false;
  ChooseCsvFolder = [&folderAsked](TMainForm&) {
    folderAsked = true;
    return QString();
  };
  fixture_.Messages.Entries.clear();
  fixture_.Messages.Answers = {TMessageAnswer::No};
  form.findChild<QAction*>("FileExportCsv")->trigger();
  QCOMPARE(Texts(fixture_.Messages),
           QStringList{"The results to export are the " + mark + ".\rExport them anyway?"});
  QVERIFY(!folderAsked);
  ChooseCsvFolder = nullptr;

  // Undo back to the state of the run: the results are current again; redo marks them again.
  form.Undo().Undo();
  QCOMPARE(statusText(), QString());
  QCOMPARE(plot->windowTitle(), QString::fromStdString(total.Caption));
  QCOMPARE(report->OutOfDateNote(), QString());
  form.Undo().Redo();
  QCOMPARE(statusText(), "Out of date: " + mark);
  form.Undo().Undo();

  // A unit switch changes the project too; its undo clears the mark.
  form.findChild<QAction*>("OptSI")->trigger();
  QCOMPARE(statusText(), "Out of date: " + mark);
  form.Undo().Undo();
  QCOMPARE(statusText(), QString());

  // The offshore switch as well.
  form.findChild<QAction*>("OptOffshore")->trigger();
  QCOMPARE(statusText(), "Out of date: " + mark);
}

void ResultsOutOfDateTest::undoneCptImportLeavesTheProfileWithTheProjectsPoints() {
  TMainForm& form = *fixture_.Form;
  const QString mark = runExample("steel_pipe_layered");
  QVERIFY(!mark.isEmpty());
  const std::vector<TCptPoint> before = form.Session().Project().CptPoints;
  QVERIFY(!before.empty());
  OpenInputEditor(form, TEditorKind::CptData);
  auto* window = qobject_cast<TDlgInputMotion*>(form.MdiArea()->activeSubWindow()->widget());
  QVERIFY(window != nullptr);
  window->ExecImportDialog = [](TCptImportDialog&) { return int(QDialog::Accepted); };
  QVERIFY(window->ImportFromFile(QString(CORVEX_SOURCE_DIR) +
                                 "/tests/frontend/project/cpt_files/cpt07_semicolon_mpa.gef"));
  TGraphPlot& qc = window->Graph(TCptConversion::Qc);
  QVERIFY(qc.HasWindow());
  QCOMPARE(qc.Lines(0).Points.size(), std::size_t{4});
  // The import changed the project: the results are marked.
  QCOMPARE(statusText(), "Out of date: " + mark);

  form.Undo().Undo();
  QCOMPARE(form.Session().Project().CptPoints.size(), before.size());
  // The open profile shows the project's points again.
  QVERIFY(qc.HasWindow());
  QCOMPARE(qc.Lines(0).Points.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    QCOMPARE(qc.Lines(0).Points[i].X, before[i].X);
    QCOMPARE(qc.Lines(0).Points[i].Y, before[i].Y);
  }
  QCOMPARE(statusText(), QString());
}

// F1 opens the help, which says what the mark means and how to get rid of it.
void ResultsOutOfDateTest::helpDescribesTheMark() {
  TMainForm& form = *fixture_.Form;
  form.findChild<QAction*>("HelpContents")->trigger();
  QMdiSubWindow* active = form.MdiArea()->activeSubWindow();
  QVERIFY(active != nullptr);
  auto* help = qobject_cast<QTextBrowser*>(active->widget());
  QVERIFY(help != nullptr);
  const QString text = help->toPlainText();
  QVERIFY(text.contains("Results marked \"out of date\""));
  QVERIFY(text.contains("results of the run at 14:02; the project has changed since"));
  QVERIFY(text.contains("Edit > Undo back to the state of the run takes the mark away"));
}

QTEST_MAIN(ResultsOutOfDateTest)
#include "qt_results_out_of_date_test.moc"
