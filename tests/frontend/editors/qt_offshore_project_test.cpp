// Offshore projects in the desktop program, driven as a user drives them: the offshore example
// opens without a message, runs, shows the nine methods' curves and saves back unchanged apart
// from the user's edit; a new project with the switch turned on, ICP/MTD chosen and CPT points
// imported runs and graphs; turning the switch off with an offshore method chosen asks first.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>

#include "editors/cpt_window.h"
#include "editors/editor_opener.h"
#include "editors/layer_data_window.h"
#include "editors/method_window.h"
#include "editors/table_form.h"
#include "project/message_layer.h"
#include "project/offshore_switch.h"
#include "project/project_tables.h"
#include "qt/data_edit.h"
#include "qt_test_support.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

template <class Window>
Window* Open(TMainForm& form, TEditorKind kind) {
  OpenInputEditor(form, kind);
  QMdiSubWindow* sub = form.MdiArea()->activeSubWindow();
  return sub ? qobject_cast<Window*>(sub->widget()) : nullptr;
}

void Type(QLineEdit* field, const QString& text) {
  field->selectAll();
  field->del();
  QTest::keyClicks(field, text);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList CurveNames(const TGraphPlot& graph) {
  QStringList names;
  for (int i = 0; i < graph.LineCount(); ++i) names << QString::fromStdString(graph.Lines(i).Name);
  return names;
}

// The saved project against the original, byte for byte, word by word, except for what the
// caller names as changed (line, word, new text; 1-based).
void CompareSaved(const QByteArray& saved, const QByteArray& original,
                  const QList<std::tuple<int, int, QString>>& changes) {
  const QList<QByteArray> a = saved.split('\n');
  const QList<QByteArray> b = original.split('\n');
  QCOMPARE(a.size(), b.size());
  for (int i = 0; i < a.size(); ++i) {
    QList<QByteArray> expected = b[i].split(' ');
    for (const auto& [line, word, text] : changes)
      if (line == i + 1) expected[word - 1] = text.toUtf8();
    QVERIFY2(a[i] == expected.join(' '),
             qPrintable(QString("line %1: %2 / %3").arg(i + 1).arg(a[i], b[i])));
  }
}

}  // namespace

class OffshoreProjectTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_.Open({QSize(1200, 850), OpenInputEditor}); }
  void cleanup() { fixture_.Close(); }

  void exampleOpensRunsGraphsNineMethodsAndSavesUnchanged() {
    const QString project = CopyExample("offshore_cpt");
    const QByteArray original = ReadAll(project);
    form_->OpenProjectFile(project, true);
    QVERIFY2(messages_.Entries.empty(), qPrintable(Texts(messages_).join(" | ")));
    const TProgramData& p = form_->Session().Project();
    QCOMPARE(p.OffshoreEdition, 1);
    QCOMPARE(p.TransferMethod, 7);
    form_->RefreshMenus();
    QVERIFY(form_->findChild<QAction*>("OptOffshore")->isChecked());
    QVERIFY(StatusText().contains("on"));

    form_->CompRunClick();
    QCOMPARE(Texts(messages_).join(" | "), QString(kCompleted));
    QVERIFY(form_->Session().ResultsLoaded());
    const QStringList nine{"User-specified", "FHWA", "USACE", "Lambda", "API", "NGI", "MTD",
                           "FUGRO",          "UWA"};
    for (TResultGraph g :
         {TResultGraph::Skin, TResultGraph::USkin, TResultGraph::Tip, TResultGraph::Total}) {
      const TGraphPlot& graph = form_->Session().Graph(g);
      QCOMPARE(CurveNames(graph), nine);
      // Every method carries capacity down to the tip at 100 ft.
      for (int m = 0; m < graph.LineCount(); ++m) {
        const auto& points = graph.Lines(m).Points;
        QVERIFY(!points.empty());
        QCOMPARE(points.back().Y, 100.0);
        if (g != TResultGraph::USkin) QVERIFY2(points.back().X > 0.0, qPrintable(nine[m]));
      }
    }
    QCOMPARE(CurveNames(form_->Session().Graph(TResultGraph::Axial)), QStringList{"MTD"});
    const QByteArray report = ReadAll(work_->filePath("offshore_cpt.cx6o"));
    for (const char* heading :
         {"(NGI) METHOD", "IMPERIAL COLLEGE (MTD) METHOD", "FUGRO 2004 (FUGRO) METHOD",
          "UNIV. OF WESTERN AUSTRALIA (UWA) METHOD"})
      QVERIFY2(report.contains(heading), heading);
    QVERIFY(QFile::exists(work_->filePath("offshore_cpt.gwi")));
    // The run saved the project: nothing the user did not change has changed.
    CompareSaved(ReadAll(project), original, {});
    form_->ShowGraph(TResultGraph::Total);
    Screenshot(form_, "offshore_example_total_capacity.png");

    // The user lets Fugro shape the load-transfer curves and runs again.
    messages_.Entries.clear();
    auto* methods = Open<TfrmWaterDepth>(*form_, TEditorKind::ComputationMethods);
    QVERIFY(methods);
    QVERIFY(methods->TransferOptions[7]->isEnabled());
    methods->TransferOptions[7]->click();
    methods->CloseWindow();
    QCOMPARE(p.TransferMethod, 8);
    form_->CompRunClick();
    QCOMPARE(Texts(messages_).join(" | "), QString(kCompleted));
    QCOMPARE(CurveNames(form_->Session().Graph(TResultGraph::Axial)), QStringList{"FUGRO"});
    CompareSaved(ReadAll(project), original, {{7, 5, "8"}});
    QCOMPARE(ReadAll(work_->filePath("offshore_cpt.cpt")),
             ReadAll(QString(CORVEX_SOURCE_DIR) + "/examples/offshore_cpt.cpt"));
  }

  void newProjectWithIcpMtdAndImportedConeDataRunsAndGraphs() {
    form_->FileNewClick();
    QCOMPARE(form_->Session().Project().OffshoreEdition, 0);
    QVERIFY(StatusText().contains("off"));
    form_->findChild<QAction*>("OptOffshore")->trigger();
    QVERIFY(messages_.Entries.empty());
    TProgramData& p = form_->Session().Project();
    QCOMPARE(p.OffshoreEdition, 1);
    QVERIFY(form_->findChild<QAction*>("OptOffshore")->isChecked());
    QVERIFY(StatusText().contains("on"));

    // Methods: ICP/MTD for the load-transfer curves and alone for capacity.
    auto* methods = Open<TfrmWaterDepth>(*form_, TEditorKind::ComputationMethods);
    QVERIFY(methods);
    for (int i = 5; i < 9; ++i)
      QVERIFY(methods->TransferOptions[i]->isEnabled() && methods->MethodChecks[i]->isEnabled());
    methods->SelectAllClick();
    for (int i = 0; i < 9; ++i) QVERIFY(methods->MethodChecks[i]->isChecked());
    methods->TransferOptions[6]->click();
    methods->ClearSelectionsClick();
    for (int i = 0; i < 9; ++i) QCOMPARE(methods->MethodChecks[i]->isChecked(), i == 6);
    QVERIFY(methods->OptDrain->isEnabled());  // the clay condition acts on ICP/MTD
    methods->CloseWindow();
    QCOMPARE(p.TransferMethod, 7);
    QCOMPARE(p.Methods, (std::array<std::int32_t, 9>{0, 0, 0, 0, 0, 0, 1, 0, 0}));

    // A 24 in open pipe, 60 ft long, in sand over clay.
    p.OuterDiameter = 24.0;
    p.InnerDiameter = 23.0;
    p.Modulus = 29000000.0;
    p.TotalLength = 60.0;
    TProjectTables& tables = form_->Session().Tables();
    tables.D.SetRowCount(2);
    tables.D.Cell(soil_column::kSoilType, 1).SetInteger(kClay);
    tables.D.Cell(soil_column::kBottomDepth, 0).SetFloat(30.0);
    tables.D.Cell(soil_column::kBottomDepth, 1).SetFloat(90.0);
    for (int row = 0; row < 2; ++row) {
      TGridTable& sand = tables.LayerData(0);
      sand.Cell(sand_column::kUnitWeight, row).SetFloat(60.0);
      sand.Cell(sand_column::kFrictionAngle, row).SetFloat(32.0);
      sand.Cell(sand_column::kKo, row).SetFloat(0.8);
      sand.Cell(sand_column::kNq, row).SetFloat(20.0);
      TGridTable& clay = tables.LayerData(1);
      clay.Cell(clay_column::kUnitWeight, row).SetFloat(50.0);
      clay.Cell(clay_column::kUndrainedShear, row).SetFloat(row == 0 ? 1500.0 : 2200.0);
      clay.Cell(clay_column::kRemoldedShear, row).SetFloat(row == 0 ? 750.0 : 1100.0);
    }
    // The clay layer's window offers the cone resistance, PI and YSR of ICP/MTD.
    {
      TDlgSoils clay(*form_, 2, kClay);
      for (int column :
           {clay_column::kQc, clay_column::kPlasticIndex, clay_column::kYieldStressRatio})
        QVERIFY(clay.Field(column, 0) && clay.Field(column, 0)->isEnabled());
      Type(clay.Field(clay_column::kPlasticIndex, 0), "35");
      Type(clay.Field(clay_column::kPlasticIndex, 1), "30");
      Type(clay.Field(clay_column::kYieldStressRatio, 0), "2.5");
      Type(clay.Field(clay_column::kYieldStressRatio, 1), "2");
      QVERIFY(clay.FormDeactivate());
    }
    QCOMPARE(tables.LayerData(1).Cell(clay_column::kYieldStressRatio, 0).AsFloat(), 2.5);
    QVERIFY(
        tables.tblDataSand.Column(sand_column::kQc).Visible);  // the cone column of the tables too

    // Cone data imported from a text file: depth (ft) and qc (ksf).
    const QString cone = work_->filePath("cone.txt");
    {
      QFile file(cone);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(
          "depth qc\n0 40\n10 90\n20 120\n30 60\n40 30\n50 35\n60 40\n70 45\n80 50\n90 55\n");
    }
    auto* cpt = Open<TDlgInputMotion>(*form_, TEditorKind::CptData);
    QVERIFY(cpt);
    cpt->EdtWord->setText(cone);
    Type(cpt->DataEdit1, "10");
    Type(cpt->DataEdit4, "1");
    QVERIFY(cpt->ShowProfile(TCptConversion::Qc));
    cpt->CloseWindow();
    QCOMPARE(p.CptCount, 10);

    const QString path = work_->filePath("new_offshore.cx6d");
    dialogs_.AnswerWith(path);
    messages_.Entries.clear();
    form_->CompRunClick();
    QCOMPARE(Texts(messages_).join(" | "), QString(kCompleted));
    QVERIFY(form_->Session().ResultsLoaded());
    for (TResultGraph g : {TResultGraph::Skin, TResultGraph::Tip, TResultGraph::Total})
      QCOMPARE(CurveNames(form_->Session().Graph(g)), QStringList{"MTD"});
    const auto& total = form_->Session().Graph(TResultGraph::Total).Lines(0).Points;
    QVERIFY(!total.empty());
    QCOMPARE(total.back().Y, 60.0);
    QVERIFY(total.back().X > 0.0);
    QCOMPARE(CurveNames(form_->Session().Graph(TResultGraph::Axial)), QStringList{"MTD"});
    QVERIFY(form_->Session().Graph(TResultGraph::TZcurves).LineCount() > 0);
    QVERIFY(
        ReadAll(work_->filePath("new_offshore.cx6o")).contains("IMPERIAL COLLEGE (MTD) METHOD"));
    // The switch and the method were saved where the next opening finds them.
    form_->OpenProjectFile(path, true);
    QCOMPARE(form_->Session().Project().OffshoreEdition, 1);
    QCOMPARE(form_->Session().Project().TransferMethod, 7);
    QCOMPARE(form_->Session().Project().CptCount, 10);
  }

  void turningTheSwitchOffWithAnOffshoreMethodAsksFirst() {
    form_->OpenProjectFile(CopyExample("offshore_cpt"), true);
    auto* methods = Open<TfrmWaterDepth>(*form_, TEditorKind::ComputationMethods);
    QVERIFY(methods->MethodChecks[5]->isEnabled());
    OpenTableWindow(*form_, form_->Session().Tables().LayerData(1));  // the clay layer's table
    auto* clayTable = qobject_cast<TTableForm*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(clayTable);
    const int clayColumns = clayTable->Grid->columnCount();
    form_->Session().SetModified(false);
    TProgramData& p = form_->Session().Project();
    QAction* offshore = form_->findChild<QAction*>("OptOffshore");

    // No and Cancel keep everything as it was.
    for (TMessageAnswer answer : {TMessageAnswer::No, TMessageAnswer::Cancel}) {
      messages_.Entries.clear();
      messages_.Answers = {answer};
      offshore->trigger();
      QCOMPARE(Texts(messages_), QStringList{kOffshoreOffQuestion});
      QCOMPARE(messages_.Entries[0].Kind, TMessageKind::Confirmation);
      QCOMPARE(p.OffshoreEdition, 1);
      QCOMPARE(p.TransferMethod, 7);
      QVERIFY(offshore->isChecked());
      QVERIFY(methods->MethodChecks[6]->isChecked());
    }
    QVERIFY(!form_->Session().Modified());

    messages_.Entries.clear();
    messages_.Answers = {TMessageAnswer::Yes};
    offshore->trigger();
    QCOMPARE(Texts(messages_), QStringList{kOffshoreOffQuestion});
    QCOMPARE(p.OffshoreEdition, 0);
    QCOMPARE(p.Methods, (std::array<std::int32_t, 9>{1, 1, 1, 1, 1, 0, 0, 0, 0}));
    QCOMPARE(p.TransferMethod, 4);  // API RP 2A, whose curves the offshore methods use
    QVERIFY(!offshore->isChecked());
    QVERIFY(StatusText().contains("off"));
    QVERIFY(form_->Session().Modified());
    // The open method window shows the switch at once.
    for (int i = 5; i < 9; ++i)
      QVERIFY(!methods->MethodChecks[i]->isEnabled() && !methods->MethodChecks[i]->isChecked());
    QVERIFY(methods->TransferOptions[3]->isChecked());
    QCOMPARE(clayTable->Grid->columnCount(), clayColumns - 3);  // qc, PI and YSR hidden
    Screenshot(form_, "offshore_switched_off.png");

    // On again (no question), and off again with no offshore method chosen: no question either.
    messages_.Entries.clear();
    offshore->trigger();
    QCOMPARE(p.OffshoreEdition, 1);
    QVERIFY(methods->MethodChecks[5]->isEnabled());
    offshore->trigger();
    QCOMPARE(p.OffshoreEdition, 0);
    QVERIFY(messages_.Entries.empty());
  }

 private:
  QString CopyExample(const QString& name) { return fixture_.CopyExample(name); }
  QString StatusText() const { return form_->findChild<QLabel*>("OffshoreStatus")->text(); }

  TMainWindowFixture fixture_;
  TMessageRecorder& messages_ = fixture_.Messages;
  TScriptedDialogs& dialogs_ = fixture_.Dialogs;
  TMainForm*& form_ = fixture_.Form;
  std::unique_ptr<QTemporaryDir>& work_ = fixture_.Work;
};

QTEST_MAIN(OffshoreProjectTest)
#include "qt_offshore_project_test.moc"
