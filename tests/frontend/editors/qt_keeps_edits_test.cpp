// The main window keeps every edit: file shortcuts commit the open editor, the wheel does not
// change a layer's soil type and a type change that clears values asks first, user unit values
// survive saving and running, a failed save stops the run, the project and its CPT file are
// saved as a pair, text is cut at whole characters, graph titles start afresh with a new
// project, and Edit > Undo and Redo step through the committed changes.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <deque>

#include "editors/editor_opener.h"
#include "editors/option_windows.h"
#include "editors/soil_layers_window.h"
#include "project/atomic_file.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "qt/data_edit.h"
#include "qt_test_support.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_project_undo.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

template <class Window>
Window* Open(TMainForm& form, TEditorKind kind) {
  OpenInputEditor(form, kind);
  QMdiSubWindow* sub = form.MdiArea()->activeSubWindow();
  return sub ? qobject_cast<Window*>(sub->widget()) : nullptr;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsWholeUtf8(const std::string& text) {
  const QByteArray bytes = QByteArray::fromStdString(text);
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

const char* kRunError = "An error occured in running the main program.";

}  // namespace

class KeepsEditsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_.Open({QSize(1100, 800), {}}); }
  void cleanup() { fixture_.Close(); }

  // Ctrl+S, Ctrl+N and Ctrl+O reach the project only after the open editor committed.
  void fileShortcutsCommitTheOpenEditorFirst() {
    const QString path = OpenExample("steel_pipe_layered");
    auto* title = Open<TdlgTitle>(*form_, TEditorKind::Title);
    QVERIFY(title);
    title->TitleMemo->setFocus();
    title->TitleMemo->end(false);
    QTest::keyClicks(title->TitleMemo, " rev B");
    QTest::keyClick(title->TitleMemo, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Bytes(path).startsWith("Steel pipe pile 18 in OD in layered sand and clay rev B\r\n"));

    QTest::keyClicks(title->TitleMemo, " draft");
    messages_.Answers = {TMessageAnswer::Cancel};
    QTest::keyClick(title->TitleMemo, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Texts(messages_), QStringList{"Do you want to save any changes?"});
    QCOMPARE(form_->Session().Project().Title,
             std::string("Steel pipe pile 18 in OD in layered sand and clay rev B draft"));

    messages_.Entries.clear();
    messages_.Answers = {TMessageAnswer::Cancel};
    QTest::keyClick(form_, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Texts(messages_), QStringList{"Do you want to save any changes?"});
  }

  // Resting on a soil-type cell and turning the wheel leaves the layer alone; a change that
  // clears entered values asks, and No keeps the layer as it was.
  void wheelLeavesTheSoilTypeAndATypeChangeAsksFirst() {
    TProjectTables& tables = form_->Session().Tables();
    tables.LayerData(0).Cell(sand_column::kFrictionAngle, 0).SetFloat(32.0);
    tables.LayerData(0).Cell(sand_column::kNq, 1).SetFloat(20.0);
    tables.LayerData(0).Cell(sand_column::kUnitWeight, 0).SetFloat(60.0);
    form_->Undo().Reset();  // as if the project had been opened with these values
    auto* w = Open<TDlgSoilLayers>(*form_, TEditorKind::SoilLayers);
    QVERIFY(w);
    QComboBox* combo = w->Combo(0);
    for (int delta : {-120, 120}) {
      const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
      QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(combo, &wheel);
    }
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(tables.LayerData(0).Cell(sand_column::kFrictionAngle, 0).AsFloat(), 32.0);

    messages_.Answers = {TMessageAnswer::No};
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(Texts(messages_),
             QStringList{
                 "Changing layer 1 from Sand to Clay clears its friction angle and Nq. Continue?"});
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(tables.D.Cell(soil_column::kSoilType, 0).AsInteger(), 1);
    QCOMPARE(tables.LayerData(0).Cell(sand_column::kNq, 1).AsFloat(), 20.0);

    messages_.Answers = {TMessageAnswer::Yes};
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(tables.D.Cell(soil_column::kSoilType, 0).AsInteger(), 2);
    QCOMPARE(tables.LayerData(0).Cell(clay_column::kUnitWeight, 0).AsFloat(), 60.0);
    // The type change is a step of its own: undoing it brings the cleared values back.
    QCOMPARE(form_->findChild<QAction*>("EditUndo")->text(), QString("&Undo Soil Type"));
    form_->Undo().Undo();
    QCOMPARE(tables.D.Cell(soil_column::kSoilType, 0).AsInteger(), 1);
    QCOMPARE(tables.LayerData(0).Cell(sand_column::kFrictionAngle, 0).AsFloat(), 32.0);
    QCOMPARE(tables.LayerData(0).Cell(sand_column::kNq, 1).AsFloat(), 20.0);
    QCOMPARE(w->Combo(0)->currentIndex(), 0);
  }

  // User unit values are kept while the user-specified method is ticked among the capacity
  // methods only; with all of them zero the run still reads its results.
  void userUnitValuesSurviveSaveAndRun() {
    const QString path = OpenExample("steel_pipe_layered");
    TProgramData& project = form_->Session().Project();
    TProjectTables& tables = form_->Session().Tables();
    project.Method(5) = 1;  // the load-transfer curves stay with API RP 2A
    QCOMPARE(project.TransferMethod, 4);
    TListChoice runAnyway;  // past the warning on the zero values
    runAnyway.Action = TListChoice::TAction::Proceed;
    messages_.ListAnswers = {runAnyway};
    form_->CompRunClick();
    QVERIFY2(Texts(messages_).contains(kCompleted), qPrintable(Texts(messages_).join(" | ")));
    QVERIFY(!Texts(messages_).contains(kRunError));
    QVERIFY(form_->Session().ResultsLoaded());
    QCOMPARE(form_->Session().Graph(TResultGraph::Skin).LineCount(), 4);  // no user curve

    messages_.Entries.clear();
    for (int row = 0; row < 2; ++row) {
      tables.LayerData(0).Cell(sand_column::kUserSkinFriction, row).SetFloat(500.0);
      tables.LayerData(1).Cell(clay_column::kUserEndBearing, row).SetFloat(9000.0);
    }
    form_->CompRunClick();
    QVERIFY(!Texts(messages_).contains(kRunError));
    QCOMPARE(tables.LayerData(0).Cell(sand_column::kUserSkinFriction, 1).AsFloat(), 500.0);
    QVERIFY(Bytes(path).contains("1700 100000 0.0 9 0.0 0.0 0 500 0 1 1 \r\n"));
    QCOMPARE(form_->Session().Graph(TResultGraph::Skin).LineCount(), 5);
    QCOMPARE(form_->Session().Graph(TResultGraph::Skin).Lines(0).Name,
             std::string("User-specified"));
  }

  // A save that fails before the run stops the run and says why.
  void failedSaveStopsTheRun() {
    const QString path = OpenExample("steel_pipe_layered");
    // The disk is full once the project's temporary file is written.
    const std::string refusal =
        "Cannot write file \"" + path.toStdString() + "\": No space left on device.";
    SetSaveStepHook([&](int step) {
      if (step == 2) throw EInOutError(refusal);
    });
    form_->Session().Project().Title = "changed";
    form_->CompRunClick();
    SetSaveStepHook(nullptr);
    QCOMPARE(Texts(messages_),
             QStringList{"An error occured during saving\r" + QString::fromStdString(refusal)});
    QVERIFY(!QFile::exists(work_->filePath("steel_pipe_layered.cx6o")));

    // Save As to a folder that does not exist: the project keeps its name on disk.
    messages_.Entries.clear();
    dialogs_.SavePath = work_->filePath("missing/other.cx6d");
    form_->FileSaveAsClick();
    dialogs_.SavePath.clear();
    QCOMPARE(messages_.Entries.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(form_->Session().FileName()), path);
    QVERIFY(form_->windowTitle().endsWith("Steel_pipe_layered.cx6d"));
  }

  // With no room for the CPT file, or a CPT file that cannot be replaced, both old files stay
  // and no temporary file is left behind.
  void projectAndCptFileAreSavedAsAPair() {
    const QString path = OpenExample("steel_pipe_layered");
    const QString cpt = work_->filePath("steel_pipe_layered.cpt");
    const QByteArray oldProject = Bytes(path);
    const QByteArray oldCpt = Bytes(cpt);
    form_->Session().Project().Title = "changed";
    form_->Session().Project().CptPoints = {{100.0, 1.0}, {120.0, 2.0}};

    // No room for the CPT file's temporary file (the second file of the pair).
    const std::string refusal =
        "Cannot write file \"" + cpt.toStdString() + "\": No space left on device.";
    SetSaveStepHook([&](int step) {
      if (step == 3) throw EInOutError(refusal);
    });
    form_->FileSaveClick();
    SetSaveStepHook(nullptr);
    QCOMPARE(Texts(messages_), QStringList{QString::fromStdString(refusal)});
    QCOMPARE(Bytes(path), oldProject);
    QCOMPARE(Bytes(cpt), oldCpt);
    QCOMPARE(QDir(work_->path()).entryList(QDir::Files),
             (QStringList{"steel_pipe_layered.cpt", "steel_pipe_layered.cx6d"}));

    // The CPT target itself refuses the rename, after the project file was renamed: the
    // project file is put back.
    messages_.Entries.clear();
    QVERIFY(QFile::remove(cpt));
    QVERIFY(QDir().mkpath(cpt + "/inside"));
    form_->FileSaveClick();
    QCOMPARE(messages_.Entries.size(), std::size_t{1});
    QVERIFY(Texts(messages_).front().startsWith("Cannot write file \"" + cpt + "\": "));
    QCOMPARE(Bytes(path), oldProject);
    const QStringList left = QDir(work_->path()).entryList(QDir::Files);
    QCOMPARE(left, QStringList{"steel_pipe_layered.cx6d"});
  }

  // The title field and the GRLWEAP file cut text at whole characters.
  void textIsCutAtWholeCharacters() {
    const QString path = OpenExample("steel_pipe_layered");
    auto* w = Open<TdlgTitle>(*form_, TEditorKind::Title);
    QVERIFY(w);
    // 81 characters (97 bytes): the field keeps the first 80, the last one an "é".
    const QString title = "Pieu 1 " + QString("été pieu ").repeated(8) + "éé";
    w->TitleMemo->setText(title);
    w->CloseWindow();
    const std::string stored = form_->Session().Project().Title;
    QVERIFY(IsWholeUtf8(stored));
    QCOMPARE(QString::fromStdString(stored), title.left(80));

    TProgramData& project = form_->Session().Project();
    project.Title = "Pieu été " + std::string(28, 'x') + "é";  // the last "é" spans bytes 40 and 41
    form_->Session().WriteWaveFile();
    const QByteArray first = Bytes(work_->filePath("steel_pipe_layered.gwi")).split('\r').front();
    QCOMPARE(first,
             QByteArray("Pieu \xc3\xa9t\xc3\xa9 ") + QByteArray(28, 'x') + "   VER. 2000 1 0");
    Q_UNUSED(path);
  }

  // A title given to a graph belongs to the project it was given in.
  void graphTitlesStartAfreshWithANewOrOpenedProject() {
    OpenExample("steel_pipe_layered");
    TGraphPlot& graph = form_->Session().Graph(TResultGraph::Total);
    graph.Title = "Pile A capacity";
    graph.TitleAtTop = true;
    form_->FileNewClick();
    QCOMPARE(graph.Title, std::string());
    QVERIFY(!graph.TitleAtTop);
    graph.Title = "Pile A capacity";
    OpenExample("tension_pipe_pile");
    QCOMPARE(graph.Title, std::string());
  }

  // Changes in two editors and a unit switch are undone and redone in order, open editors
  // follow, the modified flag follows the saved state, and the project undone to its saved
  // state saves byte for byte as it was opened.
  void undoAndRedoAcrossEditorsAndAUnitSwitch() {
    const QString path = OpenExample("steel_pipe_layered");
    const QByteArray original = Bytes(path);
    TProgramData& project = form_->Session().Project();
    TProjectTables& tables = form_->Session().Tables();
    QAction* undo = form_->findChild<QAction*>("EditUndo");
    QAction* redo = form_->findChild<QAction*>("EditRedo");
    QVERIFY(undo && redo);
    QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    QVERIFY(!undo->isEnabled());

    auto* title = Open<TdlgTitle>(*form_, TEditorKind::Title);
    title->TitleMemo->setText("Pile B");
    auto* soil = Open<TDlgSoilLayers>(*form_, TEditorKind::SoilLayers);  // the title commits
    QCOMPARE(undo->text(), QString("&Undo Project Title"));
    soil->Field(0, 2)->setText("14");
    soil->Field(0, 2)->ExitCheck();
    emit soil->Field(0, 2)->textEdited("14");
    soil->ButtonAddClick();
    form_->findChild<QAction*>("OptSI")
        ->trigger();  // the soil layers commit first, then the switch
    QCOMPARE(undo->text(), QString("&Undo Units"));
    QCOMPARE(project.Units, 2);
    QCOMPARE(tables.D.RowCount(), 5);
    QVERIFY(form_->Session().Modified());
    Screenshot(form_, "undo_edit_menu.png");

    // Ctrl+Z typed in a field with no typing of its own to take back undoes the unit switch.
    soil->Field(1, 3)->setFocus();
    QTest::keyClick(soil->Field(1, 3), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(project.Units, 1);
    QCOMPARE(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 14.0);
    QCOMPARE(soil->Field(0, 2)->text(),
             QString("14"));  // the open editor shows the restored values
    undo->trigger();          // the added layer, with the depth typed before it
    QCOMPARE(tables.D.RowCount(), 4);
    QCOMPARE(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 12.0);
    QCOMPARE(soil->Logic().LayerCount(), 4);
    QCOMPARE(undo->text(), QString("&Undo Project Title"));
    QCOMPARE(redo->text(), QString("&Redo Add Layer"));
    undo->trigger();  // title
    QCOMPARE(project.Title, std::string("Steel pipe pile 18 in OD in layered sand and clay"));
    QVERIFY(!form_->Session().Modified());  // back at the saved state
    QVERIFY(!undo->isEnabled());

    for (int i = 0; i < 3; ++i) redo->trigger();
    QCOMPARE(project.Title, std::string("Pile B"));
    QCOMPARE(project.Units, 2);
    QCOMPARE(tables.D.RowCount(), 5);
    QCOMPARE(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 14.0 * 0.3048);
    QVERIFY(form_->Session().Modified());

    for (int i = 0; i < 3; ++i) QTest::keyClick(form_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(project.Units, 1);
    QVERIFY(!form_->Session().Modified());
    form_->FileSaveClick();
    QCOMPARE(Bytes(path), original);

    // A redo after the save leaves the saved state again.
    QTest::keyClick(form_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(project.Title, std::string("Pile B"));
    QVERIFY(form_->Session().Modified());
    QTest::keyClick(form_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tables.D.RowCount(), 5);
  }

  // The offshore switch of the Options menu is a change like any other.
  void offshoreSwitchIsOneUndoStep() {
    TProgramData& project = form_->Session().Project();
    form_->findChild<QAction*>("OptOffshore")->trigger();
    QCOMPARE(project.OffshoreEdition, 1);
    QCOMPARE(form_->findChild<QAction*>("EditUndo")->text(), QString("&Undo Offshore Methods"));
    QVERIFY(form_->Session().Modified());
    form_->Undo().Undo();
    QCOMPARE(project.OffshoreEdition, 0);
    QVERIFY(!form_->Session().Tables().LayerData(0).Column(sand_column::kQc).Visible);
    QVERIFY(!form_->Session().Modified());
    form_->Undo().Redo();
    QCOMPARE(project.OffshoreEdition, 1);
    QVERIFY(form_->Session().Tables().LayerData(0).Column(sand_column::kQc).Visible);
  }

  // At least a hundred changes can be undone, and a new project starts a fresh history.
  void aHundredStepsAndAFreshHistoryForANewProject() {
    TProgramData& project = form_->Session().Project();
    for (int i = 1; i <= 150; ++i) {
      project.Title = "Title " + std::to_string(i);
      form_->ProjectCommitted("Project Title");
    }
    QUndoStack& stack = form_->Undo().Stack();
    QVERIFY(stack.count() >= 100);
    for (int i = 0; i < 100; ++i) form_->Undo().Undo();
    QCOMPARE(project.Title, std::string("Title 50"));
    form_->Session().SetModified(false);
    form_->FileNewClick();
    QVERIFY(!stack.canUndo() && !stack.canRedo());
    QCOMPARE(project.Title, std::string("New Pile"));
  }

 private:
  QString OpenExample(const QString& name) {
    fixture_.CopyExample(name);
    const QString target = work_->filePath(name);
    QFile(target + ".cx6d").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QFile(target + ".cpt").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    form_->OpenProjectFile(target + ".cx6d", true);
    messages_.Entries.clear();
    return target + ".cx6d";
  }

  TMainWindowFixture fixture_;
  TMessageRecorder& messages_ = fixture_.Messages;
  TScriptedDialogs& dialogs_ = fixture_.Dialogs;
  TMainForm*& form_ = fixture_.Form;
  std::unique_ptr<QTemporaryDir>& work_ = fixture_.Work;
};

QTEST_MAIN(KeepsEditsTest)
#include "qt_keeps_edits_test.moc"
