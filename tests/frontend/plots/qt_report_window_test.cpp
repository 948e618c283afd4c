// The report of the steel-pipe example in the report window: fixed-width and read-only, the
// jump list reaches each method's table, Find wraps in both directions, Copy takes the
// selection, and printing goes through the preview into a PDF file with the report's pages.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "../results/engine_run.h"
#include "plots/report_window.h"
#include "project/message_layer.h"
#include "results/report_outline.h"

using namespace corvex;

class ReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void readsNavigatesFindsCopiesAndPrintsTheReport() {
    testing_support::EngineRun run("steel_pipe_layered");
    if (run.Plot().empty()) QSKIP("engine library not built");
    const QString report = QString::fromStdString(run.Plot()).replace(".cx6p", ".cx6o");
    TMessageRecorder messages;
    TReportWindow window(messages);
    QVERIFY(window.Load(report));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.Editor()->isReadOnly());
    QVERIFY(QFontInfo(window.Editor()->font()).fixedPitch());
    QCOMPARE(window.Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);

    // The example computes FHWA, USACE, Lambda and API: their tables are in the jump list
    // between the input echo and the load-settlement results.
    QStringList names;
    for (int i = 0; i < window.SectionList()->count(); ++i)
      names << window.SectionList()->itemText(i);
    for (const char* name :
         {"Input information", "Computation result", "FHWA method", "USACE method",
          "Revised Lambda method", "API RP 2A method", "Load versus settlement"})
      QVERIFY2(names.contains(name), name);
    const int api = static_cast<int>(names.indexOf("API RP 2A method"));
    window.JumpToSection(api);
    const QTextBlock at = window.Editor()->textCursor().block();
    QCOMPARE(at.blockNumber(), window.Sections()[static_cast<std::size_t>(api)].Line);
    QVERIFY(at.next().text().contains("API RP-2A (1994)"));
    QCOMPARE(window.Editor()->cursorForPosition(QPoint(4, 4)).blockNumber(), at.blockNumber());

    // Find: from the top the first "ULTIMATE" is in the first method table; previous from there
    // wraps round to the last one.
    window.Editor()->moveCursor(QTextCursor::Start);
    QVERIFY(window.Find("ULTIMATE"));
    const int first = window.Editor()->textCursor().blockNumber();
    QVERIFY(window.Find("ULTIMATE", true));
    const int last = window.Editor()->textCursor().blockNumber();
    QVERIFY(last > first);
    QVERIFY(!window.Find("no such words"));

    // Copy takes the selected word.
    window.Editor()->moveCursor(QTextCursor::Start);
    QVERIFY(window.Find("INPUT INFORMATION"));
    window.Editor()->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("INPUT INFORMATION"));

    // Printing: the preview shows the report's pages; printed into a PDF file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    int pages = -1;
    window.RunDialog = [&](QDialog& d) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
      if (preview == nullptr) return int(QDialog::Rejected);
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      widget->updatePreview();
      pages = widget->pageCount();
      preview->printer()->setOutputFormat(QPrinter::PdfFormat);
      preview->printer()->setOutputFileName(pdf);
      widget->print();
      return int(QDialog::Accepted);
    };
    window.PrintClick();
    // At least one page for the opening block, the input echo and the results (page breaks).
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(4) == "%PDF");

    // Save as PDF, the same pages.
    const QString saved = dir.filePath("saved.pdf");
    window.ChoosePdfFile = [&] { return saved; };
    window.SaveAsPdfClick();
    QVERIFY(QFile::exists(saved));
    QVERIFY(messages.Entries.empty());

    if (qEnvironmentVariableIsSet("CORVEX_SCREENSHOT_DIR")) {
      window.resize(1000, 700);
      window.JumpToSection(static_cast<int>(names.indexOf("FHWA method")));
      QApplication::processEvents();
      window.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") +
                         "/report_window_steel_pipe.png");
      QFile::copy(saved, qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") + "/report_steel_pipe.pdf");
    }
  }

  void anUnreadableReportIsRefused() {
    TMessageRecorder messages;
    TReportWindow window(messages);
    QVERIFY(!window.Load("/no/such/folder/report.cx6o"));
  }
};

QTEST_MAIN(ReportWindowTest)
#include "qt_report_window_test.moc"
