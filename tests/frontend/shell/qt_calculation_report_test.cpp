// File > Calculation Report (PDF)... after a run: the title-block dialog (its entries kept
// beside the project, the engineer's name in the settings), the preview with every page, and
// the PDF written where the user chose; before a run the item is disabled and the command says
// why.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "plots/report_preview_dialog.h"
#include "plots/title_block_dialog.h"
#include "project/message_layer.h"
#include "project/title_block.h"
#include "qt_test_support.h"
#include "shell/main_form.h"

using namespace corvex;
using namespace corvex::testing;

class CalculationReportTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheReportFromTheMenu() {
    TMessageRecorder messages;
    TScriptedDialogs dialogs;
    TMainForm form(messages, dialogs);
    form.EngineFolder = CORVEX_BIN_DIR;
    form.resize(1100, 800);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* item = form.findChild<QAction*>("FileCalculationReport");
    QVERIFY(item != nullptr);

    // Without results: the command says what is missing.
    form.CalculationReport().Run();
    QCOMPARE(Texts(messages), QStringList{"The calculation report is made from the results of a "
                                          "run: run the analysis first."});
    messages.Entries.clear();

    const QString project = CopyExample(work_, "steel_pipe_layered");
    form.OpenProjectFile(project, true);
    form.CompRunClick();
    QVERIFY(form.Session().ResultsLoaded());
    form.RefreshMenus();
    QVERIFY(item->isEnabled());
    messages.Entries.clear();

    int previewPages = 0;
    QString offered;
    form.CalculationReport().RunDialog = [&](QDialog& dialog) {
      if (auto* block = qobject_cast<TTitleBlockDialog*>(&dialog)) {
        block->Engineer->setText("A. Rivera");
        block->Checker->setText("K. Osei");
        block->Revision->setText("B");
        block->Date->setText("2026-12-13");
        block->PaperBox->setCurrentIndex(1);  // Letter
        Screenshot(&dialog, "calculation_report_title_block.png");
        return int(QDialog::Accepted);
      }
      auto* preview = qobject_cast<TReportPreviewDialog*>(&dialog);
      if (preview == nullptr) return int(QDialog::Rejected);
      dialog.show();
      QApplication::processEvents();
      previewPages = preview->PageCount();
      Screenshot(&dialog, "calculation_report_preview.png");
      return int(QDialog::Accepted);
    };
    const QString pdf = work_.filePath("report.pdf");
    form.CalculationReport().ChooseFile = [&](const QString& start) {
      offered = start;
      return pdf;
    };
    item->trigger();

    QVERIFY(previewPages >= 4);
    QCOMPARE(offered, work_.filePath("steel_pipe_layered - Calculation Report.pdf"));
    QCOMPARE(Texts(messages), QStringList{"The calculation report was written to " + pdf + "."});
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // The title block is kept beside the project and the engineer in the settings.
    const TTitleBlock kept = ReadTitleBlock(project.toStdString());
    QCOMPARE(QString::fromStdString(kept.Checker), QString("K. Osei"));
    QCOMPARE(QString::fromStdString(kept.Revision), QString("B"));
    QSettings settings("Halvorn", "Corvex");
    settings.beginGroup("2014.6.7");
    QCOMPARE(settings.value("Report Engineer").toString(), QString("A. Rivera"));
    QCOMPARE(settings.value("Report Paper").toString(), QString("Letter"));

    // Cancelled at the title block: nothing is written, nothing said.
    messages.Entries.clear();
    QFile::remove(pdf);
    form.CalculationReport().RunDialog = [](QDialog&) { return int(QDialog::Rejected); };
    item->trigger();
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(messages.Entries.empty());
  }

 private:
  TTestSettings settings_;
  QTemporaryDir work_;
};

QTEST_MAIN(CalculationReportTest)
#include "qt_calculation_report_test.moc"
