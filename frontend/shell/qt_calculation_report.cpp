#include "shell/qt_calculation_report.h"

#include <QDate>
#include <QFileDialog>
#include <QSettings>
#include <exception>

#include "plots/report_preview_dialog.h"
#include "plots/title_block_dialog.h"
#include "project/message_layer.h"
#include "project/title_block.h"
#include "shell/calculation_report_command.h"
#include "shell/main_caption.h"
#include "shell/project_session.h"

namespace corvex {

namespace {

const QString kEngineerKey = QStringLiteral("Report Engineer");

QString SavedEngineer() {
  QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Corvex"));
  settings.beginGroup(QString::fromLatin1(kProgramVersion));
  return settings.value(kEngineerKey).toString();
}

void SaveEngineer(const std::string& name) {
  if (name.empty()) return;
  QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Corvex"));
  settings.beginGroup(QString::fromLatin1(kProgramVersion));
  settings.setValue(kEngineerKey, QString::fromStdString(name));
}

}  // namespace

TCalculationReportCommand::TCalculationReportCommand(QWidget& parent, TProjectSession& session,
                                                     TMessageLayer& messages)
    : parent_(parent), session_(session), messages_(&messages) {}

void TCalculationReportCommand::Run() {
  if (!session_.ResultsLoaded()) {
    messages_->Information(
        "The calculation report is made from the results of a run: run the analysis first.");
    return;
  }
  const std::string project = session_.FileName();
  TTitleBlock block = ReadTitleBlock(project);
  if (block.Engineer.empty()) block.Engineer = SavedEngineer().toStdString();
  if (block.Date.empty()) block.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();

  TTitleBlockDialog dialog(block, ReportPaperSetting(), &parent_);
  if ((RunDialog ? RunDialog(dialog) : dialog.exec()) != QDialog::Accepted) return;
  block = dialog.Block();
  const TReportPaper paper = dialog.Paper();
  SaveEngineer(block.Engineer);
  SetReportPaperSetting(paper);
  try {
    WriteTitleBlock(project, block);
  } catch (const std::exception& error) {
    // The report is still made; only the title block is not kept for the next one.
    messages_->Warning(std::string("The title block could not be kept beside the project: ") +
                       error.what());
  }

  const TCalculationReport report = GatherCalculationReport(
      session_, 0, ExtraSections ? ExtraSections() : std::vector<TReportExtraSection>{},
      DesignLoad ? DesignLoad() : std::nullopt);
  TReportPreviewDialog preview(report, paper, &parent_);
  if ((RunDialog ? RunDialog(preview) : preview.exec()) != QDialog::Accepted) return;

  const QString start = DefaultReportPath(session_);
  QString path =
      ChooseFile ? ChooseFile(start)
                 : QFileDialog::getSaveFileName(&parent_, QStringLiteral("Save Calculation Report"),
                                                start, QStringLiteral("PDF document (*.pdf)"));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  QString reason;
  if (!WriteCalculationReportPdf(report, path, paper, &reason)) {
    messages_->Warning("The calculation report could not be written to " + path.toStdString() +
                       ": " + reason.toStdString());
    return;
  }
  messages_->Information("The calculation report was written to " + path.toStdString() + ".");
}

}  // namespace corvex
