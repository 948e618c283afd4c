// The CPT data window: the file of cone data and its layout, and the three profile plots.
// The project's CPT points always hold qc values; the converted SPT and Su profiles are drawn
// in graphs of their own.
#pragma once

#include <functional>
#include <memory>

#include "editors/cpt_import.h"
#include "editors/editor_window.h"

class QLineEdit;
class QPushButton;

namespace corvex {

class TGraphPlot;
class TCptImportDialog;

class TDlgInputMotion : public TEditorWindow {
  Q_OBJECT
 public:
  explicit TDlgInputMotion(TEditorHost& host, QWidget* parent = nullptr);
  ~TDlgInputMotion() override;

  QLineEdit* EdtWord = nullptr;
  QPushButton* BtnBrowse = nullptr;
  TDataEdit* DataEdit1 = nullptr;  // data lines
  TDataEdit* DataEdit4 = nullptr;  // header lines
  TDataEdit* DataEdit5 = nullptr;  // columns
  TDataEdit* DataEdit6 = nullptr;  // Ua
  QPushButton* Image1 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QPushButton* Button1 = nullptr;        // Edit File
  QPushButton* BtnImportFile = nullptr;  // Import from file...

  // Reads a field CPT file (GEF, AGS4 or CSV, told from its content), shows its preview and,
  // when the user accepts it, replaces the project's points and shows the qc profile. A file
  // that cannot be read is told with its line and reason. True when the points were replaced.
  bool ImportFromFile(const QString& path);
  // Runs the preview dialog (modal); tests drive the dialog in its place.
  std::function<int(TCptImportDialog&)> ExecImportDialog;

  // Imports with a conversion and shows its graph; false when nothing was shown.
  bool ShowProfile(TCptConversion conversion);
  TGraphPlot& Graph(TCptConversion conversion);

 protected:
  void LoadControls() override;
  void StoreControls() override;

 private:
  TCptImportSettings Settings();
  // The qc profile shows the project's points, not results: when they changed under an open
  // profile (an undo of an import, a unit switch) its window shows them at once.
  void FollowProjectPoints();
  // Puts the points into the graph of a conversion with its captions and units.
  TGraphPlot& FillGraph(TCptConversion conversion, int units, const std::vector<TCptPoint>& points);
  std::unique_ptr<TGraphPlot> graphs_[3];
};

}  // namespace corvex
