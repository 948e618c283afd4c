// The pile-size study window on a copy of the layered example: four pipe sizes, the API
// penetration against a hand interpolation between the printed rows of four separate runs,
// the graph against those runs, the study file, and a cancelled study leaving nothing behind.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <fstream>
#include <sstream>

#include "editors/editor_opener.h"
#include "plots/plot_form.h"
#include "project/message_layer.h"
#include "qt_test_support.h"
#include "shell/analysis_run.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_project_undo.h"
#include "study/study_window.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

struct TPipe {
  const char* label;
  double od;
  double id;
};
const TPipe kPipes[] = {
    {"16 x 0.5", 16, 15}, {"18 x 0.5", 18, 17}, {"20 x 0.5", 20, 19}, {"24 x 0.625", 24, 22.75}};

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The printed rows (penetration, ultimate) of the API block of an engine run on the example
// with another pile section: record 5 of the project file edited by hand, run on its own.
std::vector<std::pair<double, double>> separateApiRun(const QString& folder, const TPipe& pipe) {
  QString text = QString::fromLatin1(
      fileBytes(QString(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d"));
  text.replace("0 0 18 17 29000000 72 2 ",
               QString("0 0 %1 %2 29000000 72 2 ").arg(pipe.od).arg(pipe.id));
  const QString project = folder + "/separate.cx6d";
  QFile::remove(project);
  QFile::remove(folder + "/separate.cpt");
  QFile out(project);
  out.open(QIODevice::WriteOnly);
  out.write(text.toLatin1());
  out.close();
  QFile::copy(QString(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cpt",
              folder + "/separate.cpt");
  TAnalysisRun run(CORVEX_BIN_DIR);
  const TAnalysisResult result = run.Run(project.toStdString());
  std::vector<std::pair<double, double>> rows;
  if (result.EngineStatus != 0) return rows;
  std::ifstream plot(result.Paths.PlotFile);
  int methods = 0, count = 0, units = 0, tz = 0;
  plot >> methods >> count >> units >> tz;
  // Blocks FHWA, USACE, Revised Lambda, API: the fourth is API.
  for (int block = 0; block < 4; ++block) {
    for (int r = 0; r < count; ++r) {
      double v[5];
      for (double& x : v) plot >> x;
      if (block == 3) rows.push_back({v[0], v[3]});
    }
  }
  return rows;
}

}  // namespace

class StudyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void apiPenetrationMatchesSeparateRuns();
  void cancelledStudyLeavesNothingBehind();
  void unitSwitchConvertsTheStudy();
  void missingTemporaryFolderIsReported();
  void projectStaysWhileTheStudyRuns();
  void graphWindowGoesWhenTheProjectIsReplaced_data();
  void graphWindowGoesWhenTheProjectIsReplaced();

 private:
  TStudyWindow* openWindow(TMainForm& form);
  void fill(TStudyWindow& window);

  TTestSettings settings_;  // the recent files go to a folder of the test's own
  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<QTemporaryDir> temporary_;
  QString project_;
};

void StudyWindowTest::init() {
  work_ = std::make_unique<QTemporaryDir>();
  temporary_ = std::make_unique<QTemporaryDir>();
  qputenv("TMPDIR", temporary_->path().toLocal8Bit());
  project_ = work_->filePath("pile.cx6d");
  QFile::copy(QString(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d", project_);
  QFile::copy(QString(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cpt",
              work_->filePath("pile.cpt"));
}

void StudyWindowTest::cleanup() {
  work_.reset();
  temporary_.reset();
}

TStudyWindow* StudyWindowTest::openWindow(TMainForm& form) {
  form.findChild<QAction*>("CompStudy")->trigger();
  for (QMdiSubWindow* sub : form.MdiArea()->subWindowList())
    if (auto* w = qobject_cast<TStudyWindow*>(sub->widget())) return w;
  return nullptr;
}

void StudyWindowTest::fill(TStudyWindow& window) {
  TPileSizeStudy study;
  study.DesignLoad = 150;
  study.FactorOfSafety = 2.5;
  for (const TPipe& p : kPipes) study.Candidates.push_back({p.label, p.od, p.id});
  window.ShowStudy(study);
}

void StudyWindowTest::apiPenetrationMatchesSeparateRuns() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;  // cancels
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  const QByteArray before = fileBytes(project_);

  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  // A new study starts from the project's own section; typing a wall thickness sets the ID.
  QCOMPARE(window->CandidateTable()->item(0, 1)->text(), QString("18"));
  window->CandidateTable()->item(0, 2)->setText("0.75");
  QCOMPARE(window->CandidateTable()->item(0, 3)->text(), QString("16.5"));
  fill(*window);
  window->RunClick();
  QVERIFY2(messages.Entries.empty(),
           messages.Entries.empty() ? "" : messages.Entries[0].Text.c_str());

  const double required = 150 * 2.5;
  int apiRows = 0;
  for (const TPipe& pipe : kPipes) {
    const auto rows = separateApiRun(work_->path(), pipe);
    QVERIFY(!rows.empty());
    // Hand interpolation: the first printed row that reaches 375 kip and the row above it.
    std::optional<double> expected;
    for (std::size_t i = 1; i < rows.size() && !expected; ++i) {
      if (rows[i].second >= required) {
        const auto [p0, q0] = rows[i - 1];
        const auto [p1, q1] = rows[i];
        expected = p0 + (required - q0) / (q1 - q0) * (p1 - p0);
      }
    }
    QVERIFY(expected.has_value());
    for (int r = 0; r < static_cast<int>(window->Rows().size()); ++r) {
      const TStudyRow& row = window->Rows()[r];
      if (row.Label != pipe.label || row.Method != "API RP 2A") continue;
      ++apiRows;
      QVERIFY(row.Penetration.has_value());
      QVERIFY(std::abs(*row.Penetration - *expected) < 1e-9);
      QCOMPARE(window->ResultTable()->item(r, 2)->text(), QString::number(*expected, 'f', 2));
      QCOMPARE(window->ResultTable()->item(r, 3)->text(), QString("150.0"));
    }
    // The graph's curve of this pipe and API holds the separate run's printed rows.
    const std::string name = std::string(pipe.label) + " API RP 2A";
    bool found = false;
    for (int c = 0; c < window->Graph().LineCount(); ++c) {
      const TLine& line = window->Graph().Lines(c);
      if (line.Name != name) continue;
      found = true;
      QCOMPARE(line.Points.size(), rows.size());
      for (std::size_t j = 0; j < rows.size(); ++j) {
        QCOMPARE(line.Points[j].Y, rows[j].first);
        QCOMPARE(line.Points[j].X, rows[j].second);
      }
    }
    QVERIFY(found);
  }
  QCOMPARE(apiRows, 4);
  // 4 pipes x 4 methods, and the design load x FS as a vertical line.
  QCOMPARE(window->Graph().LineCount(), 17);
  for (const TFloatPoint& p : window->Graph().Lines(16).Points) QCOMPARE(p.X, required);
  // The graph opens in the ordinary plot window.
  window->findChild<QPushButton*>("ShowGraph")->click();
  QVERIFY(window->Graph().HasWindow());

  // The user's project is untouched and has no results of the study; the study is kept.
  QCOMPARE(fileBytes(project_), before);
  QVERIFY(!QFile::exists(work_->filePath("pile.cx6p")));
  QVERIFY(QFile::exists(work_->filePath("pile.cx6s")));
  QVERIFY(QDir(temporary_->path()).isEmpty());

  // The CSV export holds the table.
  const QString csv = work_->filePath("table.csv");
  window->AskFileName = [csv](const QString&, const QString&, bool) { return csv; };
  window->ExportCsvClick();
  QVERIFY(fileBytes(csv).startsWith("label,method,required penetration (ft)"));
  QCOMPARE(fileBytes(csv).count('\n'), 17);

  // Reopened, the window shows the saved study.
  form.MdiArea()->closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TStudyWindow* again = openWindow(form);
  QVERIFY(again != nullptr);
  QCOMPARE(again->CandidateTable()->rowCount(), 4);
  QCOMPARE(again->CandidateTable()->item(3, 3)->text(), QString("22.75"));
  QCOMPARE(again->findChild<QLineEdit*>("FactorOfSafety")->text(), QString("2.5"));
}

void StudyWindowTest::cancelledStudyLeavesNothingBehind() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;  // cancels
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  const QStringList filesBefore = QDir(work_->path()).entryList(QDir::Files);

  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  fill(*window);
  // Cancel pressed while the third candidate is about to run.
  auto* progress = window->findChild<QProgressBar*>("Progress");
  connect(progress, &QProgressBar::valueChanged, window, [window](int value) {
    if (value == 2) window->findChild<QPushButton*>("Cancel")->click();
  });
  window->RunClick();
  QVERIFY(!window->Running());
  QVERIFY(!TAnalysisRun::IsRunning());
  QVERIFY(window->Rows().empty());
  QCOMPARE(window->ResultTable()->rowCount(), 0);
  QCOMPARE(window->Graph().LineCount(), 0);
  QCOMPARE(QDir(work_->path()).entryList(QDir::Files), filesBefore);
  QVERIFY(QDir(temporary_->path()).isEmpty());
  QVERIFY(messages.Entries.empty());
}

// Options > S.I. Units with the study window open: the load and the sections follow the
// project into kN and mm, so the next run sees the values the engineer meant.
void StudyWindowTest::unitSwitchConvertsTheStudy() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;  // cancels
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  fill(*window);
  form.findChild<QAction*>("OptSI")->trigger();
  TPileSizeStudy study;
  QString problem;
  QVERIFY2(window->ReadStudy(study, problem), qPrintable(problem));
  QCOMPARE(study.Units, 2);
  QVERIFY(std::abs(study.DesignLoad - 150 * 4.448222) < 1e-3);
  QVERIFY(std::abs(study.Candidates[3].First - 609.6) < 1e-6);    // 24 in
  QVERIFY(std::abs(study.Candidates[3].Second - 577.85) < 1e-6);  // 22.75 in
  QCOMPARE(window->CandidateTable()->horizontalHeaderItem(1)->text(),
           QString("Outside Diameter (mm)"));
  // The design-load field is named after its label, for screen readers too.
  QCOMPARE(window->findChild<QLineEdit*>("DesignLoad")->accessibleName(),
           QString("Design load, compression (kN)"));
  window->RunClick();
  QVERIFY(messages.Entries.empty());
  QCOMPARE(window->ResultTable()->horizontalHeaderItem(2)->text(),
           QString("Required Penetration (m)"));
  QCOMPARE(static_cast<int>(window->Rows().size()), 16);
}

// Between two candidates the event loop runs: File > New, Open, a unit switch, undo, a
// dropped file and closing the main window are all refused then, the editors are disabled,
// Cancel answers, and the study leaves the project and its modified state as they were.
void StudyWindowTest::projectStaysWhileTheStudyRuns() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  form.EditorOpener = OpenInputEditor;
  form.findChild<QAction*>("DataTitle")->trigger();  // an input editor beside the study
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  fill(*window);
  const std::string file = form.Session().FileName();

  QStringList enabledWhileRunning;
  bool cancelEnabled = false;
  bool editorEnabled = true;
  auto* progress = window->findChild<QProgressBar*>("Progress");
  connect(progress, &QProgressBar::valueChanged, window, [&](int value) {
    if (value != 1) return;
    for (const char* name : {"FileNew", "FileOpen", "FileSave", "OptSI", "OptOffshore", "CompRun",
                             "DataSoil", "EditUndo", "WindowClose"}) {
      auto* action = form.findChild<QAction*>(name);
      auto* menu = qobject_cast<QWidget*>(action->parent());
      if (action->isEnabled() && (menu == nullptr || menu->isEnabled()))
        enabledWhileRunning << name;
    }
    QVERIFY(form.findChild<QAction*>("WindowTile")->isEnabled());
    for (QMdiSubWindow* sub : form.MdiArea()->subWindowList())
      if (sub->widget() != window) editorEnabled = editorEnabled && sub->widget()->isEnabled();
    cancelEnabled = window->findChild<QPushButton*>("Cancel")->isEnabled();
    for (const char* name : {"AddRow", "DeleteRow", "ImportCsv", "SaveStudy"})
      if (window->findChild<QPushButton*>(name)->isEnabled()) enabledWhileRunning << name;
    // Called directly, the commands refuse as well.
    dialogs.AnswerWith(project_);
    form.FileNewClick();
    form.FileOpenClick();
    form.OpenDroppedFiles({project_});
    form.findChild<QAction*>("OptSI")->trigger();
    form.Undo().Undo();
    QVERIFY(!form.close());
  });
  window->RunClick();
  QCOMPARE(enabledWhileRunning, QStringList());
  QVERIFY(!editorEnabled);
  QVERIFY(cancelEnabled);
  QCOMPARE(form.Session().FileName(), file);
  QCOMPARE(form.Session().Units(), 1);
  QVERIFY(!form.Session().Modified());
  QCOMPARE(static_cast<int>(window->Rows().size()), 16);
  // Afterwards the commands are back.
  form.RefreshMenus();
  QVERIFY(form.findChild<QAction*>("FileNew")->isEnabled());
  for (QMdiSubWindow* sub : form.MdiArea()->subWindowList()) QVERIFY(sub->widget()->isEnabled());
}

// TMPDIR names a folder that does not exist: the study says so and the program goes on.
void StudyWindowTest::missingTemporaryFolderIsReported() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  fill(*window);
  qputenv("TMPDIR", (temporary_->path() + "/no-such-folder").toLocal8Bit());
  window->RunClick();
  QVERIFY(!window->Running());
  QVERIFY(!TAnalysisRun::IsRunning());
  QVERIFY(window->Rows().empty());
  QCOMPARE(Texts(messages), QStringList{"No temporary folder could be made for the study."});
  QVERIFY(!form.Session().Modified());
}

// The study's graph open (also tiled among the other windows) when the project's units are
// switched, the switch is undone, or another project replaces it: the graph window goes with
// the results it drew and the program goes on.
void StudyWindowTest::graphWindowGoesWhenTheProjectIsReplaced_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("tiled");
  QTest::newRow("units") << "OptSI" << false;
  QTest::newRow("units, tiled") << "OptSI" << true;
  QTest::newRow("undo of a unit switch") << "undo" << true;
  QTest::newRow("new") << "FileNew" << false;
  QTest::newRow("open") << "FileOpen" << true;
}

void StudyWindowTest::graphWindowGoesWhenTheProjectIsReplaced() {
  QFETCH(QString, command);
  QFETCH(bool, tiled);
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  form.show();
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  if (command == "undo") {
    form.findChild<QAction*>("OptSI")->trigger();
    command = "EditUndo";
  }
  fill(*window);
  window->RunClick();
  QVERIFY(!window->Rows().empty());
  window->findChild<QPushButton*>("ShowGraph")->click();
  QVERIFY(window->Graph().HasWindow());
  if (tiled) form.MdiArea()->tileSubWindows();
  QCOMPARE(form.MdiArea()->subWindowList().size(), 2);
  QPointer<TStudyWindow> study(window);

  if (command == "FileOpen") dialogs.AnswerWith(project_);
  form.findChild<QAction*>(command)->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // No window shows the results of before; a study window that stays holds none.
  for (QMdiSubWindow* sub : form.MdiArea()->subWindowList())
    QVERIFY(qobject_cast<TPlotForm*>(sub->widget()) == nullptr);
  if (!study.isNull()) {
    QVERIFY(!study->Graph().HasWindow());
    QVERIFY(study->Rows().empty());
  }
}

QTEST_MAIN(StudyWindowTest)
#include "qt_study_window_test.moc"
