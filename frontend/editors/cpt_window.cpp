/*
 * Runs the CPT data window. It has a form for the fixed-layout import (file name, data lines,
 * header lines, columns, Ua), buttons that draw the qc, converted SPT and converted Su profiles,
 * and an import of field files through the preview dialog. The window owns one graph per
 * conversion, indexed by the enum's value. Only the qc profile and the field import write the
 * project's CptPoints and CptCount and mark it modified; the SPT and Su buttons only draw.
 * LoadControls and StoreControls move the layout fields between the form and the project, while Ua
 * stays in the form.
 */
#include "editors/cpt_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "editors/cpt_import_dialog.h"
#include "plots/qt_plot_windows.h"
#include "project/cpt_format.h"
#include "project/program_data.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"
#include "results/graph_plot.h"

namespace corvex {

TDlgInputMotion::TDlgInputMotion(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("DlgInputMotion");
  setWindowTitle("Data of Cone Penetration Test");
  // graphs_ is indexed by TCptConversion (Qc 0, Spt 1, Su 2). Each graph gets plot windows in the
  // host's MDI area when there is one.
  for (auto& g : graphs_) {
    g = std::make_unique<TGraphPlot>();
    g->Caption = "CPT Data";
    g->XCaption = "Qu";
    g->YCaption = "Depth";
    g->XOnTop = true;
    if (Host().MdiArea()) OpenPlotWindowsIn(*Host().MdiArea(), *g);
  }
  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(new QLabel("Name of file for input cone data", this), row++, 0, 1, 2);
  EdtWord = new QLineEdit(this);
  EdtWord->setObjectName("EdtWord");
  BtnBrowse = new QPushButton("&Browse...", this);
  BtnBrowse->setObjectName("BtnBrowse");
  grid->addWidget(EdtWord, row, 0);
  grid->addWidget(BtnBrowse, row++, 1);
  // Adds a labelled numeric field at the next grid row and advances row; min and max go to the
  // field's own range checks.
  auto field = [&](TDataEdit*& f, const char* name, const char* caption, double min, double max,
                   double value, bool integer) {
    f = NewField(caption);
    f->setObjectName(name);
    f->SetIntegerOnly(integer);
    f->SetMinVal(min);
    f->SetMaxVal(max);
    f->SetNumber(value);
    grid->addWidget(f->EditLabel(), row, 0);
    grid->addWidget(f, row++, 1);
  };
  field(DataEdit1, "DataEdit1", "Number of data lines to be read from the file", 2, 2147483647, 2,
        true);
  field(DataEdit4, "DataEdit4", "Number of header lines in file containing cone data", 0, 50, 0,
        true);
  // The column minimum of 2 matches ImportCpt, which takes Y from the first number of a line and
  // the converted value from the second.
  field(DataEdit5, "DataEdit5", "Number of data columns per line to be read from the data file", 2,
        20, 2, true);
  grid->addWidget(new QLabel("( The first two columns are reserved for Depth and  Qc )", this),
                  row++, 0, 1, 2);
  // Ua may be any number, negative included; ImportCpt multiplies every converted value by it.
  field(DataEdit6, "DataEdit6", "Unit conversion factor for stress, Ua", -1e100, 1e100, 1, false);
  grid->addWidget(
      new QLabel("( ksf is required for English units and kPa is used for S.I. units)", this),
      row++, 0, 1, 2);
  grid->addWidget(
      new QLabel("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)", this), row++,
      0, 1, 2);
  Image1 = new QPushButton(" Graphics Button - Qc versus depth", this);
  Image1->setObjectName("Image1");
  SpeedButton1 = new QPushButton(" Graphics Button - Converted SPT versus depth", this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton2 = new QPushButton(" Graphics Button - Converted Su versus depth", this);
  SpeedButton2->setObjectName("SpeedButton2");
  for (QPushButton* b : {Image1, SpeedButton1, SpeedButton2}) grid->addWidget(b, row++, 0, 1, 2);
  BtnImportFile = new QPushButton("Import from file...", this);
  BtnImportFile->setObjectName("BtnImportFile");
  BtnImportFile->setToolTip(
      "Read the points of a GEF, AGS4 or CSV file, in its own units, after a preview");
  grid->addWidget(BtnImportFile, row++, 0, 1, 2);
  Button1 = new QPushButton("Edit File", this);
  Button1->setObjectName("Button1");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("Button2");
  grid->addWidget(Button1, row, 0, Qt::AlignLeft);
  grid->addWidget(close, row, 1);
  connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
  connect(EdtWord, &QLineEdit::textChanged, this,
          [this](const QString& text) { Button1->setEnabled(!text.isEmpty()); });
  connect(Image1, &QPushButton::clicked, this, [this] { ShowProfile(TCptConversion::Qc); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { ShowProfile(TCptConversion::Spt); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { ShowProfile(TCptConversion::Su); });
  connect(BtnImportFile, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(
        this, "Import CPT Data", QString(),
        "CPT files (*.gef *.GEF *.ags *.AGS *.csv *.CSV *.txt *.TXT);;All Files (*)");
    if (!path.isEmpty()) ImportFromFile(path);
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Host().ShowTextFile(EdtWord->text()); });
  connect(BtnBrowse, &QPushButton::clicked, this, [this] {
    QFileDialog dialog(this, QString(), EdtWord->text(),
                       "CPT recors(.txt) (*.txt *.acc);;All Files (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      EdtWord->setText(dialog.selectedFiles().front());
  });
  // A fixed size of 458 by 422 or, when the captions in this font need more, as large as
  // the content so that no label is cut.
  setFixedSize(sizeHint().expandedTo(QSize(458, 422)));
  FormActivate();
}

TDlgInputMotion::~TDlgInputMotion() = default;

TGraphPlot& TDlgInputMotion::Graph(TCptConversion conversion) {
  // The enum value is the array index, so only the three enumerators are valid here.
  return *graphs_[static_cast<int>(conversion)];
}

TGraphPlot& TDlgInputMotion::FillGraph(TCptConversion conversion, int units,
                                       const std::vector<TCptPoint>& points) {
  TGraphPlot& graph = Graph(conversion);
  const TCptGraphTexts texts = CptGraphTexts(conversion, units);
  graph.Caption = texts.Caption;
  graph.XCaption = texts.XCaption;
  graph.YCaption = texts.YCaption;
  graph.SetUnits(units);
  graph.SetLineCount(1);
  // Each fill replaces the earlier line, so each profile button redraws from scratch.
  graph.Lines(0).Points.clear();
  for (const TCptPoint& p : points) graph.Lines(0).Points.push_back({p.X, p.Y});
  graph.Lines(0).Name = texts.CurveName;
  return graph;
}

TCptImportSettings TDlgInputMotion::Settings() {
  TCptImportSettings s;
  s.FileName = EdtWord->text().toStdString();
  s.DataLines = DataEdit1->Number();
  s.HeaderLines = DataEdit4->Number();
  s.Columns = DataEdit5->Number();
  s.Ua = DataEdit6->Number();
  return s;
}

bool TDlgInputMotion::ShowProfile(TCptConversion conversion) {
  // Invalid fields or a missing file return before anything in the project changes.
  if (!FieldsValid()) return false;
  if (!QFileInfo(EdtWord->text()).isFile()) {
    Messages().ShowMessage("File " + EdtWord->text().toStdString() + " does not exists");
    return false;
  }
  const int units = Project().Units;
  std::vector<TCptPoint> points;
  const bool read = ImportCpt(Settings(), conversion, units, points, Messages());
  if (conversion == TCptConversion::Qc) {
    // The project keeps the qc points (also those read before a failure, as the graph does).
    Project().CptPoints = points;
    Project().CptCount = static_cast<int>(points.size());
    Host().SetModified(true);
  }
  // The graph is filled even after a read failure, but its window opens only when the whole file
  // was read.
  TGraphPlot& graph = FillGraph(conversion, units, points);
  if (read) graph.ShowPlot();
  return read;
}

bool TDlgInputMotion::ImportFromFile(const QString& path) {
  std::string text;
  try {
    text = ReadCptSourceText(path.toStdString());
  } catch (const ECptFileError& e) {
    // A source that cannot be loaded is reported with the reader's own message, and nothing
    // changes.
    Messages().Information(e.what());
    return false;
  }
  const int units = Project().Units;
  // GEF, AGS4 and AGS3 files say everything the reader needs: a fault is told at once. A CSV file
  // may only need its columns or units chosen, which the preview offers.
  if (DetectCptFormat(text) != TCptFileFormat::Csv) {
    try {
      // This trial read, with an empty file name, only checks the file; its result is dropped and
      // the dialog reads the text again.
      ReadCptSoundings(text, std::string());
    } catch (const ECptFileError& e) {
      // The message joins the format name, the path and the reader's reason, with a carriage
      // return before the reason.
      Messages().Information("The " + std::string(CptFormatName(DetectCptFormat(text))) + " file " +
                             path.toStdString() + " cannot be read.\r" + e.what());
      return false;
    }
  }
  TCptImportDialog dialog(path, std::move(text), units, this);
  // When ExecImportDialog is set it runs in place of the modal exec, so the dialog can be driven
  // without an event loop.
  const int answer = ExecImportDialog ? ExecImportDialog(dialog) : dialog.exec();
  // Cancel, or accept with no readable sounding, leaves both the project and the remembered choice
  // untouched.
  if (answer != QDialog::Accepted || !dialog.Sounding()) return false;
  dialog.RememberChoice();
  std::vector<TCptPoint> points = dialog.Points();
  // An empty list, or one still over the limit because thinning was not chosen, is refused here as
  // well.
  if (points.empty() || points.size() > kMaxEngineCptPoints) return false;
  Project().CptPoints = points;
  Project().CptCount = static_cast<int>(points.size());
  Host().SetModified(true);
  FillGraph(TCptConversion::Qc, units, points).ShowPlot();
  return true;
}

void TDlgInputMotion::LoadControls() {
  const TProgramData& p = Project();
  EdtWord->setText(QString::fromStdString(p.CptImportFileName));
  Button1->setEnabled(!EdtWord->text().isEmpty());
  // A stored 0 for data lines or columns keeps the field's current value; 0 header lines is a real
  // count and is loaded as it is.
  if (p.CptDataLines != 0) DataEdit1->SetNumber(p.CptDataLines);
  DataEdit4->SetNumber(p.CptHeaderLines);
  if (p.CptColumns != 0) DataEdit5->SetNumber(p.CptColumns);
}

void TDlgInputMotion::StoreControls() {
  TProgramData& p = Project();
  const TCptImportSettings s = Settings();
  // Values are compared as rounded integers, the form in which they are stored, so the project is
  // marked modified only when one of the four differs.
  const bool changed =
      s.FileName != p.CptImportFileName || std::lround(s.DataLines) != p.CptDataLines ||
      std::lround(s.HeaderLines) != p.CptHeaderLines || std::lround(s.Columns) != p.CptColumns;
  p.CptImportFileName = s.FileName;
  p.CptDataLines = static_cast<std::int32_t>(std::lround(s.DataLines));
  p.CptHeaderLines = static_cast<std::int32_t>(std::lround(s.HeaderLines));
  p.CptColumns = static_cast<std::int32_t>(std::lround(s.Columns));
  if (changed) Host().SetModified(true);
}

}  // namespace corvex
