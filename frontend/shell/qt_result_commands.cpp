#include "shell/qt_result_commands.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include "plots/report_window.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "shell/main_caption.h"
#include "shell/main_form.h"
#include "shell/result_export.h"

namespace corvex {

std::function<QString(TMainForm&)> ChooseCsvFolder;

namespace {

QMdiSubWindow* FindChildWindow(TMainForm& form, const QString& name) {
  for (QMdiSubWindow* sub : form.MdiArea()->subWindowList())
    if (sub->widget() != nullptr && sub->widget()->property("documentPath").toString() == name)
      return sub;
  return nullptr;
}

QMdiSubWindow* AddChild(TMainForm& form, QWidget* window, const QString& path) {
  window->setProperty("documentPath", path);
  QMdiSubWindow* sub = form.MdiArea()->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  form.MdiArea()->setActiveSubWindow(sub);
  return sub;
}

void BringForward(TMainForm& form, QMdiSubWindow* sub) {
  if (sub->isMinimized()) sub->showNormal();
  sub->show();
  form.MdiArea()->setActiveSubWindow(sub);
}

}  // namespace

TReportWindow* ShowReportWindow(TMainForm& form) {
  const QString path = QString::fromStdString(form.Session().SiblingPath(".cx6o"));
  if (!QFileInfo::exists(path)) {
    form.Messages().Information("There is no report for this project yet: run the analysis first.");
    return nullptr;
  }
  if (QMdiSubWindow* open = FindChildWindow(form, path)) {
    auto* report = qobject_cast<TReportWindow*>(open->widget());
    if (report != nullptr) {
      report->Load(path);  // the report of the latest run
      report->SetOutOfDateNote(QString::fromStdString(form.Session().ResultsOutOfDateText()));
    }
    BringForward(form, open);
    return report;
  }
  auto* report = new TReportWindow(form.Messages());
  if (!report->Load(path)) {
    delete report;
    form.Messages().Information("The report " + path.toStdString() + " cannot be read.");
    return nullptr;
  }
  report->OnOpenExternal = [&form](const QString& file) { form.ShowTextFile(file); };
  report->PageFrame = {QString::fromStdString(form.Session().Project().Title),
                       QString::fromStdString(form.Session().Project().JobNumber),
                       QStringLiteral("Corvex ") + QString::fromLatin1(kProgramVersion)};
  AddChild(form, report, path);
  report->SetOutOfDateNote(QString::fromStdString(form.Session().ResultsOutOfDateText()));
  return report;
}

QMdiSubWindow* ShowHelpWindow(TMainForm& form, const QString& path) {
  if (QMdiSubWindow* open = FindChildWindow(form, path)) {
    BringForward(form, open);
    return open;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    form.Messages().Information("The help document " + path.toStdString() +
                                " cannot be opened: it is missing or unreadable.");
    return nullptr;
  }
  auto* browser = new QTextBrowser;
  browser->setOpenExternalLinks(true);
  browser->setSearchPaths({QFileInfo(path).absolutePath()});
  browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  browser->setWindowTitle(browser->documentTitle().isEmpty() ? QFileInfo(path).fileName()
                                                             : browser->documentTitle());
  return AddChild(form, browser, path);
}

void ExportResultsClick(TMainForm& form) {
  if (!form.Session().ResultsLoaded()) {
    form.Messages().Information("There are no results to export: run the analysis first.");
    return;
  }
  // Results of an earlier state of the project are written only when the user says so.
  if (const std::string note = form.Session().ResultsOutOfDateText(); !note.empty()) {
    if (form.Messages().Confirm("The results to export are the " + note +
                                ".\rExport them anyway?") != TMessageAnswer::Yes)
      return;
  }
  QString folder;
  if (ChooseCsvFolder) {
    folder = ChooseCsvFolder(form);
  } else {
    folder = QFileDialog::getExistingDirectory(
        &form, QStringLiteral("Export Results (CSV) into Folder"),
        QFileInfo(QString::fromStdString(form.Session().FileName())).absolutePath());
  }
  if (folder.isEmpty()) return;
  try {
    std::string tidyUp;
    const auto written = ExportResultCsv(form.Session(), folder.toStdString(), &tidyUp);
    form.Messages().Information(std::to_string(written.size()) + " CSV files were written to " +
                                folder.toStdString() + ".");
    if (!tidyUp.empty()) form.Messages().Warning(tidyUp);
  } catch (const EInOutError& error) {
    form.Messages().ShowMessage(std::string("The results could not be exported.\r") + error.what());
  }
}

void InstallResultCommands(TMainForm& form) {
  QMenuBar* bar = form.menuBar();
  auto* fileMenu = bar->findChild<QMenu*>(QStringLiteral("FileMenu"));
  auto* computation = bar->findChild<QMenu*>(QStringLiteral("ComputationMenu"));
  if (fileMenu != nullptr) {
    QAction* saveAs = fileMenu->findChild<QAction*>(QStringLiteral("FileSaveAs"));
    const QList<QAction*> items = fileMenu->actions();
    const int at = static_cast<int>(items.indexOf(saveAs));
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    auto* exportCsv = new QAction(QStringLiteral("&Export Results (CSV)..."), fileMenu);
    exportCsv->setObjectName(QStringLiteral("FileExportCsv"));
    fileMenu->insertAction(before, exportCsv);
    QObject::connect(exportCsv, &QAction::triggered, &form, [&form] { ExportResultsClick(form); });
    QObject::connect(fileMenu, &QMenu::aboutToShow, exportCsv,
                     [&form, exportCsv] { exportCsv->setEnabled(form.Session().ResultsLoaded()); });
  }
  if (computation != nullptr) {
    QAction* run = computation->findChild<QAction*>(QStringLiteral("CompRun"));
    const QList<QAction*> items = computation->actions();
    const int at = static_cast<int>(items.indexOf(run));
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    auto* view = new QAction(QStringLiteral("&View Output"), computation);
    view->setObjectName(QStringLiteral("CompViewOutput"));
    computation->insertAction(before, view);
    QObject::connect(view, &QAction::triggered, &form, [&form] { ShowReportWindow(form); });
    QObject::connect(computation, &QMenu::aboutToShow, view, [&form, view] {
      view->setEnabled(
          QFileInfo::exists(QString::fromStdString(form.Session().SiblingPath(".cx6o"))));
    });
  }
}

}  // namespace corvex
