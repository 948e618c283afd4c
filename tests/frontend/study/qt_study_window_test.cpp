// The pile-size study window on a copy of the layered example: four pipe sizes under resistance
// factors, the API penetration against a hand interpolation of φs·skin + φb·end bearing between
// the printed rows of four separate runs, the design chart against those runs, the study file
// with its design basis, the presets with their sources, a refused candidate cell, and a
// cancelled study leaving nothing behind.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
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
#include "shell/qt_calculation_report.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_project_undo.h"
#include "study/design_basis_panel.h"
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

struct TPrintedRow {
  double penetration, skin, endBearing, ultimate;
};

// The printed rows of the API block of an engine run on the example with another pile section:
// record 5 of the project file edited by hand, run on its own.
std::vector<TPrintedRow> separateApiRun(const QString& folder, const TPipe& pipe) {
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
  std::vector<TPrintedRow> rows;
  if (result.EngineStatus != 0) return rows;
  std::ifstream plot(result.Paths.PlotFile);
  int methods = 0, count = 0, units = 0, tz = 0;
  plot >> methods >> count >> units >> tz;
  // Blocks FHWA, USACE, Revised Lambda, API: the fourth is API.
  for (int block = 0; block < 4; ++block) {
    for (int r = 0; r < count; ++r) {
      double v[5];
      for (double& x : v) plot >> x;
      if (block == 3) rows.push_back({v[0], v[1], v[2], v[3]});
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
  void presetsShowTheirSources();
  void impossibleCandidateIsRefusedInItsCell();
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
  study.Basis.FactorOfSafety = 2.5;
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
  // Opening the window writes no study file.
  QVERIFY(!QFile::exists(work_->filePath("pile.cx6s")));
  // A new study starts from the project's own section; typing a wall thickness sets the ID.
  QCOMPARE(window->CandidateTable()->item(0, 1)->text(), QString("18"));
  window->CandidateTable()->item(0, 2)->setText("0.75");
  QCOMPARE(window->CandidateTable()->item(0, 3)->text(), QString("16.5"));
  fill(*window);
  window->findChild<QLineEdit*>("DesignLoad")->setText("100");
  // Resistance factors typed into the basis table, one row per method.
  TDesignBasisPanel* basis = window->BasisPanel();
  basis->KindBox()->setCurrentIndex(static_cast<int>(TBasisKind::ResistanceFactors));
  const double shaft = 0.45, base = 0.5;
  const std::pair<const char*, const char*> factors[] = {
      {"0.35", "0.35"}, {"0.3", "0.3"}, {"0.4", "0.4"}, {"0.45", "0.5"}};
  for (int r = 0; r < 4; ++r) {
    basis->FactorTable()->item(r, 1)->setText(factors[r].first);
    basis->FactorTable()->item(r, 2)->setText(factors[r].second);
  }
  QCOMPARE(basis->FactorTable()->item(3, 4)->text(), QString("entered by the user"));
  window->RunClick();
  QVERIFY2(messages.Entries.empty(),
           messages.Entries.empty() ? "" : messages.Entries[0].Text.c_str());

  const double need = 100;
  int apiRows = 0;
  for (const TPipe& pipe : kPipes) {
    const auto rows = separateApiRun(work_->path(), pipe);
    QVERIFY(!rows.empty());
    // Hand interpolation: below the last printed row whose factored resistance is short of
    // 150 kip, between it and the next row.
    auto factored = [&](const TPrintedRow& row) {
      return shaft * row.skin + base * row.endBearing;
    };
    std::optional<double> expected;
    QVERIFY(factored(rows.back()) >= need);
    for (std::size_t i = rows.size() - 1; i > 0 && !expected; --i) {
      if (factored(rows[i - 1]) < need) {
        const double r0 = factored(rows[i - 1]), r1 = factored(rows[i]);
        expected = rows[i - 1].penetration +
                   (need - r0) / (r1 - r0) * (rows[i].penetration - rows[i - 1].penetration);
      }
    }
    QVERIFY(expected.has_value());
    for (int r = 0; r < static_cast<int>(window->Rows().size()); ++r) {
      const TStudyRow& row = window->Rows()[r];
      if (row.Label != pipe.label || row.Method != "API RP 2A") continue;
      ++apiRows;
      QVERIFY(row.Finding.Required.has_value());
      QVERIFY(std::abs(*row.Finding.Required - *expected) < 1e-9);
      QCOMPARE(window->ResultTable()->item(r, 2)->text(), QString::number(*expected, 'f', 2));
      QCOMPARE(window->ResultTable()->item(r, 8)->text(), QString("100.0"));
    }
    // The chart's curve of this pipe and API holds the factored rows of the separate run.
    const std::string name = std::string(pipe.label) + " API RP 2A";
    bool found = false;
    for (int c = 0; c < window->Graph().LineCount(); ++c) {
      const TLine& line = window->Graph().Lines(c);
      if (line.Name != name) continue;
      found = true;
      QCOMPARE(line.Points.size(), rows.size());
      for (std::size_t j = 0; j < rows.size(); ++j) {
        QCOMPARE(line.Points[j].Y, rows[j].penetration);
        QCOMPARE(line.Points[j].X, factored(rows[j]));
      }
    }
    QVERIFY(found);
  }
  QCOMPARE(apiRows, 4);
  // 4 pipes x 4 methods, the design load as a vertical line, the required penetrations on it.
  QCOMPARE(window->Graph().LineCount(), 18);
  for (const TFloatPoint& p : window->Graph().Lines(16).Points) QCOMPARE(p.X, need);
  for (const TFloatPoint& p : window->Graph().Lines(17).Points) QCOMPARE(p.X, need);
  QCOMPARE(window->Graph().Lines(17).Name, std::string("Required penetration"));
  // The chart opens in the ordinary plot window.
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
  QVERIFY(fileBytes(csv).startsWith(
      "label,method,required penetration (ft),first reached at (ft),falls short between (ft)"));
  QCOMPARE(fileBytes(csv).count('\n'), 17);

  // The calculation report of the main window carries the study's chart and table, the same
  // rows as the window, and nothing of it once the window is gone.
  // Its summary gives the settlement at the study's design load.
  QCOMPARE(form.CalculationReport().DesignLoad(), std::optional<double>(100.0));
  const auto sections = form.CalculationReport().ExtraSections();
  QCOMPARE(sections.size(), std::size_t{1});
  QCOMPARE(sections[0].Title, std::string("Design study"));
  QCOMPARE(sections[0].Graph, &window->Graph());
  QVERIFY(sections[0].Table.has_value());
  QCOMPARE(sections[0].Table->Rows.size(), window->Rows().size());
  QCOMPARE(sections[0].Table->Columns.size(), sections[0].Table->Rows[0].size());
  for (int r = 0; r < static_cast<int>(window->Rows().size()); ++r)
    QCOMPARE(QString::fromStdString(sections[0].Table->Rows[r][2]),
             window->ResultTable()->item(r, 2)->text());

  // Reopened, the window shows the saved study.
  form.MdiArea()->closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!form.CalculationReport().ExtraSections);
  QVERIFY(!form.CalculationReport().DesignLoad);
  TStudyWindow* again = openWindow(form);
  QVERIFY(again != nullptr);
  QCOMPARE(again->CandidateTable()->rowCount(), 4);
  QCOMPARE(again->CandidateTable()->item(3, 3)->text(), QString("22.75"));
  QCOMPARE(again->findChild<QLineEdit*>("FactorOfSafety")->text(), QString("2.5"));
  QCOMPARE(again->BasisPanel()->KindBox()->currentIndex(),
           static_cast<int>(TBasisKind::ResistanceFactors));
  QCOMPARE(again->BasisPanel()->FactorTable()->item(3, 2)->text(), QString("0.5"));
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
           QString("Required penetration (m)"));
  QCOMPARE(static_cast<int>(window->Rows().size()), 16);
}

// Each preset fills the basis and names its source and edition in the window; the values stay
// editable, and an edited value is the user's.
void StudyWindowTest::presetsShowTheirSources() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  TDesignBasisPanel* basis = window->BasisPanel();
  QCOMPARE(basis->KindBox()->currentIndex(), static_cast<int>(TBasisKind::FactorOfSafety));

  QVERIFY(basis->ApplyPreset("ec7-r4"));
  QCOMPARE(basis->KindBox()->currentIndex(), static_cast<int>(TBasisKind::PartialFactors));
  QCOMPARE(window->findChild<QLineEdit*>("GammaST")->text(), QString("1.6"));
  QVERIFY(basis->SourceLabel()->text().contains("EN 1997-1:2004"));
  QVERIFY(basis->SourceLabel()->text().contains("set R4"));
  QVERIFY(basis->SourceLabel()->text().contains("code edition"));
  window->findChild<QLineEdit*>("ModelFactor")->setText("1.4");
  TPileSizeStudy study;
  QString problem;
  window->findChild<QLineEdit*>("DesignLoad")->setText("100");
  QVERIFY2(window->ReadStudy(study, problem), qPrintable(problem));
  QCOMPARE(study.Basis.Partial.Model, 1.4);
  QCOMPARE(study.Basis.Partial.Base, 1.3);
  // A typed γb is no longer the preset's.
  auto* gammaB = window->findChild<QLineEdit*>("GammaB");
  gammaB->setText("1.2");
  emit gammaB->textEdited("1.2");
  QVERIFY(!basis->SourceLabel()->text().contains("set R4"));
  QVERIFY(basis->SourceLabel()->text().contains("entered by the user"));

  // The resistance-factor preset names the table row of each method, or that it has none.
  QVERIFY(basis->ApplyPreset("aashto-lrfd-2020"));
  QCOMPARE(basis->KindBox()->currentIndex(), static_cast<int>(TBasisKind::ResistanceFactors));
  QVERIFY(basis->SourceLabel()->text().contains("Table 10.5.5.2.3-1"));
  QVERIFY(basis->FactorTable()->item(2, 4)->text().contains("lambda"));
  QCOMPARE(basis->FactorTable()->item(2, 1)->text(), QString("0.4"));
  QCOMPARE(basis->FactorTable()->item(2, 3)->text(), QString("0.3"));
  QVERIFY(basis->FactorTable()->item(3, 1)->text().isEmpty());
  QVERIFY(basis->FactorTable()->item(3, 4)->text().contains("no row"));
  // A typed factor that cannot be used is marked in its cell with the reason (shown under the
  // table too) and refused until it is put right: a factor above 1, a decimal comma.
  const struct {
    const char* typed;
    const char* reason;
  } wrongFactors[] = {{"1.4", "above 0 and at most 1"}, {"0,3", "use a decimal point"}};
  for (const auto& wrong : wrongFactors) {
    basis->FactorTable()->item(2, 1)->setText(wrong.typed);
    QVERIFY(basis->FactorTable()->item(2, 1)->toolTip().contains(wrong.reason));
    QVERIFY(basis->SourceLabel()->text().startsWith("Refused: Revised Lambda, Shaft"));
    QVERIFY(!window->ReadStudy(study, problem));
    QVERIFY2(problem.contains("Revised Lambda") && problem.contains(wrong.reason),
             qPrintable(problem));
  }
  basis->FactorTable()->item(2, 1)->setText("0.4");
  QVERIFY(basis->FactorTable()->item(2, 1)->toolTip().isEmpty());
  QVERIFY(!basis->SourceLabel()->text().contains("Refused"));
  QVERIFY2(window->ReadStudy(study, problem), qPrintable(problem));
  QVERIFY(messages.Entries.empty());
}

// An impossible candidate is refused in its cell with the reason, as the other grids refuse
// an entry; the study is not run with it.
void StudyWindowTest::impossibleCandidateIsRefusedInItsCell() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.StudyOpener = OpenStudyWindow;
  form.OpenProjectFile(project_, true);
  TStudyWindow* window = openWindow(form);
  QVERIFY(window != nullptr);
  QTableWidget* grid = window->CandidateTable();
  const struct {
    int column;
    const char* text;
    const char* reason;
  } cases[] = {{3, "18", "inside diameter must be less than the outside diameter"},
               {3, "19.5", "inside diameter must be less than the outside diameter"},
               {2, "-0.5", "must not be negative"},
               {2, "9.5", "inside diameter must not be negative"},
               {1, "abc", "is not a number"}};
  for (const auto& c : cases) {
    messages.Entries.clear();
    grid->item(0, c.column)->setText(c.text);
    QVERIFY2(!messages.Entries.empty(), c.text);
    QVERIFY2(QString::fromStdString(messages.Entries[0].Text).contains(c.reason),
             messages.Entries[0].Text.c_str());
    QVERIFY(grid->item(0, c.column)->toolTip().contains(c.reason));
    QCoreApplication::processEvents();
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->currentColumn(), c.column);
    TPileSizeStudy study;
    QString problem;
    window->findChild<QLineEdit*>("DesignLoad")->setText("100");
    QVERIFY(!window->ReadStudy(study, problem));
    // Put right again.
    grid->item(0, 1)->setText("18");
    grid->item(0, 3)->setText("17");
  }
  // A sound entry clears the mark; numbers show with ten significant digits at most.
  messages.Entries.clear();
  grid->item(0, 2)->setText("0.3333333333333333");
  QVERIFY(messages.Entries.empty());
  QVERIFY(grid->item(0, 2)->toolTip().isEmpty());
  QCOMPARE(grid->item(0, 3)->text(), QString("17.33333333"));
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
