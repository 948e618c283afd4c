#include "shell/calculation_report_command.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <fstream>
#include <sstream>

#include "project/project_check.h"
#include "project/title_block.h"
#include "shell/main_caption.h"
#include "shell/project_session.h"

namespace corvex {

namespace {

const QString kPaperKey = QStringLiteral("Report Paper");

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  return text.str();
}

}  // namespace

TReportPaper ReportPaperSetting() {
  QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Corvex"));
  settings.beginGroup(QString::fromLatin1(kProgramVersion));
  TReportPaper paper = DefaultReportPaper();
  ParseReportPaper(settings.value(kPaperKey).toString(), paper);
  return paper;
}

void SetReportPaperSetting(TReportPaper paper) {
  QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Corvex"));
  settings.beginGroup(QString::fromLatin1(kProgramVersion));
  settings.setValue(
      kPaperKey, paper == TReportPaper::Letter ? QStringLiteral("Letter") : QStringLiteral("A4"));
}

TCalculationReport GatherCalculationReport(TProjectSession& session, int runStatus,
                                           std::vector<TReportExtraSection> extra,
                                           std::optional<double> designLoad) {
  TReportSources sources;
  sources.Project = &session.Project();
  sources.Tables = &session.Tables();
  sources.Graphs = &session.Graphs();
  sources.ReportText = FileText(session.SiblingPath(".cx6o"));
  sources.RunStatus = runStatus;
  sources.Findings = CheckProject(session.Project(), session.Tables());
  sources.TitleBlock = ReadTitleBlock(session.FileName());
  sources.Program = std::string("Corvex ") + kProgramVersion;
  sources.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  sources.Extra = std::move(extra);
  sources.DesignLoad = designLoad;
  return BuildCalculationReport(sources);
}

QString DefaultReportPath(const TProjectSession& session) {
  const QFileInfo project(QString::fromStdString(session.FileName()));
  return project.dir().filePath(project.completeBaseName() +
                                QStringLiteral(" - Calculation Report.pdf"));
}

}  // namespace corvex
