// Results out of the main window: View Output opens the report in a child window with no
// desktop handler at all, Help documents open in child windows (a missing one is said), and
// File > Export Results (CSV) writes the tables of the last run.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "plots/report_window.h"
#include "project/message_layer.h"
#include "qt_test_support.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_result_commands.h"

using namespace corvex;
using namespace corvex::testing;

class ResultCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void reportHelpAndCsvWithoutADesktopHandler() {
    TMessageRecorder messages;
    TScriptedDialogs dialogs;  // cancels
    TMainForm form(messages, dialogs);
    form.EngineFolder = CORVEX_BIN_DIR;
    // No text viewer and no desktop handler on this machine.
    form.WordProcessor = "/no/such/viewer";
    form.resize(1200, 800);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Before any run there is no report and nothing to export.
    auto* viewOutput = form.findChild<QAction*>("CompViewOutput");
    QVERIFY(viewOutput != nullptr);
    viewOutput->trigger();
    QCOMPARE(Texts(messages),
             QStringList{"There is no report for this project yet: run the analysis first."});
    messages.Entries.clear();

    const QString project = work_.filePath("steel_pipe_layered.cx6d");
    CopyExample(work_, "steel_pipe_layered");
    form.OpenProjectFile(project, true);
    form.CompRunClick();
    QVERIFY(form.Session().ResultsLoaded());
    messages.Entries.clear();

    // The View Output button opens the report once; a second press brings the same window up.
    form.findChild<QToolButton*>("SpeedOutput")->click();
    form.findChild<QToolButton*>("SpeedOutput")->click();
    QCOMPARE(form.MdiArea()->subWindowList().size(), 1);
    auto* report = qobject_cast<TReportWindow*>(form.MdiArea()->subWindowList().front()->widget());
    QVERIFY(report != nullptr);
    QVERIFY(report->Editor()->toPlainText().contains("COMPUTATION RESULT"));
    QVERIFY(messages.Entries.empty());
    // Computation > View Output sits under Run Analysis.
    QMenu* computation = form.findChild<QMenu*>("ComputationMenu");
    QCOMPARE(computation->actions().at(1), viewOutput);
    if (qEnvironmentVariableIsSet("CORVEX_SCREENSHOT_DIR")) {
      report->JumpToSection(2);
      QApplication::processEvents();
      form.grab().save(qEnvironmentVariable("CORVEX_SCREENSHOT_DIR") +
                       "/report_in_main_window.png");
    }

    // Help: the contents in a child window; from a folder without it, a message.
    form.findChild<QAction*>("HelpContents")->trigger();
    QCOMPARE(form.MdiArea()->subWindowList().size(), 2);
    auto* help = qobject_cast<QTextBrowser*>(form.MdiArea()->activeSubWindow()->widget());
    QVERIFY(help != nullptr);
    QVERIFY(!help->toPlainText().isEmpty());
    form.EngineFolder = work_.path();
    form.findChild<QAction*>("HelpManual")->trigger();
    QCOMPARE(messages.Entries.size(), std::size_t(1));
    QVERIFY(Texts(messages).front().startsWith("The help document "));
    QVERIFY(Texts(messages).front().endsWith(" cannot be opened: it is missing or unreadable."));
    messages.Entries.clear();

    // File > Export Results (CSV) into a chosen folder.
    const QString folder = work_.filePath("tables");
    ChooseCsvFolder = [&](TMainForm&) { return folder; };
    form.findChild<QAction*>("FileExportCsv")->trigger();
    ChooseCsvFolder = nullptr;
    QCOMPARE(Texts(messages), QStringList{"5 CSV files were written to " + folder + "."});
    for (const char* name :
         {"capacity", "load-distribution", "load-settlement", "tz-curves", "qw-curve"})
      QVERIFY2(QFile::exists(folder + "/steel_pipe_layered-" + name + ".csv"), name);
    form.CloseAllChildren();
  }

 private:
  TTestSettings settings_;
  QTemporaryDir work_;
};

QTEST_MAIN(ResultCommandsTest)
#include "qt_result_commands_test.moc"
