#include "study/study_window.h"

#include <QApplication>
#include <QBrush>
#include <QCloseEvent>
#include <QColor>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plots/qt_plot_windows.h"
#include "project/atomic_file.h"
#include "project/domain_codes.h"
#include "project/in_out_error.h"
#include "project/number_format.h"
#include "project/units.h"
#include "qt/qt_model_lifetime.h"
#include "qt/refused_cell.h"
#include "shell/analysis_run.h"
#include "shell/main_caption.h"
#include "shell/main_form.h"
#include "shell/qt_calculation_report.h"
#include "shell/run_check_command.h"
#include "study/design_basis_panel.h"
#include "study/study_graph.h"
#include "study/study_runner.h"

namespace corvex {

namespace {

constexpr const char* kStudyFilter = "CSV files (*.csv);;All files (*)";

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// At most ten significant digits: a wall thickness worked out from two diameters shows as
// 0.5, not with the noise of its last binary digits.
QString number(double value) { return QString::number(value, 'g', 10); }

// The method names of the project's selected methods, in the order the engine writes them.
QString selectedMethods(const TProgramData& project) {
  struct TNamed {
    TDesignMethod code;
    const char* name;
    bool offshore;
  };
  constexpr TNamed kOrder[] = {{TDesignMethod::UserSpecified, "User-specified", false},
                               {TDesignMethod::Fhwa, "FHWA", false},
                               {TDesignMethod::Usace, "USACE", false},
                               {TDesignMethod::RevisedLambda, "Revised Lambda", false},
                               {TDesignMethod::Api, "API RP 2A", false},
                               {TDesignMethod::Ngi, "NGI", true},
                               {TDesignMethod::IcpMtd, "ICP/MTD", true},
                               {TDesignMethod::Fugro, "Fugro", true},
                               {TDesignMethod::Uwa, "UWA", true}};
  QStringList names;
  for (const TNamed& method : kOrder) {
    if (IsOn(project.Method(method.code)) && (!method.offshore || IsOn(project.OffshoreEdition)))
      names << method.name;
  }
  return names.isEmpty() ? QString("none") : names.join(", ");
}

}  // namespace

TStudyWindow::TStudyWindow(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName("PileSizeStudy");
  setWindowTitle(kStudyWindowTitle);
  const TProgramData& project = form_.Session().Project();
  circular_ = project.Circular;
  units_ = project.Units;
  AskFileName = [this](const QString& caption, const QString& filter, bool save) {
    return save ? QFileDialog::getSaveFileName(this, caption, QString(), filter)
                : QFileDialog::getOpenFileName(this, caption, QString(), filter);
  };
  BuildLayout();
  if (form_.MdiArea() != nullptr) OpenPlotWindowsIn(*form_.MdiArea(), graph_);
  // While the window is open, the calculation report carries its design chart and table.
  form_.CalculationReport().ExtraSections = [this] { return ReportSections(); };
  form_.CalculationReport().DesignLoad = [this]() -> std::optional<double> {
    if (rows_.empty()) return std::nullopt;
    return shownLoad_;
  };

  // A study saved beside the project comes back; without one, the project's own section is
  // the first candidate.
  TPileSizeStudy study;
  study.Circular = circular_;
  study.Units = units_;
  const QString file = StudyFile();
  bool loaded = false;
  if (!file.isEmpty() && std::filesystem::is_regular_file(file.toStdString())) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    std::string error;
    TPileSizeStudy read;
    if (ParseStudyFile(in, read, error) && read.Circular == circular_) {
      // A study saved before the project's unit system changed comes back in the new one.
      ConvertStudyUnits(read, units_);
      study = read;
      loaded = true;
    } else {
      status_->setText("The study file " + file + " could not be read (" + fromStd(error) +
                       "); a new study was started.");
    }
  }
  if (!loaded) {
    study.Candidates.push_back({"Project pile",
                                circular_ ? project.OuterDiameter : project.Perimeter,
                                circular_ ? project.InnerDiameter : project.TipArea});
  }
  ShowStudy(study);
  SetRunning(false);
}

TStudyWindow::~TStudyWindow() {
  form_.CalculationReport().ExtraSections = nullptr;
  form_.CalculationReport().DesignLoad = nullptr;
}

std::vector<TReportExtraSection> TStudyWindow::ReportSections() const {
  if (rows_.empty()) return {};
  return {StudyReportSection(rows_, units_, results_.Tension, shownLoad_, shownBasis_, &graph_)};
}

QString TStudyWindow::StudyFile() const {
  const std::string project = form_.Session().FileName();
  if (std::filesystem::path(project).filename() == kDefaultProjectName) return {};
  return fromStd(StudyFilePath(project));
}

void TStudyWindow::BuildLayout() {
  const TProgramData& project = form_.Session().Project();

  auto* top = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  load_ = new QLineEdit(this);
  load_->setObjectName("DesignLoad");
  loadLabel_ = new QLabel(this);
  fields->addRow(loadLabel_, load_);
  auto* methods =
      new QLabel("Methods (as selected in the project): " + selectedMethods(project), this);
  methods->setObjectName("StudyMethods");
  fields->addRow(methods);
  top->addLayout(fields);
  basis_ = new TDesignBasisPanel(this);
  top->addWidget(basis_);

  candidates_ = new QTableWidget(this);
  candidates_->setObjectName("Candidates");
  candidates_->setColumnCount(circular_ ? 4 : 3);
  candidates_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  connect(candidates_, &QTableWidget::cellChanged, this, &TStudyWindow::CellEdited);
  top->addWidget(
      new QLabel(circular_ ? "Candidate sections (give the wall thickness or the inside diameter):"
                           : "Candidate sections:",
                 this));
  top->addWidget(candidates_, 2);

  auto* rowButtons = new QHBoxLayout;
  auto button = [this](QHBoxLayout* row, const char* name, const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, slot);
    row->addWidget(b);
    return b;
  };
  inputButtons_ = {
      button(rowButtons, "AddRow", "&Add Row", &TStudyWindow::AddCandidateRow),
      button(rowButtons, "DeleteRow", "&Delete Row", &TStudyWindow::DeleteCandidateRow),
      button(rowButtons, "ImportCsv", "&Import CSV...", &TStudyWindow::ImportCsvClick),
      button(rowButtons, "SaveStudy", "Sa&ve Study", &TStudyWindow::SaveStudyClick)};
  rowButtons->addStretch();
  run_ = button(rowButtons, "Run", "&Run", &TStudyWindow::RunClick);
  cancel_ = button(rowButtons, "Cancel", "&Cancel", &TStudyWindow::CancelClick);
  top->addLayout(rowButtons);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("Progress");
  top->addWidget(progress_);
  status_ = new QLabel(this);
  status_->setObjectName("Status");
  status_->setWordWrap(true);
  top->addWidget(status_);

  resultTable_ = new QTableWidget(this);
  resultTable_->setObjectName("Results");
  resultTable_->setColumnCount(static_cast<int>(StudyTableHeadings(units_, false).size()));
  resultTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  resultTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  top->addWidget(resultTable_, 3);

  auto* resultButtons = new QHBoxLayout;
  resultButtons->addStretch();
  showGraph_ = button(resultButtons, "ShowGraph", "Show Gra&ph", &TStudyWindow::ShowGraphClick);
  exportCsv_ = button(resultButtons, "ExportCsv", "&Export CSV...", &TStudyWindow::ExportCsvClick);
  top->addLayout(resultButtons);
  RefreshUnitLabels();
  resize(980, 760);
}

void TStudyWindow::RefreshUnitLabels() {
  const bool english = IsEnglish(units_);
  const QString force = english ? "kip" : "kN";
  const QString size = english ? "in" : "mm";
  const bool tension = form_.Session().Project().LoadingType == Code(TLoading::Tension);
  loadLabel_->setText(
      QString("Design load, %1 (%2):").arg(tension ? "tension" : "compression", force));
  // The label is set after the field was made: the field takes its name from it here.
  load_->setAccessibleName(
      QString("Design load, %1 (%2)").arg(tension ? "tension" : "compression", force));
  QStringList headers{"Label"};
  if (circular_) {
    headers << QString("Outside Diameter (%1)").arg(size)
            << QString("Wall Thickness (%1)").arg(size)
            << QString("Inside Diameter (%1)").arg(size);
  } else {
    headers << QString("Perimeter (%1)").arg(size)
            << QString("Tip Area (%1)").arg(english ? "in^2" : "m^2");
  }
  candidates_->setHorizontalHeaderLabels(headers);
  QStringList headings;
  for (const std::string& heading : StudyTableHeadings(units_, tension)) {
    QString shown = fromStd(heading);
    shown[0] = shown[0].toUpper();
    headings << shown;
  }
  headings[0] = "Candidate";
  resultTable_->setHorizontalHeaderLabels(headings);
}

void TStudyWindow::ReloadFromProject() {
  const int system = form_.Session().Units();
  if (system == units_ || running_) return;
  // Each value that reads as a number changes with the system; other text stays as typed.
  auto convert = [](QString text, double factor) {
    double value = 0.0;
    return ReadNumber(text.toStdString(), value) ? number(value * factor) : text;
  };
  const double force = units::Factor(units_, system, "F1");
  const double size = units::Factor(units_, system, "L1");
  const double area = units::Factor(units_, system, "L^2");
  filling_ = true;
  load_->setText(convert(load_->text(), force));
  for (int r = 0; r < candidates_->rowCount(); ++r) {
    for (int c = 1; c < candidates_->columnCount(); ++c) {
      QTableWidgetItem* item = candidates_->item(r, c);
      if (item != nullptr) item->setText(convert(item->text(), circular_ || c == 1 ? size : area));
    }
  }
  filling_ = false;
  units_ = system;
  RefreshUnitLabels();
  ClearResults();
  SetRunning(false);
  status_->setText("The values were converted to the project's new units; run the study again.");
}

void TStudyWindow::ShowStudy(const TPileSizeStudy& study) {
  filling_ = true;
  load_->setText(study.DesignLoad > 0.0 ? number(study.DesignLoad) : QString());
  filling_ = false;
  basis_->ShowBasis(study.Basis);
  ShowCandidates(study.Candidates);
}

void TStudyWindow::ShowCandidates(const std::vector<TStudyCandidate>& candidates) {
  filling_ = true;
  candidates_->setRowCount(static_cast<int>(candidates.size()));
  for (int r = 0; r < candidates_->rowCount(); ++r) {
    const TStudyCandidate& c = candidates[static_cast<std::size_t>(r)];
    candidates_->setItem(r, 0, new QTableWidgetItem(fromStd(c.Label)));
    candidates_->setItem(r, 1, new QTableWidgetItem(number(c.First)));
    if (circular_) {
      candidates_->setItem(r, 2, new QTableWidgetItem(number((c.First - c.Second) / 2.0)));
      candidates_->setItem(r, 3, new QTableWidgetItem(number(c.Second)));
    } else {
      candidates_->setItem(r, 2, new QTableWidgetItem(number(c.Second)));
    }
  }
  filling_ = false;
}

// A circular candidate's wall thickness and inside diameter follow each other; a new outside
// diameter keeps the wall thickness. Each entry is checked as it is typed: text that is not a
// number, a negative size or a section that cannot be (an inside diameter not below the
// outside one) is refused in its cell with the reason, and the cell keeps the focus.
void TStudyWindow::CellEdited(int row, int column) {
  if (filling_ || column < 1) return;
  auto value = [this, row](int c, double& v) {
    const QTableWidgetItem* item = candidates_->item(row, c);
    return item != nullptr && ReadNumber(item->text().toStdString(), v);
  };
  QTableWidgetItem* edited = candidates_->item(row, column);
  const QString text = edited ? edited->text().trimmed() : QString();
  QString problem;
  double typed = 0.0;
  if (!text.isEmpty() && !ReadNumber(text.toStdString(), typed))
    problem = QString("\"%1\" is not a number.").arg(text);
  else if (!text.isEmpty() && typed < 0.0)
    problem = "A size must not be negative.";

  // The other value of the pair that follows from this entry, when there is one.
  int derivedColumn = -1;
  double derived = 0.0;
  double od = 0.0, wall = 0.0, id = 0.0;
  if (problem.isEmpty() && circular_ && value(1, od)) {
    if ((column == 1 || column == 2) && value(2, wall)) {
      derivedColumn = 3;
      derived = od - 2.0 * wall;
    } else if ((column == 3 || column == 1) && value(3, id)) {
      derivedColumn = 2;
      derived = (od - id) / 2.0;
    }
  }
  if (problem.isEmpty()) {
    TStudyCandidate candidate;
    const int second = circular_ ? 3 : 2;
    const bool haveFirst = value(1, candidate.First);
    const bool haveSecond =
        derivedColumn == 3 ? (candidate.Second = derived, true) : value(second, candidate.Second);
    if (haveFirst && haveSecond) problem = fromStd(CandidateProblem(candidate, circular_));
    if (!problem.isEmpty()) problem[0] = problem[0].toUpper(), problem += ".";
  }

  filling_ = true;
  if (problem.isEmpty() && derivedColumn > 0) {
    if (candidates_->item(row, derivedColumn) == nullptr)
      candidates_->setItem(row, derivedColumn, new QTableWidgetItem);
    candidates_->item(row, derivedColumn)->setText(number(derived));
  }
  for (int c = 1; c < candidates_->columnCount(); ++c) {
    if (QTableWidgetItem* item = candidates_->item(row, c))
      ShowCellRefusal(*item, c == column ? problem : QString());
  }
  filling_ = false;
  if (problem.isEmpty()) return;
  status_->setText(QString("Row %1: %2").arg(row + 1).arg(problem));
  form_.Messages().Information(QString("Row %1: %2").arg(row + 1).arg(problem).toStdString());
  QMetaObject::invokeMethod(
      this,
      [this, row, column] {
        if (row < candidates_->rowCount()) candidates_->setCurrentCell(row, column);
      },
      Qt::QueuedConnection);
}

void TStudyWindow::AddCandidateRow() {
  const int row = candidates_->rowCount();
  candidates_->insertRow(row);
  candidates_->setCurrentCell(row, 0);
}

void TStudyWindow::DeleteCandidateRow() {
  const int row = candidates_->currentRow();
  if (row >= 0) candidates_->removeRow(row);
}

bool TStudyWindow::ReadStudy(TPileSizeStudy& study, QString& problem) const {
  study = {};
  study.Circular = circular_;
  study.Units = units_;
  if (!ReadNumber(load_->text().toStdString(), study.DesignLoad) || !(study.DesignLoad > 0.0)) {
    problem = "The design load must be a number greater than zero.";
    return false;
  }
  if (!basis_->ReadBasis(study.Basis, problem)) return false;
  const int valueColumn2 = circular_ ? 3 : 2;
  for (int r = 0; r < candidates_->rowCount(); ++r) {
    auto text = [this, r](int c) {
      const QTableWidgetItem* item = candidates_->item(r, c);
      return item ? item->text().trimmed() : QString();
    };
    // A refused entry stays refused until it is put right.
    for (int c = 1; c < candidates_->columnCount(); ++c) {
      const QTableWidgetItem* item = candidates_->item(r, c);
      if (item != nullptr && !item->toolTip().isEmpty()) {
        problem = QString("Row %1: %2").arg(r + 1).arg(item->toolTip());
        return false;
      }
    }
    if (text(0).isEmpty() && text(1).isEmpty() && text(valueColumn2).isEmpty()) continue;
    TStudyCandidate candidate;
    candidate.Label = text(0).toStdString();
    if (candidate.Label.empty()) candidate.Label = "Row " + std::to_string(r + 1);
    if (!ReadNumber(text(1).toStdString(), candidate.First) ||
        !ReadNumber(text(valueColumn2).toStdString(), candidate.Second)) {
      problem = QString("Row %1 of the candidates needs two numbers.").arg(r + 1);
      return false;
    }
    if (const std::string why = CandidateProblem(candidate, circular_); !why.empty()) {
      problem = QString("Row %1 of the candidates: %2.").arg(r + 1).arg(fromStd(why));
      return false;
    }
    study.Candidates.push_back(candidate);
  }
  if (study.Candidates.empty()) {
    problem = "Enter at least one candidate section.";
    return false;
  }
  return true;
}

void TStudyWindow::SetRunning(bool running) {
  running_ = running;
  run_->setEnabled(!running);
  cancel_->setEnabled(running);
  for (QWidget* w : std::initializer_list<QWidget*>{load_, basis_, candidates_})
    w->setEnabled(!running);
  // The candidates being run stay as they are until the study ends.
  for (QPushButton* b : inputButtons_) b->setEnabled(!running);
  const bool haveResults = !running && !rows_.empty();
  showGraph_->setEnabled(haveResults);
  exportCsv_->setEnabled(haveResults);
}

void TStudyWindow::ClearResults() {
  if (TPlotWindow* window = graph_.Window()) window->Destroy();
  results_ = {};
  rows_.clear();
  graph_.SetLineCount(0);
  resultTable_->setRowCount(0);
}

void TStudyWindow::RunClick() {
  if (running_) return;
  TPileSizeStudy study;
  QString problem;
  if (!ReadStudy(study, problem)) {
    form_.Messages().Warning(problem.toStdString());
    return;
  }
  // The candidates are sections of the shape the window was opened for.
  if (form_.Session().Project().Circular != circular_) {
    form_.Messages().Warning(
        "The pile's section changed between circular and noncircular since this "
        "window was opened. Close the Pile Size Study window and open it again.");
    return;
  }
  // The engine runs one analysis at a time.
  if (TAnalysisRun::IsRunning()) {
    form_.Messages().Information(kEngineAlreadyRunningMessage);
    return;
  }
  // The project passes the same check as for Run Analysis: errors stop the study, warnings
  // need "Run anyway".
  if (!CheckBeforeRun(form_)) return;
  ClearResults();
  TProjectSession& session = form_.Session();
  cancelRequested_ = false;
  progress_->setRange(0, static_cast<int>(study.Candidates.size()));
  progress_->setValue(0);
  status_->setText("Running...");
  SetRunning(true);
  // Events are handled between two engine runs; until the study ends nothing may change or
  // replace the project it reads (the main window's commands wait), on every way out.
  struct TProjectHeld {
    TMainForm& form;
    TStudyWindow* study;
    ~TProjectHeld() { form.SetStudyRunning(false, study); }
  } held{form_, this};
  form_.SetStudyRunning(true, this);
  TStudyRunner runner(form_.EngineFolder.toStdString());
  // The study runs on a copy of the project: it changes neither the project nor its
  // modified state.
  const TStudyOutcome outcome =
      runner.RunOnProject(session.Project(), session.Tables(), study, [this](int done, int total) {
        progress_->setValue(done);
        status_->setText(
            QString("Running candidate %1 of %2...").arg(std::min(done + 1, total)).arg(total));
        // Cancel and the window's repainting get their turn between two engine runs.
        QApplication::processEvents();
        return !cancelRequested_;
      });

  switch (outcome.Status) {
    case TStudyOutcome::TStatus::Cancelled:
      progress_->setValue(0);
      status_->setText("The study was cancelled; no results were kept.");
      break;
    case TStudyOutcome::TStatus::Refused:
      progress_->setValue(0);
      status_->setText("The study was not run.");
      form_.Messages().Warning(outcome.Message);
      break;
    case TStudyOutcome::TStatus::Completed:
      results_ = outcome.Results;
      shownLoad_ = study.DesignLoad;
      shownBasis_ = study.Basis;
      ShowResults();
      // The inputs of a completed study are kept beside the project so that it can be
      // reopened and run again; a cancelled or refused one leaves no file behind.
      if (const QString file = StudyFile(); !file.isEmpty()) {
        try {
          WriteStudyFile(file.toStdString(), study);
        } catch (const std::exception& error) {
          status_->setText(status_->text() + QString(" The study file could not be saved: ") +
                           error.what());
        }
      }
      break;
  }
  SetRunning(false);
}

void TStudyWindow::CancelClick() { cancelRequested_ = true; }

void TStudyWindow::ShowResults() {
  rows_ = StudyTable(results_, shownBasis_, shownLoad_);
  RefreshUnitLabels();
  resultTable_->clearSpans();
  resultTable_->setRowCount(static_cast<int>(rows_.size()));
  const int columns = resultTable_->columnCount();
  int notRun = 0, unfactored = 0;
  for (int r = 0; r < resultTable_->rowCount(); ++r) {
    const TStudyRow& row = rows_[static_cast<std::size_t>(r)];
    auto put = [this, r](int c, const QString& text) {
      auto* item = new QTableWidgetItem(text);
      if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      resultTable_->setItem(r, c, item);
    };
    put(0, fromStd(row.Label));
    if (!row.Problem.empty()) {
      ++notRun;
      put(1, "not run: " + fromStd(row.Problem));
      resultTable_->setSpan(r, 1, 1, columns - 1);
      continue;
    }
    put(1, fromStd(row.Method));
    if (!row.BasisProblem.empty()) {
      ++unfactored;
      put(2, fromStd(row.BasisProblem));
      resultTable_->item(r, 2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      resultTable_->setSpan(r, 2, 1, columns - 2);
      continue;
    }
    const std::vector<std::string> cells = StudyRowCells(row);
    for (int c = 2; c < static_cast<int>(cells.size()); ++c)
      put(c, fromStd(cells[static_cast<std::size_t>(c)]));
  }
  FillStudyGraph(graph_, results_, shownBasis_, shownLoad_);
  const QString force = IsEnglish(units_) ? "kip" : "kN";
  QString text = QString("%1 of %2 candidates run. Design load %3 %4, design basis: %5.")
                     .arg(results_.Runs.size() - notRun)
                     .arg(results_.Runs.size())
                     .arg(number(shownLoad_), force, fromStd(BasisSummary(shownBasis_)));
  if (notRun > 0) text += QString(" %1 could not be run.").arg(notRun);
  if (unfactored > 0)
    text += QString(" %1 rows have no design resistance: enter their factors.").arg(unfactored);
  status_->setText(text);
}

void TStudyWindow::ShowGraphClick() {
  if (rows_.empty()) return;
  graph_.ShowPlot();
}

void TStudyWindow::ImportCsvClick() {
  const QString path = AskFileName("Import Candidates", kStudyFilter, false);
  if (path.isEmpty()) return;
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::vector<TStudyCandidate> read;
  std::string error;
  if (!in) {
    form_.Messages().Warning("The file " + path.toStdString() + " cannot be read.");
    return;
  }
  if (!ParseCandidateCsv(in, read, error)) {
    form_.Messages().Warning(path.toStdString() + ", " + error);
    return;
  }
  ShowCandidates(read);
}

void TStudyWindow::SaveStudyClick() {
  TPileSizeStudy study;
  QString problem;
  if (!ReadStudy(study, problem)) {
    form_.Messages().Warning(problem.toStdString());
    return;
  }
  const QString file = StudyFile();
  if (file.isEmpty()) {
    form_.Messages().Information("Save the project first: the study is kept beside it.");
    return;
  }
  try {
    WriteStudyFile(file.toStdString(), study);
    status_->setText("The study was saved in " + file + ".");
  } catch (const std::exception& error) {
    form_.Messages().Warning(std::string("The study could not be saved: ") + error.what());
  }
}

void TStudyWindow::ExportCsvClick() {
  if (rows_.empty()) return;
  QString path = AskFileName("Export Study Table", kStudyFilter, true);
  if (path.isEmpty()) return;
  if (!path.contains('.')) path += ".csv";
  try {
    WriteFileReplacing(path.toStdString(), StudyTableCsv(rows_, units_, results_.Tension, true));
  } catch (const std::exception& error) {
    form_.Messages().Warning(std::string("The table could not be written: ") + error.what());
  }
}

void TStudyWindow::closeEvent(QCloseEvent* event) {
  // The window stays while an engine run is under way; the study stops after it.
  if (running_) {
    cancelRequested_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void OpenStudyWindow(TMainForm& form) {
  QMdiArea* area = form.MdiArea();
  if (area == nullptr) return;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    if (qobject_cast<TStudyWindow*>(sub->widget()) != nullptr) {
      sub->showNormal();
      area->setActiveSubWindow(sub);
      return;
    }
  }
  auto* window = new TStudyWindow(form);
  QMdiSubWindow* sub = area->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  CloseWhenModelEnds(*window, form.Session().Lifetime());
  sub->resize(1000, 760);
  sub->show();
  area->setActiveSubWindow(sub);
}

}  // namespace corvex
