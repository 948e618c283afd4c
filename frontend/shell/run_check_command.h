// What Run Analysis adds around the engine call: the project check before the project is saved
// (errors stop the run, warnings need "Run anyway", a double-click opens the editor of an
// entry), and the message after a run that the engine did not complete.
#pragma once

#include <string>

namespace corvex {

class TMainForm;
struct TAnalysisResult;

// Checks the committed project. Without findings, or when the user chose "Run anyway" on
// warnings alone, returns true; otherwise the run does not start (a double-clicked entry opens
// its editor, on the layer concerned).
bool CheckBeforeRun(TMainForm& form);

// After an engine status 1 or 2: quotes the report's reason, offers to show the report, and
// drops every result of an earlier run (graphs disabled, the GRLWEAP file removed).
void ReportStoppedRun(TMainForm& form, const TAnalysisResult& result);

// Asks `question` (Yes/No) and shows the project's report in the program's report window on
// Yes.
void OfferReport(TMainForm& form, const std::string& question);

}  // namespace corvex
