// Computation > Pile Size Study: the window where the engineer lists candidate sections of the
// project's pile, gives the design load and the design basis (a factor of safety, resistance
// factors or partial factors, with the presets of the design codes), runs one analysis per
// candidate (with a progress bar and Cancel) and reads, per candidate and method, the
// penetration from which the pile carries the load down to its length; the design chart opens
// in the program's plot window.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "qt/committing_child.h"
#include "results/calculation_report.h"
#include "results/graph_plot.h"
#include "study/pile_size_study.h"
#include "study/study_results.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace corvex {

class TDesignBasisPanel;
class TMainForm;

inline constexpr const char* kStudyWindowTitle = "Pile Size Study";

class TStudyWindow : public QWidget, public TCommittingChild {
  Q_OBJECT

 public:
  explicit TStudyWindow(TMainForm& form, QWidget* parent = nullptr);
  ~TStudyWindow() override;

  // Asks for a file name: (caption, filter, save) → the path, or empty when cancelled. The
  // platform's file dialog unless a test replaces it.
  std::function<QString(const QString&, const QString&, bool)> AskFileName;

  // The study as the window's fields hold it; false with the reason when a field is not valid.
  bool ReadStudy(TPileSizeStudy& study, QString& problem) const;
  // Puts a study into the fields (rows of candidates, load, design basis).
  void ShowStudy(const TPileSizeStudy& study);

  // Run: every candidate through the analysis run; Cancel stops it after the current one.
  void RunClick();
  void CancelClick();
  bool Running() const { return running_; }
  // Reads candidates from a CSV file into the table, replacing its rows.
  void ImportCsvClick();
  // Saves the study beside the project.
  void SaveStudyClick();
  // Writes the result table as CSV.
  void ExportCsvClick();
  // Opens the study's design chart in the plot window.
  void ShowGraphClick();

  // The study edits nothing of the project.
  void FormDeactivate() override {}
  // After a unit switch of the project: the load and the candidates are converted to the new
  // system and the results of the old one are dropped.
  void ReloadFromProject() override;

  TGraphPlot& Graph() { return graph_; }
  // The study's design chart and result table for the calculation report; nothing before a
  // completed run.
  std::vector<TReportExtraSection> ReportSections() const;
  const std::vector<TStudyRow>& Rows() const { return rows_; }
  QTableWidget* CandidateTable() const { return candidates_; }
  QTableWidget* ResultTable() const { return resultTable_; }
  TDesignBasisPanel* BasisPanel() const { return basis_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void RefreshUnitLabels();
  void AddCandidateRow();
  void DeleteCandidateRow();
  void CellEdited(int row, int column);
  // What is wrong with the values of a candidate row as typed so far, or empty.
  QString RowProblem(int row) const;
  void ShowCandidates(const std::vector<TStudyCandidate>& candidates);
  void ShowResults();
  void ClearResults();
  void SetRunning(bool running);
  QString StudyFile() const;

  TMainForm& form_;
  bool circular_ = true;
  int units_ = 1;
  bool running_ = false;
  bool cancelRequested_ = false;
  bool filling_ = false;

  QLabel* loadLabel_ = nullptr;
  QLineEdit* load_ = nullptr;
  TDesignBasisPanel* basis_ = nullptr;
  QTableWidget* candidates_ = nullptr;
  std::vector<QPushButton*> inputButtons_;  // add, delete, import and save rows
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* resultTable_ = nullptr;
  QPushButton* showGraph_ = nullptr;
  QPushButton* exportCsv_ = nullptr;

  TStudyResults results_;
  double shownLoad_ = 0.0;
  TDesignBasis shownBasis_;
  std::vector<TStudyRow> rows_;
  TGraphPlot graph_;
};

// Opens the study window of the main window's project, or brings the open one forward.
void OpenStudyWindow(TMainForm& form);

}  // namespace corvex
