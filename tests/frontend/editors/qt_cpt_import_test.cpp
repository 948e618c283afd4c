// The CPT data window's import of field files: GEF, AGS4 and AGS3 (a sounding chosen) and CSV
// (header line and columns chosen, the choice offered again) through the preview, thinning above
// the engine's 1000 points, a damaged file told with its line, and a cancelled preview that leaves
// the project's points alone.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "editors/cpt_import_dialog.h"
#include "editors/cpt_window.h"
#include "editors/editor_opener.h"
#include "plots/plot_form.h"
#include "project/message_layer.h"
#include "qt_test_support.h"
#include "results/graph_plot.h"
#include "shell/main_form.h"
#include "shell/project_session.h"
#include "shell/qt_file_dialogs.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

// Fixture files are found under the source tree through CORVEX_SOURCE_DIR, so the test does not
// depend on its working directory.
QString Fixture(const char* name) {
  return QString(CORVEX_SOURCE_DIR) + "/tests/frontend/project/cpt_files/" + name;
}

// Metres per foot and kilopascals per ksf. The English project stores depth in feet and resistance
// in ksf, so imported SI values are divided by these.
constexpr double kFoot = 0.3048;
constexpr double kKsf = 47.880259;

}  // namespace

// Each slot runs between init, which opens the main window with the CPT data editor, and cleanup,
// which closes it. Each test installs ExecImportDialog to inspect and answer the preview instead
// of leaving it to a user.
class CptImportTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_.Open({QSize(1100, 800), {}});
    OpenInputEditor(*form_, TEditorKind::CptData);
    // The editor is the MDI sub-window just made active; a failed check here fails the slot about
    // to run.
    window_ = qobject_cast<TDlgInputMotion*>(form_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(window_);
    QVERIFY(window_->BtnImportFile->isVisible());
    QCOMPARE(window_->BtnImportFile->text(), QString("Import from file..."));
  }
  void cleanup() { fixture_.Close(); }

  // GEF into the English project: qc from the quantity-2 column, depth from the corrected depth.
  void gefPreviewThenReplace() {
    bool shown = false;
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      shown = true;
      d.show();
      if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR"))
        d.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/cpt_import_gef.png");
      // With CORVEX_SHOW_IMPORT set, the dialog runs modally for a person to use, and none of the
      // checks below are made.
      if (qEnvironmentVariableIsSet("CORVEX_SHOW_IMPORT")) return d.exec();
      // The checks sit in an immediately called lambda because QCOMPARE and QVERIFY return from
      // the enclosing function on failure, and that bare return would not fit this int-returning
      // callback.
      [&] {
        QCOMPARE(d.Format(), TCptFileFormat::Gef);
        QVERIFY(!d.SoundingBox->isVisible());
        QVERIFY(!d.ThinBox->isVisible());
        QVERIFY(d.Summary->text().contains("Sounding: CPT-07"));
        QVERIFY(d.Summary->text().contains("line 21: void cone resistance"));
        QCOMPARE(d.Table->rowCount(), 4);
        QCOMPARE(d.Table->horizontalHeaderItem(0)->text(), QString("Depth, ft"));
        // Depth is shown in feet to five decimals: 1.49 m / 0.3048 = 4.8884514…, shown as 4.88845.
        QCOMPARE(d.Table->item(0, 0)->text().toDouble(), std::round(1.49 / kFoot * 1e5) / 1e5);
        QCOMPARE(d.Graph().Lines(0).Points.size(), std::size_t(4));
        QVERIFY(d.PlotView() && d.PlotView()->isVisible());
        QVERIFY(d.ReplaceButton->isEnabled());
      }();
      // Accepted makes ImportFromFile replace the project's points with the previewed ones.
      return int(QDialog::Accepted);
    };
    if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR"))
      window_->grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/cpt_window.png");
    QVERIFY(window_->ImportFromFile(Fixture("cpt07_semicolon_mpa.gef")));
    QVERIFY(shown);
    const TProgramData& p = form_->Session().Project();
    QCOMPARE(p.CptCount, 4);
    QVERIFY(std::abs(p.CptPoints[0].Y - 1.49 / kFoot) < 1e-9);
    // 2000 kPa divided by 47.880259 gives about 41.771 ksf.
    QVERIFY(std::abs(p.CptPoints[0].X - 2000 / kKsf) < 1e-5);
    QVERIFY(std::abs(p.CptPoints[3].X - 3200 / kKsf) < 1e-5);
    QVERIFY(form_->Session().Modified());
    QCOMPARE(window_->Graph(TCptConversion::Qc).Lines(0).Points.size(), std::size_t(4));
    QVERIFY(window_->Graph(TCptConversion::Qc).HasWindow());
    if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR"))
      form_->grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") +
                         "/cpt_window_after_import.png");
  }

  // AGS4 into an SI project: the second location chosen in the preview.
  void ags4SoundingChosen() {
    // Units 2 keeps metres and kilopascals, so the stored values match the preview table's 900
    // with no conversion.
    form_->Session().SetUnits(2);
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      d.show();
      [&] {
        QVERIFY(d.SoundingBox->isVisible());
        QCOMPARE(d.SoundingBox->count(), 2);
        QCOMPARE(d.SoundingBox->itemText(0), QString("CPT01 (tests 1, 2)"));
        QCOMPARE(d.Table->rowCount(), 3);
        // Choosing the second location rebuilds the table and graph from that location's own two
        // tests.
        d.SoundingBox->setCurrentIndex(1);
        QCOMPARE(d.Table->rowCount(), 2);
        QCOMPARE(d.Table->item(1, 1)->text(), QString("900"));
        QVERIFY(d.PlotView() && d.PlotView()->isVisible());
        QCOMPARE(d.Graph().Lines(0).Points.size(), std::size_t(2));
      }();
      if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR"))
        d.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/cpt_import_ags4.png");
      return int(QDialog::Accepted);
    };
    QVERIFY(window_->ImportFromFile(Fixture("two_locations.ags")));
    const TProgramData& p = form_->Session().Project();
    QCOMPARE(p.CptCount, 2);
    QCOMPARE(p.CptPoints[0].Y, 0.2);
    QCOMPARE(p.CptPoints[0].X, 800.0);
    QCOMPARE(p.CptPoints[1].X, 900.0);
  }

  // A CSV file whose names do not tell: refused in the preview until the columns are chosen;
  // then above 1000 points, replaced only with thinning.
  void csvColumnsChosenAndThinned() {
    QTemporaryDir dir;
    const QString path = dir.filePath("export.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Level (m),Resistance (MPa)\n");
    // The 1200 rows run from 0.02 m and 1.01 MPa up to 24 m and 13 MPa, above the 1000-point
    // limit.
    for (int i = 1; i <= 1200; ++i)
      file.write(QByteArray::number(i * 0.02) + "," + QByteArray::number(1 + i * 0.01) + "\n");
    file.close();
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      [&] {
        QVERIFY(d.Summary->text().contains("no depth column"));
        QVERIFY(!d.ReplaceButton->isEnabled());
        QCOMPARE(d.DepthColumnBox->count(), 3);
        d.DepthColumnBox->setCurrentIndex(1);  // Level (m)
        d.QcColumnBox->setCurrentIndex(2);     // Resistance (MPa)
        QVERIFY(d.Error().empty());
        QCOMPARE(d.Table->rowCount(), 1200);
        QVERIFY(!d.ThinBox->isHidden());
        QVERIFY(d.ThinBox->text().contains("every 2"));
        QVERIFY(!d.ReplaceButton->isEnabled());
        // Replacing stays disabled until thinning is ticked, because the full 1200 rows exceed
        // what the engine takes.
        d.ThinBox->setChecked(true);
        QVERIFY(d.ReplaceButton->isEnabled());
        QCOMPARE(d.Table->rowCount(), 601);  // 0, 2, ..., 1198 (600) and the last, 1199
      }();
      return int(QDialog::Accepted);
    };
    QVERIFY(window_->ImportFromFile(path));
    const TProgramData& p = form_->Session().Project();
    QCOMPARE(p.CptCount, 601);
    // The last row survives thinning: 24 m / 0.3048 = 78.74 ft, and 13 MPa = 13000 kPa, about
    // 271.5 ksf.
    QVERIFY(std::abs(p.CptPoints.back().Y - 1200 * 0.02 / kFoot) < 1e-9);
    QVERIFY(std::abs(p.CptPoints.back().X - 13000 / kKsf) < 1e-6);
  }

  // A text file whose names the reader does not know: the header line, the columns and a unit
  // picked in the preview; the next such file opens with the same choice.
  void csvHeaderLinePickedAndRememberedForTheNextFile() {
    form_->Session().SetUnits(2);
    QTemporaryDir dir;
    const QString first = dir.filePath("rig1.txt");
    const QString second = dir.filePath("rig2.txt");
    for (const QString& path : {first, second}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Each file has one line before the header, semicolon separators, a unit row after the names
      // and comma decimals, so 4,5 MPa becomes 4500 kPa.
      file.write("Rig 4, job 12\nz;Q;F\n(m);(MPa);(kPa)\n0,5;3;10\n1,0;4,5;12\n");
    }
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      [&] {
        // (Opened with the choice made for the file of an earlier test, if any.)
        QVERIFY(d.HeaderLineBox->isVisibleTo(&d));
        d.HeaderLineBox->setValue(0);
        d.DepthColumnBox->setCurrentIndex(0);
        d.QcColumnBox->setCurrentIndex(0);
        QVERIFY(d.Summary->text().contains("no depth column"));
        d.HeaderLineBox->setValue(2);
        QCOMPARE(d.DepthColumnBox->itemText(1), QString("1: z (m)"));
        d.DepthColumnBox->setCurrentIndex(1);
        d.QcColumnBox->setCurrentIndex(2);
        QVERIFY2(d.Error().empty(), d.Error().c_str());
        QCOMPARE(d.Table->rowCount(), 2);
        QCOMPARE(d.Table->item(1, 1)->text(), QString("4500"));
        QVERIFY(d.Summary->text().contains("Lines before the header (not read): 1"));
        QVERIFY(d.Summary->text().contains("decimal separator: comma"));
      }();
      if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR")) {
        d.show();
        d.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/cpt_import_text.png");
      }
      return int(QDialog::Accepted);
    };
    QVERIFY(window_->ImportFromFile(first));
    bool offered = false;
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      [&] {
        QCOMPARE(d.HeaderLineBox->value(), 2);
        QCOMPARE(d.DepthColumnBox->currentData().toInt(), 0);
        QCOMPARE(d.QcColumnBox->currentData().toInt(), 1);
        QVERIFY(d.ReplaceButton->isEnabled());
        offered = true;
      }();
      // Rejecting makes ImportFromFile return false and leaves the first file's two points in
      // place.
      return int(QDialog::Rejected);
    };
    QVERIFY(!window_->ImportFromFile(second));
    QVERIFY(offered);
    const TProgramData& p = form_->Session().Project();
    QCOMPARE(p.CptCount, 2);
    QCOMPARE(p.CptPoints[1].X, 4500.0);
  }

  // AGS3: one sounding per hole, chosen in the preview.
  void ags3HoleChosen() {
    form_->Session().SetUnits(2);
    window_->ExecImportDialog = [&](TCptImportDialog& d) {
      d.show();
      [&] {
        QCOMPARE(d.Format(), TCptFileFormat::Ags3);
        QVERIFY(d.SoundingBox->isVisible());
        QVERIFY(!d.HeaderLineBox->isVisible());
        QCOMPARE(d.SoundingBox->count(), 2);
        d.SoundingBox->setCurrentIndex(1);
        QCOMPARE(d.Table->rowCount(), 2);
        QCOMPARE(d.Table->item(1, 1)->text(), QString("3100"));
      }();
      if (!qEnvironmentVariableIsEmpty("CORVEX_SCREENSHOT_DIR"))
        d.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/cpt_import_ags3.png");
      return int(QDialog::Accepted);
    };
    QVERIFY(window_->ImportFromFile(Fixture("two_holes.ags3")));
    // With SI units, the chosen hole's first depth is stored unchanged as 0.05 m.
    QCOMPARE(form_->Session().Project().CptPoints[0].Y, 0.05);
  }

  void damagedFileToldWithItsLineAndCancelKeepsThePoints() {
    TProgramData& p = form_->Session().Project();
    p.CptPoints = {{10.0, 1.0}};
    p.CptCount = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.gef");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "#GEFID= 1,1,0\n#COLUMNINFO= 1, m, penetration length, 1\n#COLUMNINFO= 2, MPa, qc, "
        "2\n#EOH=\n0.1 1\n0.2 x\n");
    file.close();
    bool shown = false;
    window_->ExecImportDialog = [&](TCptImportDialog&) {
      shown = true;
      return int(QDialog::Rejected);
    };
    // A file that fails to parse is reported before any preview opens, so the callback is never
    // called.
    QVERIFY(!window_->ImportFromFile(path));
    QVERIFY(!shown);
    // The \r separates the message's heading from the line-numbered reason.
    QCOMPARE(QString::fromStdString(messages_.Entries.back().Text),
             "The GEF file " + path +
                 " cannot be read.\rLine 6: the cone resistance \"x\" is not a number");
    // The comma_mpa.csv fixture does reach the preview, and the rejected callback leaves the
    // earlier single point untouched.
    QVERIFY(!window_->ImportFromFile(Fixture("comma_mpa.csv")));
    QVERIFY(shown);
    QCOMPARE(p.CptCount, 1);
    QCOMPARE(p.CptPoints[0].X, 10.0);
  }

 private:
  TMainWindowFixture fixture_;
  // These references are bound from fixture_, which is declared first and so built before them.
  // form_ refers to the fixture's pointer, so it sees whatever form the fixture holds after Open.
  TMessageRecorder& messages_ = fixture_.Messages;
  TMainForm*& form_ = fixture_.Form;
  TDlgInputMotion* window_ = nullptr;
};

// QTEST_MAIN supplies main. The moc output included below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(CptImportTest)
#include "qt_cpt_import_test.moc"
