// The preview of a field CPT file (GEF, AGS4, AGS3, CSV) before its points replace the
// project's: the sounding to take (AGS4, AGS3), the header line, the depth and cone-resistance
// columns and units (CSV; the last choice is offered again for a next file that needs one),
// what the reader found, the points in a table and the qc profile in the project's units, and
// the thinning choice when the sounding has more points than the analysis takes.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "project/cpt_format.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QHBoxLayout;

namespace corvex {

class TGraphPlot;
class TPlotForm;

class TCptImportDialog : public QDialog {
  Q_OBJECT
 public:
  // `text` is the whole file; `units` the project's system (1 English, 2 SI).
  TCptImportDialog(const QString& fileName, std::string text, int units, QWidget* parent = nullptr);
  ~TCptImportDialog() override;

  TCptFileFormat Format() const { return format_; }
  // The chosen sounding, null while the file cannot be read with the current choices.
  const TCptSounding* Sounding() const;
  // The points that replace the project's: thinned when chosen, in the project's units.
  std::vector<TCptPoint> Points() const;
  // Keeps the header line, columns and units of a text file for the next file that needs them;
  // called when the points are taken.
  void RememberChoice() const;
  // The reason the file cannot be read with the current choices; empty when it can.
  const std::string& Error() const { return error_; }

  QComboBox* SoundingBox = nullptr;     // AGS4, AGS3
  QSpinBox* HeaderLineBox = nullptr;    // CSV; 0: found by the names
  QComboBox* DepthColumnBox = nullptr;  // CSV
  QComboBox* QcColumnBox = nullptr;
  QComboBox* DepthUnitBox = nullptr;
  QComboBox* QcUnitBox = nullptr;
  QLabel* Summary = nullptr;
  QTableWidget* Table = nullptr;
  QCheckBox* ThinBox = nullptr;
  QPushButton* ReplaceButton = nullptr;
  TGraphPlot& Graph() { return *graph_; }
  TPlotForm* PlotView() const { return plot_; }

 private:
  void FillColumnBoxes();
  void ApplyChoice(const TCsvColumnChoice& choice);
  TCsvColumnChoice Choice() const;
  void ReadFile();
  void ShowSounding();
  void UpdateButtons();

  std::string text_;
  std::string fileName_;
  int units_;
  TCptFileFormat format_;
  std::vector<TCptSounding> soundings_;
  std::string error_;
  std::unique_ptr<TGraphPlot> graph_;
  TPlotForm* plot_ = nullptr;
  QHBoxLayout* previewRow_ = nullptr;
  bool filling_ = false;
};

}  // namespace corvex
