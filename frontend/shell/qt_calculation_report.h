#pragma once
// File > Calculation Report (PDF)...: the title block asked for (and kept beside the project,
// the engineer's name also in the settings), the report shown in a preview, then written as
// a PDF file.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "results/calculation_report.h"

class QDialog;
class QWidget;

namespace corvex {

class TMessageLayer;
class TProjectSession;

class TCalculationReportCommand {
 public:
  TCalculationReportCommand(QWidget& parent, TProjectSession& session, TMessageLayer& messages);

  void Run();

  // How the title-block dialog and the preview are run (tests answer them themselves).
  std::function<int(QDialog&)> RunDialog;
  // Chooses the PDF file, starting from the default name; empty on Cancel.
  std::function<QString(const QString& defaultPath)> ChooseFile;
  // Sections a window above this one adds to the report (the design study, when the project
  // has one).
  std::function<std::vector<TReportExtraSection>()> ExtraSections;
  // The design load of that window's results, whose settlement the summary then gives.
  std::function<std::optional<double>()> DesignLoad;
  // Where Messages go (the main window's message layer unless a test sets another).
  void SetMessages(TMessageLayer& messages) { messages_ = &messages; }

 private:
  QWidget& parent_;
  TProjectSession& session_;
  TMessageLayer* messages_;
};

}  // namespace corvex
