#include "shell/run_check_command.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

#include <filesystem>

#include "project/incomplete_read.h"
#include "project/project_check.h"
#include "results/run_stop_reason.h"
#include "shell/analysis_run.h"
#include "shell/main_form.h"
#include "shell/qt_result_commands.h"

namespace corvex {

namespace {

TEditorKind EditorOf(TCheckEditor editor, bool circular) {
  switch (editor) {
    case TCheckEditor::PileMaterial:
      return TEditorKind::PileMaterial;
    case TCheckEditor::PileSection:
      return circular ? TEditorKind::CircularPile : TEditorKind::NoncircularPile;
    case TCheckEditor::SoilLayers:
      return TEditorKind::SoilLayers;
    case TCheckEditor::ComputationMethods:
      return TEditorKind::ComputationMethods;
    case TCheckEditor::ControlOptions:
      return TEditorKind::ControlOptions;
    case TCheckEditor::ExtraTzDepths:
      return TEditorKind::ExtraTzDepths;
    case TCheckEditor::CptData:
      return TEditorKind::CptData;
    case TCheckEditor::ProjectFile:
      break;  // the file itself: no editor holds it (OpenFinding opens none)
  }
  return TEditorKind::SoilLayers;
}

// The object name of a value's numeric field in its editor window.
const char* FieldName(TCheckField field, bool circular) {
  switch (field) {
    case TCheckField::None:
      return nullptr;
    case TCheckField::TotalLength:
      return circular ? "DataEdit10" : "DataEdit5";
    case TCheckField::StickupLength:
      return "DataEdit1";
    case TCheckField::OuterDiameter:
      return "DataEdit8";
    case TCheckField::InnerDiameter:
      return "DataEdit9";
    case TCheckField::EndSectionLength:
      return "DataEdit11";
    case TCheckField::EndSectionDiameter:
      return "DataEdit12";
    case TCheckField::ZeroFrictionLength:
      return circular ? "DataEdit13" : "DataEdit6";
    case TCheckField::Perimeter:
      return "DataEdit3";
    case TCheckField::TipArea:
      return "DataEdit4";
    case TCheckField::Modulus:
      return "deModulus";
    case TCheckField::TaperAngle:
      return "deAngle";
    case TCheckField::Increment:
      return "DataEdit3";
    case TCheckField::TensionFactor:
      return "deREDUCT";
  }
  return nullptr;
}

// Opens the editor of a finding with the cursor in the value's field, or, in the soil-layer
// window, on the layer concerned.
void OpenFinding(TMainForm& form, const TCheckFinding& finding) {
  if (finding.Editor == TCheckEditor::ProjectFile) return;
  const bool circular = form.Session().Circular();
  form.OpenEditor(EditorOf(finding.Editor, circular));
  QMdiSubWindow* active = form.MdiArea() ? form.MdiArea()->activeSubWindow() : nullptr;
  QWidget* editor = active ? active->widget() : nullptr;
  if (editor == nullptr) return;
  if (const char* name = FieldName(finding.Field, circular)) {
    if (auto* field = editor->findChild<QLineEdit*>(name)) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    }
  }
  if (finding.Layer >= 1) {
    if (auto* grid = editor->findChild<QTableWidget*>("LayerGrid")) {
      if (finding.Layer <= grid->rowCount()) grid->setCurrentCell(finding.Layer - 1, 0);
    }
  }
}

}  // namespace

bool CheckBeforeRun(TMainForm& form) {
  TProjectSession& session = form.Session();
  std::vector<TCheckFinding> findings = CheckProject(session.Project(), session.Tables());
  // A file that was not read whole is listed first, as corvexrun --check lists it.
  if (const std::string& problem = session.Project().IncompleteRead; !problem.empty())
    findings.insert(findings.begin(), IncompleteReadFinding(session.FileName(), problem));
  if (findings.empty()) return true;
  const bool errors = HasErrors(findings);
  std::vector<std::string> lines;
  for (const TCheckFinding& finding : findings) lines.push_back(FindingLine(finding));
  const std::string heading =
      errors ? "The analysis cannot start: the project has errors. Correct them and run it again."
             : "The project has values outside the ranges usually expected. Check them, or run the "
               "analysis anyway.";
  const TListChoice choice =
      form.Messages().ShowList(heading, lines, errors ? std::string() : std::string("Run anyway"));
  if (choice.Action == TListChoice::TAction::OpenEntry && choice.Entry >= 0 &&
      choice.Entry < static_cast<int>(findings.size()))
    OpenFinding(form, findings[static_cast<std::size_t>(choice.Entry)]);
  return !errors && choice.Action == TListChoice::TAction::Proceed;
}

void ReportStoppedRun(TMainForm& form, const TAnalysisResult& result) {
  TProjectSession& session = form.Session();
  // Whatever the graphs hold comes from an earlier run of another input.
  session.SetResultsLoaded(false);
  std::error_code error;
  std::filesystem::remove(session.SiblingPath(".gwi"), error);

  const std::string& report = result.Paths.ReportFile;
  const bool haveReport = std::filesystem::is_regular_file(report, error);
  const std::string reason = haveReport ? RunStopReasonOfFile(report) : std::string();
  const std::string text = RunStopMessage(result.EngineStatus, reason, haveReport);
  // The result buttons follow, and the windows of the earlier results close before the report
  // is offered, so that the report's window stays open.
  form.CheckSpeedButtons();
  form.CloseAllChildren();
  if (haveReport)
    OfferReport(form, text);
  else
    form.Messages().Warning(text);
}

void OfferReport(TMainForm& form, const std::string& question) {
  // The report opens in the program's own report window, as Computation > View Output does;
  // the external text viewer stays a choice of that window's menu.
  if (form.Messages().Confirm(question) == TMessageAnswer::Yes) ShowReportWindow(form);
}

}  // namespace corvex
