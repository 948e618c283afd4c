// The main window: the analysis run with its messages, the file commands, recent files and
// start-up, with the message boxes recorded and the file dialogs scripted.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <clocale>
#include <deque>

#include <QListWidget>
#include <QPushButton>

#include "project/message_layer.h"
#include "project/project_tables.h"
#include "qt/committing_child.h"
#include "qt/qt_message_layer.h"
#include "qt_test_support.h"
#include "shell/analysis_run.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"

using namespace corvex;
using namespace corvex::testing;

// Test fixture that drives TMainForm through its public commands. A TMessageRecorder stands in for
// the message boxes: it keeps every message and answers from the scripted Answers and ListAnswers.
// TScriptedDialogs answers the file dialogs. Nearly every test builds its own form, so the tests
// share only the stored settings and the process-wide current folder, which several tests change
// with QDir::setCurrent.
class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before every test function. Each test therefore starts with a fresh
  // temporary folder and cleared settings, and replacing work_ removes the previous test's folder.
  void init();
  void cancelledSaveAsOfANewProjectWritesNothingAndRunsNothing();
  void tooLargeTaperAngleStopsTheRunWithTheLargestAngle();
  void checkErrorsStopTheRunAndADoubleClickOpensTheEditor();
  void newProjectAsItComesSaysWhatIsMissing();
  void warningsNeedRunAnywayAndAStoppedRunQuotesTheReport();
  void failedRunQuotesTheReportsLastLine();
  void listBoxChoices();
  void missingEngineLibraryIsReported();
  // Qt Test calls the companion _data slot first and then runs the test once for each row it adds.
  void runOfEachExampleLoadsResultsAndWritesTheWaveFile_data();
  void runOfEachExampleLoadsResultsAndWritesTheWaveFile();
  void tensionResultsDisableTipAndQwGraphs();
  void recentFilesKeepOneEntryPerPathNewestFirstAtMostTen();
  void startUpAppendsTheProjectExtension();
  void startUpReadsALegacyProjectInItsLayout();
  void askToSaveCancelKeepsTheProject();
  void captionFollowsTheProject();
  void graphsOpenAsChildWindowsAfterARun();
  void startUpLoadsTheResultsBesideTheProject();
  void openingAMenuCommitsTheActiveChildFirst();
  void droppedFileOpensAndBecomesTheCurrentFolder();
  void viewerThatCannotStartIsReported();

 private:
  // Copies the named example project into this test's temporary folder and returns the copy's
  // path, so runs write their report and plot files there and never beside the sources.
  QString CopyExample(const QString& name);
  TTestSettings settings_;
  // Held through a pointer so that init can swap in a new folder for each test; a plain member
  // would give the whole test run one shared folder.
  std::unique_ptr<QTemporaryDir> work_;
};

void MainFormTest::init() {
  work_ = std::make_unique<QTemporaryDir>();
  TTestSettings::Clear();
}

QString MainFormTest::CopyExample(const QString& name) {
  return testing::CopyExample(*work_, name);
}

void MainFormTest::cancelledSaveAsOfANewProjectWritesNothingAndRunsNothing() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;  // cancels
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  // A project that passes the check, never saved under a name of its own.
  form.OpenProjectFile(QString(CORVEX_SOURCE_DIR) + "/examples/steel_pipe_layered.cx6d", true);
  // Renaming the opened project to the default new-project name makes it look never saved, so Run
  // Analysis must ask for a name first.
  form.Session().SetFileName("NewCorvex.cx6d");
  // The current folder is the empty work folder, so any file a relative save or a run produced
  // would break the empty-folder check below.
  QDir::setCurrent(work_->path());
  form.CompRunClick();
  QCOMPARE(dialogs.SaveTitles, QStringList{"Save NewCorvex.cx6d As"});
  // The scripted dialogs still cancel, so a direct SaveProject call shows the same result that
  // CompRunClick saw.
  QVERIFY(!form.SaveProject());       // a cancelled Save As tells the run to stop
  QVERIFY(messages.Entries.empty());  // no completion message: the engine was not called
  // The work folder must stay empty: no project copy, no .cx6o report, no plot data.
  QVERIFY(QDir(work_->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  // The cancelled Save As must not rename the session either.
  QCOMPARE(QString::fromStdString(form.Session().FileName()), QString("NewCorvex.cx6d"));
}

void MainFormTest::tooLargeTaperAngleStopsTheRunWithTheLargestAngle() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  const QString path = CopyExample("steel_pipe_layered");
  form.OpenProjectFile(path, true);
  TProgramData& project = form.Session().Project();
  project.Method(1) = 1;
  project.PileType = 2;  // timber
  project.TaperAngle = 1.0;
  project.OuterDiameter = 12.0;
  project.InnerDiameter = 0.0;
  project.TotalLength = 50.0;
  // The run must stop at the project check. With these values the taper over 50 ft = 600 in
  // narrows the 12 in diameter by 2 * 600 * tan(1°) ≈ 20.9 in, which is more than 12.
  form.CompRunClick();
  // 12 - tan(0.01745) * 2 * 600 < 0; the largest angle atan(6 / 600) / 0.01745 = 0.57305.
  QCOMPARE(messages.Entries.size(), std::size_t(1));
  QCOMPARE(messages.Entries[0].Kind, TMessageKind::List);
  const QString text = QString::fromStdString(messages.Entries[0].Text);
  QVERIFY2(text.contains(
               "\rerror: Pile Material: the taper angle 1 degrees closes the pile before its tip"),
           qPrintable(text));
  // The limit in the message is rounded to three decimals: 0.57305 becomes 0.573.
  QVERIFY2(text.contains("it must be smaller than 0.573 degrees."), qPrintable(text));
  // A single empty proceed caption means the check list was shown once and without a Run anyway
  // button.
  QCOMPARE(messages.ProceedCaptions, std::vector<std::string>{""});
  QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.cx6o")));
}

void MainFormTest::checkErrorsStopTheRunAndADoubleClickOpensTheEditor() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  std::vector<TEditorKind> opened;
  // Replacing EditorOpener records which editor a list choice asks for, instead of opening a real
  // editor window.
  form.EditorOpener = [&opened](TMainForm&, TEditorKind kind) { opened.push_back(kind); };
  const QString path = CopyExample("steel_pipe_layered");
  form.OpenProjectFile(path, true);
  QFile original(path);
  QVERIFY(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();
  form.Session().Project().TotalLength = -20;
  form.Session().Tables().D.Cell(soil_column::kBottomDepth, 1).SetFloat(5);  // under layer 1 at 12
                                                                             // ft
  messages.ListAnswers = {{TListChoice::TAction::OpenEntry, 1}};
  form.CompRunClick();
  QCOMPARE(Texts(messages),
           QStringList{
               "The analysis cannot start: the project has errors. Correct them and run it again.\r"
               "error: Circular Pile Properties: the total length TL is -20 ft; it must be greater "
               "than zero.\r"
               "error: Soil Layers, layer 2 (clay): the depth at the bottom (5 ft) is not below "
               "the bottom of "
               "layer 1 (12 ft); layer bottoms must increase downwards."});
  QCOMPARE(messages.ProceedCaptions, std::vector<std::string>{""});  // no "Run anyway" with errors
  QCOMPARE(opened, std::vector<TEditorKind>{TEditorKind::SoilLayers});
  // Nothing was saved or run.
  QVERIFY(original.open(QIODevice::ReadOnly));
  QCOMPARE(original.readAll(), before);
  QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.cx6o")));
}

void MainFormTest::newProjectAsItComesSaysWhatIsMissing() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  // Sets the current folder so that a Save As dialog, had the run reached it, would point into the
  // work folder.
  QDir::setCurrent(work_->path());
  form.CompRunClick();
  QVERIFY(dialogs.SaveTitles.isEmpty());  // stopped before the Save As dialog
  QCOMPARE(messages.Entries.size(), std::size_t(1));
  const QString text = QString::fromStdString(messages.Entries[0].Text);
  // Each expected error of a project that was never filled in. QVERIFY2 prints the text it could
  // not find.
  for (const char* missing : {"error: Circular Pile Properties: the total length TL is 0 ft; it "
                              "must be greater than zero.",
                              "error: Circular Pile Properties: the outer diameter OD is 0 in; it "
                              "must be greater than zero.",
                              "error: Pile Material: the modulus of elasticity E is 0 lbs/in^2; it "
                              "must be greater than zero.",
                              "error: Soil Layers, layer 1 (sand): neither a friction angle nor a "
                              "blow count is given at the top"})
    QVERIFY2(text.contains(missing), missing);
}

void MainFormTest::warningsNeedRunAnywayAndAStoppedRunQuotesTheReport() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  // A viewer path that does not exist: answering Yes to "see the report" must produce the Word
  // Processor error and not start a program.
  form.WordProcessor = work_->filePath("no-such-viewer");
  const QString path = CopyExample("too_shallow_profile");
  form.OpenProjectFile(path, true);
  // Base path without an extension, used below to check the .cx6o report and .gwi wave file beside
  // the project.
  const QString base = work_->filePath("too_shallow_profile");
  // The profile ends at 60 ft; the 80 ft pile of 24 in needs 80 + 2 * 24 / 12 = 84 ft.
  const QString warning =
      "The project has values outside the ranges usually expected. Check them, or run the analysis "
      "anyway.\r"
      "warning: Soil Layers: the deepest layer ends at 60 ft, above the pile tip plus two pile "
      "diameters (84 ft); "
      "the soil should extend at least that deep, or the analysis stops at its input checks.";

  // Closing the list keeps the run from starting.
  form.CompRunClick();
  QCOMPARE(Texts(messages), QStringList{warning});
  // The warnings-only list offers a Run anyway button, unlike the error lists.
  QCOMPARE(messages.ProceedCaptions, std::vector<std::string>{"Run anyway"});
  QVERIFY(!QFile::exists(base + ".cx6o"));

  // Run anyway: the engine stops at its input checks (status 1); the message quotes the report
  // (F7.2 and F10.2 fields), offers it, and results of an earlier run no longer count.
  messages.Entries.clear();
  // Marks results as loaded and creates an empty .gwi to stand for an earlier run. The stopped run
  // must clear the flag and delete the file.
  form.Session().SetResultsLoaded(true);
  QFile stale(base + ".gwi");
  QVERIFY(stale.open(QIODevice::WriteOnly));
  stale.close();
  // Proceed with entry -1 presses Run anyway without choosing a line; Yes then accepts the offer
  // to see the report.
  messages.ListAnswers = {{TListChoice::TAction::Proceed, -1}};
  messages.Answers = {TMessageAnswer::Yes};
  form.CompRunClick();
  QCOMPARE(
      Texts(messages),
      (QStringList{
          warning,
          "The analysis stopped at its input checks; no results were computed.\r\r"
          "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   60.00 FT.\r"
          "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      84.00 FT.\r\r"
          "Do you want to see the report?",
          // Yes went to the text viewer with the report.
          "An error occurred in running the Word Processor"}));
  // The report question is a confirmation, not a plain information box.
  QCOMPARE(messages.Entries[1].Kind, TMessageKind::Confirmation);
  QVERIFY(!Texts(messages).contains(kCompleted));
  // The engine wrote its report even though it stopped at its input checks.
  QVERIFY(QFile::exists(base + ".cx6o"));
  QVERIFY(!form.Session().ResultsLoaded());
  QVERIFY(!QFile::exists(base + ".gwi"));
  // With no results, the combined-graph button stays disabled.
  QVERIFY(!form.findChild<QToolButton*>("SpeedCombine")->isEnabled());
  QVERIFY(!TAnalysisRun::IsRunning());
}

void MainFormTest::failedRunQuotesTheReportsLastLine() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  const QString path = CopyExample("steel_pipe_layered");
  form.OpenProjectFile(path, true);
  // A folder where the plot-data file belongs: the engine cannot write it and ends the run
  // with status 2 and its reason in the report.
  const QString plot = work_->filePath("steel_pipe_layered.cx6p");
  // A folder created under the plot-data file's name blocks the engine from opening that file.
  QVERIFY(QDir().mkdir(plot));
  // No declines the report, so no viewer is started.
  messages.Answers = {TMessageAnswer::No};
  form.CompRunClick();
  QCOMPARE(Texts(messages), QStringList{"The analysis failed; no results were computed.\r\r"
                                        "RUN ENDED: The plot-data file \"" +
                                        plot +
                                        "\" cannot be opened.\r\r"
                                        "Do you want to see the report?"});
  QCOMPARE(messages.Entries[0].Kind, TMessageKind::Confirmation);
  QVERIFY(!form.Session().ResultsLoaded());
  QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.gwi")));
}

void MainFormTest::listBoxChoices() {
  // The third argument is the proceed caption; an empty one gives a list with no proceed button.
  TListBox box("Heading", {"error: one", "error: two"}, "");
  QVERIFY(box.ProceedButton() == nullptr);
  QListWidget* list = box.List();
  QCOMPARE(list->count(), 2);
  // Emitting the signal stands in for a real double-click. The choice records OpenEntry with that
  // row.
  emit list->itemDoubleClicked(list->item(1));
  QCOMPARE(box.Choice().Action, TListChoice::TAction::OpenEntry);
  QCOMPARE(box.Choice().Entry, 1);

  TListBox warnings("Heading", {"warning: one"}, "Run anyway");
  QCOMPARE(warnings.ProceedButton()->text(), QString("Run anyway"));
  QTest::mouseClick(warnings.ProceedButton(), Qt::LeftButton);
  QCOMPARE(warnings.Choice().Action, TListChoice::TAction::Proceed);
  TListBox closed("Heading", {"warning: one"}, "Run anyway");
  // The close button is found by its object name; pressing it records Close, which must not start
  // a run.
  QTest::mouseClick(closed.findChild<QPushButton*>("ListClose"), Qt::LeftButton);
  QCOMPARE(closed.Choice().Action, TListChoice::TAction::Close);
}

void MainFormTest::missingEngineLibraryIsReported() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  QTemporaryDir emptyFolder;
  // An empty folder holds no engine library, so binding the engine fails.
  form.EngineFolder = emptyFolder.path();
  const QString project = CopyExample("steel_pipe_layered");
  form.OpenProjectFile(project, true);
  // Saves the numeric locale: even a run that fails to bind the engine must leave LC_NUMERIC as it
  // found it.
  const std::string localeBefore = std::setlocale(LC_NUMERIC, nullptr);
  form.CompRunClick();
  QCOMPARE(Texts(messages), QStringList{"Attempt to initialize DLL failed"});
  QCOMPARE(messages.Entries[0].Kind, TMessageKind::Information);
  QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), localeBefore);
  // A failed run must not stay marked as running, or the next run would be refused.
  QVERIFY(!TAnalysisRun::IsRunning());
  QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.cx6o")));

  // While another run holds the engine, the engine is not bound a second time.
  messages.Entries.clear();
  form.EngineFolder = CORVEX_BIN_DIR;
  // A second TAnalysisRun holding the engine occupies it, so the form's run must refuse to bind it
  // again.
  TAnalysisRun otherRun(CORVEX_BIN_DIR);
  QVERIFY(otherRun.HoldEngine());
  form.CompRunClick();
  QCOMPARE(Texts(messages), QStringList{"Attempt to reinitialize DLL"});
  QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.cx6o")));
}

void MainFormTest::runOfEachExampleLoadsResultsAndWritesTheWaveFile_data() {
  QTest::addColumn<QString>("example");
  QTest::newRow("steel pipe, English") << "steel_pipe_layered";
  QTest::newRow("precast concrete, SI") << "precast_concrete_si";
  QTest::newRow("pipe pile in tension") << "tension_pipe_pile";
}

void MainFormTest::runOfEachExampleLoadsResultsAndWritesTheWaveFile() {
  QFETCH(QString, example);
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  const QString project = CopyExample(example);
  form.OpenProjectFile(project, true);
  QVERIFY(!form.Session().ResultsLoaded());
  QVERIFY(!form.findChild<QToolButton*>("SpeedCombine")->isEnabled());
  // Opens a graph child window before the run; after the run the MDI area must be empty.
  form.ShowGraph(TResultGraph::Skin);  // a child window open before the run
  // Sets a numeric locale other than "C" to check that the run leaves it unchanged. It is reset to
  // "C" afterwards so later tests start from the default.
  std::setlocale(LC_NUMERIC, "C.UTF-8");
  form.CompRunClick();
  QCOMPARE(QString(std::setlocale(LC_NUMERIC, nullptr)), QString("C.UTF-8"));
  std::setlocale(LC_NUMERIC, "C");
  QCOMPARE(Texts(messages), QStringList{kCompleted});
  QVERIFY(form.Session().ResultsLoaded());
  const QString base = work_->filePath(example);
  QVERIFY(QFile::exists(base + ".cx6o"));
  QVERIFY(QFile::exists(base + ".cx6p"));
  QVERIFY(QFile::exists(base + ".gwi"));
  // The names.dat file must not be left in the work folder, the current folder or the engine
  // folder.
  QVERIFY(!QFile::exists(work_->filePath("names.dat")));
  QVERIFY(!QFile::exists(QDir::current().filePath("names.dat")));
  QVERIFY(!QFile::exists(QDir(CORVEX_BIN_DIR).filePath("names.dat")));
  for (const char* name : {"SpeedCombine", "SpeedTZ", "SpeedAxial"})
    QVERIFY2(form.findChild<QToolButton*>(name)->isEnabled(), name);
  QVERIFY(form.MdiArea()->subWindowList().isEmpty());
  QVERIFY(!TAnalysisRun::IsRunning());
  // The loaded skin-friction graph has at least one line, so the results were read and not just
  // flagged.
  QVERIFY(form.Session().Graph(TResultGraph::Skin).LineCount() > 0);
}

void MainFormTest::tensionResultsDisableTipAndQwGraphs() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.OpenProjectFile(CopyExample("tension_pipe_pile"), true);
  form.CompRunClick();
  QVERIFY(form.Session().ResultsLoaded());
  // The enabled states are read only after RefreshMenus has computed them from the loaded results.
  form.RefreshMenus();
  QVERIFY(form.findChild<QAction*>("GraphSkin")->isEnabled());
  QVERIFY(!form.findChild<QAction*>("GraphTip")->isEnabled());
  QVERIFY(!form.findChild<QAction*>("GraphQw")->isEnabled());
}

void MainFormTest::recentFilesKeepOneEntryPerPathNewestFirstAtMostTen() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  QStringList paths;
  const QString source = CopyExample("steel_pipe_layered");
  // Eleven copies, pile1 to pile11: one more than the list holds.
  for (int i = 1; i <= 11; ++i) {
    paths << work_->filePath(QString("pile%1.cx6d").arg(i));
    QFile::copy(source, paths.back());
  }
  // Opening them in order leaves pile11 newest and drops pile1.
  for (const QString& p : paths) form.OpenProjectFile(p, true);
  // Reopening pile6 must move it to the top, not add a second entry. The order becomes pile6,
  // pile11, pile10, pile9, pile8, pile7, pile5, pile4, pile3, pile2.
  form.OpenProjectFile(paths[5], true);  // pile6 again: moves to the top
  // Reads the stored list directly from the settings group that the form writes the File entries
  // to.
  QSettings settings("Halvorn", "Corvex");
  settings.beginGroup("2014.6.7");
  QCOMPARE(settings.value("File1").toString(), paths[5]);
  QCOMPARE(settings.value("File2").toString(), paths[10]);
  QCOMPARE(settings.value("File10").toString(), paths[1]);  // pile1 dropped, pile6 not twice
  QStringList stored;
  for (int n = 1; n <= 10; ++n) stored << settings.value(QString("File%1").arg(n)).toString();
  QCOMPARE(stored.count(paths[5]), 1);
  // The File menu shows entries in the current folder by number and bare name.
  form.RefreshMenus();
  // The menu text is the entry number, a space and the file name alone.
  QCOMPARE(form.findChild<QAction*>("FileRecent1")->text(), QString("1 pile6.cx6d"));
  QVERIFY(form.findChild<QAction*>("FileRecent10")->isVisible());
  // A new window reads the list back.
  TMainForm second(messages, dialogs);
  // StartUp with no arguments opens no project but reads the stored recent-file list back.
  second.StartUp({});
  QCOMPARE(QString::fromStdString(second.RecentFiles().Entry(1)), paths[5]);
  QCOMPARE(second.RecentFiles().Count(), 10);
}

void MainFormTest::startUpAppendsTheProjectExtension() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  const QString project = CopyExample("steel_pipe_layered");
  TMainForm form(messages, dialogs);
  // A path given without an extension: StartUp must add .cx6d and open the copied example.
  form.StartUp({work_->filePath("steel_pipe_layered")});
  QCOMPARE(QString::fromStdString(form.Session().FileName()), project);
  // The caption shows the file name with its first letter in upper case.
  QCOMPARE(form.windowTitle(), QString("Corvex 2014.6.7 - Steel_pipe_layered.cx6d"));

  TMainForm missing(messages, dialogs);
  // A name that has no file behind it leaves the default new project and shows no message.
  missing.StartUp({work_->filePath("mypile")});
  QCOMPARE(QString::fromStdString(missing.Session().FileName()), QString("NewCorvex.cx6d"));
  QVERIFY(messages.Entries.empty());
}

// A .cxd file that the file manager hands over is read in the legacy layout, as File > Open
// with the legacy filter reads it, not taken for a current project.
void MainFormTest::startUpReadsALegacyProjectInItsLayout() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  const QString legacy = work_->filePath("old_pile.cxd");
  QVERIFY(QFile::copy(QString(CORVEX_SOURCE_DIR) + "/tests/fuzz/seeds/project/legacy_project.cxd",
                      legacy));
  TMainForm opened(messages, dialogs);
  // This form reads the legacy file with OpenProjectFile and false, the way File > Open with the
  // legacy filter does. It is the reference that StartUp must match.
  opened.OpenProjectFile(legacy, false);
  TMainForm form(messages, dialogs);
  form.StartUp({legacy});
  QVERIFY(messages.Entries.empty());
  QCOMPARE(form.Project().Title, std::string("Old pile"));
  QCOMPARE(form.Project().TotalLength, 50.0);
  QCOMPARE(form.Project().TotalLength, opened.Project().TotalLength);
  QCOMPARE(form.windowTitle(), QString("Corvex 2014.6.7 - Old_pile.cxd"));
}

void MainFormTest::askToSaveCancelKeepsTheProject() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  const QString project = CopyExample("steel_pipe_layered");
  form.OpenProjectFile(project, true);
  // Marks the project modified so File > New asks whether to save.
  form.Session().SetModified(true);
  messages.Answers = {TMessageAnswer::Cancel};
  // Cancel must keep both the project's name and its modified flag.
  form.FileNewClick();
  QCOMPARE(Texts(messages), QStringList{"Do you want to save any changes?"});
  QCOMPARE(QString::fromStdString(form.Session().FileName()), project);
  QVERIFY(form.Session().Modified());
  // No: the changes are dropped and the new project starts.
  messages.Answers = {TMessageAnswer::No};
  // No must drop the changes without saving and start the default new project.
  form.FileNewClick();
  QCOMPARE(QString::fromStdString(form.Session().FileName()), QString("NewCorvex.cx6d"));
}

void MainFormTest::captionFollowsTheProject() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  QCOMPARE(form.windowTitle(), QString("Corvex 2014.6.7 - NewCorvex.cx6d"));
  // Save As gives the project its name and caption.
  dialogs.Answers = {TFileChoice{true, work_->filePath("pier.cx6d"), 0}};
  form.FileSaveAsClick();
  QCOMPARE(form.windowTitle(), QString("Corvex 2014.6.7 - Pier.cx6d"));
  QVERIFY(QFile::exists(work_->filePath("pier.cx6d")));
  // Saving under the new name clears the modified flag.
  QVERIFY(!form.Session().Modified());
}

void MainFormTest::graphsOpenAsChildWindowsAfterARun() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  // A visible, sized window is needed for the MDI area to place and tile real child windows.
  form.resize(1280, 800);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.OpenProjectFile(CopyExample("steel_pipe_layered"), true);
  form.CompRunClick();
  QVERIFY(form.Session().ResultsLoaded());
  // Each of the three result buttons opens its graph as a separate child window.
  form.findChild<QToolButton*>("SpeedCombine")->click();
  form.findChild<QToolButton*>("SpeedTZ")->click();
  form.findChild<QToolButton*>("SpeedAxial")->click();
  QCOMPARE(form.MdiArea()->subWindowList().size(), 3);
  form.MdiArea()->tileSubWindows();
  // The Window menu lists the three plot windows under its separator.
  QMenu* windowMenu = form.findChild<QMenu*>("WindowMenu");
  // Emitting aboutToShow fills the Window menu as if it had been opened. Exactly three window
  // items must become visible, one for each plot.
  emit windowMenu->aboutToShow();
  QVERIFY(form.findChild<QAction*>("WindowItem3")->isVisible());
  QVERIFY(!form.findChild<QAction*>("WindowItem4")->isVisible());
  // With CORVEX_SCREENSHOT set, the window is saved as a picture (run under a virtual X server).
  const QString screenshot = qEnvironmentVariable("CORVEX_SCREENSHOT");
  // The screenshot is taken only when the variable is set. The short wait lets the tiled windows
  // paint first.
  if (!screenshot.isEmpty()) {
    QTest::qWait(300);
    QVERIFY(form.grab().save(screenshot));
  }
}

void MainFormTest::startUpLoadsTheResultsBesideTheProject() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  const QString project = CopyExample("steel_pipe_layered");
  {
    TMainForm first(messages, dialogs);
    first.EngineFolder = CORVEX_BIN_DIR;
    first.OpenProjectFile(project, true);
    first.CompRunClick();
  }
  messages.Entries.clear();
  TMainForm form(messages, dialogs);
  form.StartUp({project});
  // StartUp finds the results files beside the project and loads them without any message.
  QVERIFY(form.Session().ResultsLoaded());
  QVERIFY(messages.Entries.empty());
  QVERIFY(form.findChild<QToolButton*>("SpeedAxial")->isEnabled());
  form.RefreshMenus();
  for (const char* name :
       {"CompInput", "CompOutput", "CompWave", "GraphTip", "GraphQw", "GraphCombine"})
    QVERIFY2(form.findChild<QAction*>(name)->isEnabled(), name);
  QVERIFY(!form.findChild<QAction*>("CompNotes")->isEnabled());     // no .cx6r
  QVERIFY(!form.findChild<QAction*>("GraphExtraTZ")->isEnabled());  // ExtraTZ 0
  // A damaged plot-data file at start-up gives no message and no results.
  QFile plot(work_->filePath("steel_pipe_layered.cx6p"));
  QVERIFY(plot.open(QIODevice::WriteOnly | QIODevice::Truncate));
  plot.write("1 2\n");
  plot.close();
  TMainForm damaged(messages, dialogs);
  damaged.StartUp({project});
  QVERIFY(!damaged.Session().ResultsLoaded());
  QVERIFY(messages.Entries.empty());
  QVERIFY(!damaged.findChild<QToolButton*>("SpeedAxial")->isEnabled());
}

namespace {
// A child window that records when it was asked to commit its edits.
class TRecordingChild : public QWidget, public TCommittingChild {
 public:
  void FormDeactivate() override { ++Commits; }
  int Commits = 0;
};
}  // namespace

void MainFormTest::openingAMenuCommitsTheActiveChildFirst() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.show();
  // The MDI sub-window takes ownership of the child, so it is not deleted here.
  auto* child = new TRecordingChild;
  form.MdiArea()->addSubWindow(child)->show();
  // Making the child active is what lets the form know which child to ask for a commit.
  form.MdiArea()->setActiveSubWindow(form.MdiArea()->subWindowList().front());
  // Each of the five menus must commit once on opening, giving a count of 5.
  for (const char* name : {"FileMenu", "DataMenu", "OptionsMenu", "ComputationMenu", "HelpMenu"})
    emit form.findChild<QMenu*>(name)->aboutToShow();
  QCOMPARE(child->Commits, 5);
  // Graphics and Window only show state.
  emit form.findChild<QMenu*>("GraphicsMenu")->aboutToShow();
  emit form.findChild<QMenu*>("WindowMenu")->aboutToShow();
  // Opening Graphics and Window must leave the count at 5.
  QCOMPARE(child->Commits, 5);
}

void MainFormTest::droppedFileOpensAndBecomesTheCurrentFolder() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  const QString project = CopyExample("precast_concrete_si");
  // Starts from another folder so that the switch to the project's folder can be seen.
  QDir::setCurrent(QDir::tempPath());
  // Two files are dropped: only the first is opened, and the second, which does not exist, is
  // ignored without any message.
  form.OpenDroppedFiles({project, work_->filePath("ignored.cx6d")});
  QCOMPARE(QString::fromStdString(form.Session().FileName()), project);
  QCOMPARE(QDir::currentPath(), QFileInfo(project).absolutePath());
  // The SI example sets units to 2, and the Options menu must show SI checked and English
  // unchecked.
  QCOMPARE(form.Session().Units(), 2);
  form.RefreshMenus();
  QVERIFY(form.findChild<QAction*>("OptSI")->isChecked());
  QVERIFY(!form.findChild<QAction*>("OptEnglish")->isChecked());
}

void MainFormTest::viewerThatCannotStartIsReported() {
  TMessageRecorder messages;
  TScriptedDialogs dialogs;
  TMainForm form(messages, dialogs);
  form.WordProcessor = work_->filePath("no-such-viewer");
  // The viewer path does not exist, so showing any text file must produce the Word Processor error
  // as an information message.
  form.ShowTextFile(work_->filePath("report.cx6o"));
  QCOMPARE(Texts(messages), QStringList{"An error occurred in running the Word Processor"});
  QCOMPARE(messages.Entries[0].Kind, TMessageKind::Information);
}

// Expands to the main function that creates the application and runs every private slot of
// MainFormTest.
QTEST_MAIN(MainFormTest)
#include "qt_main_form_test.moc"
