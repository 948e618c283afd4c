#pragma once
// The calculation report of the open project after a run: its content gathered from the
// project session, the run's report file, the project check and the title block beside the
// project, and the PDF written from it. corvexrun --pdf and File > Calculation Report (PDF)...
// both come here.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "plots/report_pages.h"
#include "results/calculation_report.h"

namespace corvex {

class TProjectSession;

// The paper of the report: the "Report Paper" setting ("A4" or "Letter") when there is one,
// else what the locale uses.
TReportPaper ReportPaperSetting();
void SetReportPaperSetting(TReportPaper paper);

// The report of the session's project with its loaded results; `runStatus` is the engine's
// status of the run that wrote them. `extra` are sections the caller adds (a design study).
TCalculationReport GatherCalculationReport(TProjectSession& session, int runStatus,
                                           std::vector<TReportExtraSection> extra = {},
                                           std::optional<double> designLoad = std::nullopt);

// The report's default file name beside the project: "<project> - Calculation Report.pdf".
QString DefaultReportPath(const TProjectSession& session);

}  // namespace corvex
