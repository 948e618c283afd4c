#include "shell/run_analysis_command.h"

#include <QApplication>
#include <QCursor>

#include <exception>
#include <filesystem>

#include "shell/analysis_run.h"
#include "shell/main_caption.h"
#include "shell/main_form.h"
#include "shell/run_check_command.h"
#include "shell/taper_check.h"

namespace corvex {

namespace {

// Shows the hourglass for the length of the engine call and puts the previous cursor back
// on every way out.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

void RunAnalysis(TMainForm& form) {
  TProjectSession& session = form.Session();
  TMessageLayer& messages = form.Messages();

  // While another run (a pile-size study) holds the engine nothing is checked or saved.
  if (TAnalysisRun::IsRunning()) {
    messages.Information(kEngineAlreadyRunningMessage);
    return;
  }
  // 0. A project with errors is not run; warnings need the user's "Run anyway".
  if (!CheckBeforeRun(form)) return;
  // 1. Save the project as File > Save does; a cancelled Save As ends the run quietly. A
  // failed save ends the run too: the file on disk is not the project on the screen, and its
  // results would be taken for this project's.
  bool mayGoOn = false;
  try {
    mayGoOn = form.SaveProject();
  } catch (const std::exception& error) {
    messages.ShowMessage(std::string("An error occured during saving") + "\r" + error.what());
    return;
  }
  if (!mayGoOn) return;
  // 2. A project that was never saved is not run.
  if (session.FileName() == kDefaultProjectName ||
      std::filesystem::path(session.FileName()).filename() == kDefaultProjectName)
    return;
  // 3. A tapered pile must keep a positive diameter at its tip.
  if (auto largest = LargestTaperAngleIfTooLarge(session.TaperFacts())) {
    messages.Warning(TaperWarningText(*largest));
    return;
  }
  // 4-9. Hand the saved project to the engine and call it once, with the hourglass. The run
  // sets the decimal point and its working folder for the call, unloads the engine and
  // removes the folder with the handoff file; it refuses while another run holds the engine.
  TAnalysisResult result;
  {
    TAnalysisRun run(form.EngineFolder.toStdString());
    TWaitCursor hourglass;
    result = run.Run(session.FileName());
  }
  switch (result.Outcome) {
    case TRunOutcome::EngineCalled:
      break;
    case TRunOutcome::AlreadyRunning:
    case TRunOutcome::LibraryNotBound:
      messages.Information(result.Message);
      return;
    case TRunOutcome::HandoffNotWritten:
    case TRunOutcome::PathTooLong:
      // Without a complete handoff file the engine cannot find the project: the run stops.
      messages.ShowMessage(result.Message);
      return;
  }

  // 10, 11. A completed run: the completion message, then the results and, after a successful
  // read, the GRLWEAP input file. A run that stopped: its reason, and no results.
  if (result.EngineStatus != 0) {
    // The result buttons follow and the child windows close before the report is offered.
    ReportStoppedRun(form, result);
    return;
  } else {
    messages.Information(
        "Computations are completed. Please, check output file for results or error messages.");
    try {
      session.LoadRunResults();
    } catch (const std::exception& error) {
      messages.ShowMessage(error.what());
    }
  }
  // 12, 13. Result buttons, and every child window closes.
  form.CheckSpeedButtons();
  form.CloseAllChildren();
}

}  // namespace corvex
