/*
 * Builds the preview dialog for a field CPT file and keeps it in step with the user's choices. The
 * constructor detects the format once and shows only the controls that format uses. For a CSV file
 * whose header does not name its columns, it applies the choice remembered from the last replaced
 * file. Each change of header line, column or unit rebuilds the choice and rereads the whole text
 * in ReadFile, which refills the sounding list and redraws the summary, table, thinning box and
 * plot through ShowSounding. The filling_ flag stops the code's own box changes from starting
 * rereads in the middle of a refill.
 */
#include "editors/cpt_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/cpt_import.h"
#include "plots/plot_form.h"
#include "project/cpt_units.h"
#include "project/domain_codes.h"
#include "results/graph_plot.h"

namespace corvex {

namespace {

const char* const kFromHeader = "as in the header";
const char* const kDepthUnits[] = {"m", "cm", "mm", "ft", "in"};
const char* const kStressUnits[] = {"MPa", "MN/m2", "kPa", "kN/m2", "bar", "kgf/cm2", "tsf", "ksf"};

QString Number(double value) { return QString::number(value, 'g', 6); }

// The header line, columns and units the user chose for the last text file replaced into a
// project, offered again for the next file whose header does not name its columns (exports
// of one cone rig keep one layout). Kept for the program's run.
TCsvColumnChoice& RememberedChoice() {
  // A function-local static: one choice is shared by every dialog during the run, created on first
  // use in its default state.
  static TCsvColumnChoice choice;
  return choice;
}

// A value that no item carries selects the first item; in the column boxes that is the "found by
// its name" entry, whose data is -1.
void SelectData(QComboBox* box, int value) {
  const int index = box->findData(value);
  box->setCurrentIndex(index < 0 ? 0 : index);
}

void SelectUnit(QComboBox* box, const std::string& unit) {
  // An empty unit, or one not in the list, selects index 0, the "as in the header" entry.
  const int index = unit.empty() ? 0 : box->findText(QString::fromStdString(unit));
  box->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace

TCptImportDialog::TCptImportDialog(const QString& fileName, std::string text, int units,
                                   QWidget* parent)
    : QDialog(parent),
      text_(std::move(text)),
      fileName_(QFileInfo(fileName).fileName().toStdString()),
      units_(units),
      format_(DetectCptFormat(text_)),
      graph_(std::make_unique<TGraphPlot>()) {
  setObjectName("CptImportDialog");
  setWindowTitle("Import CPT Data");
  resize(900, 620);
  auto* top = new QVBoxLayout(this);
  top->addWidget(
      new QLabel(QString("File: %1    Format: %2").arg(fileName, CptFormatName(format_)), this));

  auto* choices = new QFormLayout();
  top->addLayout(choices);
  SoundingBox = new QComboBox(this);
  SoundingBox->setObjectName("SoundingBox");
  if (format_ == TCptFileFormat::Ags4 || format_ == TCptFileFormat::Ags3)
    choices->addRow(
        format_ == TCptFileFormat::Ags4 ? "Sounding (location and tests)" : "Sounding (hole)",
        SoundingBox);
  else
    SoundingBox->hide();

  HeaderLineBox = new QSpinBox(this);
  HeaderLineBox->setObjectName("HeaderLineBox");
  // Value 0 means the header line is searched for by name. The top of the range is the file's line
  // count, and at least 1 so the range is never empty.
  HeaderLineBox->setRange(0, std::max<int>(1, static_cast<int>(SplitCptLines(text_).size())));
  HeaderLineBox->setSpecialValueText("found by the column names");
  HeaderLineBox->setMaximumWidth(260);
  DepthColumnBox = new QComboBox(this);
  QcColumnBox = new QComboBox(this);
  DepthUnitBox = new QComboBox(this);
  QcUnitBox = new QComboBox(this);
  DepthColumnBox->setObjectName("DepthColumnBox");
  QcColumnBox->setObjectName("QcColumnBox");
  DepthUnitBox->setObjectName("DepthUnitBox");
  QcUnitBox->setObjectName("QcUnitBox");
  // Item 0 of each unit box stands for the header's own units; Choice turns it into an empty unit
  // string.
  if (format_ == TCptFileFormat::Csv) {
    FillColumnBoxes();
    DepthUnitBox->addItem(kFromHeader);
    for (const char* u : kDepthUnits) DepthUnitBox->addItem(u);
    QcUnitBox->addItem(kFromHeader);
    for (const char* u : kStressUnits) QcUnitBox->addItem(u);
    auto* depthRow = new QHBoxLayout();
    depthRow->addWidget(DepthColumnBox, 1);
    depthRow->addWidget(new QLabel("unit", this));
    depthRow->addWidget(DepthUnitBox);
    auto* qcRow = new QHBoxLayout();
    qcRow->addWidget(QcColumnBox, 1);
    qcRow->addWidget(new QLabel("unit", this));
    qcRow->addWidget(QcUnitBox);
    choices->addRow("Header line", HeaderLineBox);
    choices->addRow("Depth column", depthRow);
    choices->addRow("Cone resistance column", qcRow);
  } else {
    // GEF and AGS files name their own columns, so the CSV controls are hidden. They are still
    // created because Choice and the slots read them.
    for (QWidget* box : std::initializer_list<QWidget*>{HeaderLineBox, DepthColumnBox, QcColumnBox,
                                                        DepthUnitBox, QcUnitBox})
      box->hide();
  }

  Summary = new QLabel(this);
  Summary->setObjectName("Summary");
  Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Summary->setWordWrap(true);
  top->addWidget(Summary);

  previewRow_ = new QHBoxLayout();
  Table = new QTableWidget(0, 2, this);
  Table->setObjectName("PointTable");
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const bool si = IsSI(units_);
  Table->setHorizontalHeaderLabels({si ? "Depth, m" : "Depth, ft", si ? "Qc, kPa" : "Qc, ksf"});
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Table->setMinimumWidth(240);
  Table->setMaximumWidth(300);
  previewRow_->addWidget(Table);
  top->addLayout(previewRow_, 1);

  ThinBox = new QCheckBox(this);
  ThinBox->setObjectName("ThinBox");
  top->addWidget(ThinBox);

  auto* buttons = new QDialogButtonBox(this);
  ReplaceButton = buttons->addButton("Replace the Project's Points", QDialogButtonBox::AcceptRole);
  ReplaceButton->setObjectName("ReplaceButton");
  buttons->addButton(QDialogButtonBox::Cancel);
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const TCptGraphTexts texts = CptGraphTexts(TCptConversion::Qc, units_);
  graph_->Caption = texts.Caption;
  graph_->XCaption = texts.XCaption;
  graph_->YCaption = texts.YCaption;
  graph_->XOnTop = true;
  graph_->SetUnits(units_);
  graph_->SetLineCount(1);
  graph_->Lines(0).Name = texts.CurveName;

  // A file the names do not explain gets the choice made for the last one, when it helps.
  if (format_ == TCptFileFormat::Csv) {
    // The names alone are tried first. Only when that throws does the remembered choice replace
    // the defaults, so a file with readable names never gets an older file's columns.
    bool readByNames = true;
    try {
      ReadCsvCpt(text_);
    } catch (const ECptFileError&) {
      readByNames = false;
    }
    if (!readByNames) ApplyChoice(RememberedChoice());
  }
  // The slots are connected only after this first read, so the setup above starts no extra reads.
  ReadFile();
  connect(HeaderLineBox, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
    // A change to the header line refills the column names from the new line before rereading.
    if (filling_) return;
    FillColumnBoxes();
    ReadFile();
  });
  connect(SoundingBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { ShowSounding(); });
  for (QComboBox* box : {DepthColumnBox, QcColumnBox, DepthUnitBox, QcUnitBox})
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
      if (!filling_) ReadFile();
    });
  connect(ThinBox, &QCheckBox::toggled, this, [this] { ShowSounding(); });
}

// The preview plot closes itself when the graph ends.
TCptImportDialog::~TCptImportDialog() = default;

// The names of the header line chosen (or found), offered for the user's own choice when the
// names do not tell; the columns chosen before stay chosen where the line has them.
void TCptImportDialog::FillColumnBoxes() {
  // Both the name-search entry (data -1) and an empty box (no data) read as -1 here.
  const int depth =
      DepthColumnBox->currentData().isValid() ? DepthColumnBox->currentData().toInt() : -1;
  const int qc = QcColumnBox->currentData().isValid() ? QcColumnBox->currentData().toInt() : -1;
  filling_ = true;
  DepthColumnBox->clear();
  QcColumnBox->clear();
  DepthColumnBox->addItem("found by its name (\"Depth\", \"Diepte\", \"Tiefe\" ...)", -1);
  QcColumnBox->addItem("found by its name (\"qc\", \"Conuswaarde\", \"Spitzendruck\" ...)", -1);
  // A header line the reader cannot parse leaves only the name-search entries. The failure is not
  // reported here; ReadFile reports its own error.
  try {
    const TCsvHeader header = ReadCsvHeader(text_, HeaderLineBox->value());
    for (std::size_t i = 0; i < header.Names.size(); ++i) {
      // The label is one-based for the user, as in "1: Depth (m)", while the item data is the
      // zero-based column index.
      QString name = QString("%1: %2").arg(i + 1).arg(QString::fromStdString(header.Names[i]));
      if (!header.Units[i].empty()) name += " (" + QString::fromStdString(header.Units[i]) + ")";
      DepthColumnBox->addItem(name, static_cast<int>(i));
      QcColumnBox->addItem(name, static_cast<int>(i));
    }
  } catch (const ECptFileError&) {
  }
  SelectData(DepthColumnBox, depth);
  SelectData(QcColumnBox, qc);
  filling_ = false;
}

void TCptImportDialog::ApplyChoice(const TCsvColumnChoice& choice) {
  filling_ = true;
  // A remembered header line beyond this file's line count falls back to 0, the name search.
  // FillColumnBoxes sets and clears filling_ itself, so it runs between the two guarded groups.
  HeaderLineBox->setValue(choice.HeaderLine <= HeaderLineBox->maximum() ? choice.HeaderLine : 0);
  filling_ = false;
  FillColumnBoxes();
  filling_ = true;
  SelectData(DepthColumnBox, choice.DepthColumn);
  SelectData(QcColumnBox, choice.QcColumn);
  SelectUnit(DepthUnitBox, choice.DepthUnit);
  SelectUnit(QcUnitBox, choice.QcUnit);
  filling_ = false;
}

void TCptImportDialog::RememberChoice() const {
  // Only CSV files change the remembered choice; accepting a GEF or AGS file leaves it as it was.
  if (format_ == TCptFileFormat::Csv) RememberedChoice() = Choice();
}

TCsvColumnChoice TCptImportDialog::Choice() const {
  TCsvColumnChoice choice;
  choice.HeaderLine = HeaderLineBox->value();
  choice.DepthColumn =
      DepthColumnBox->currentData().isValid() ? DepthColumnBox->currentData().toInt() : -1;
  choice.QcColumn = QcColumnBox->currentData().isValid() ? QcColumnBox->currentData().toInt() : -1;
  // Index 0 ("as in the header") leaves the unit empty.
  if (DepthUnitBox->currentIndex() > 0)
    choice.DepthUnit = DepthUnitBox->currentText().toStdString();
  if (QcUnitBox->currentIndex() > 0) choice.QcUnit = QcUnitBox->currentText().toStdString();
  return choice;
}

void TCptImportDialog::ReadFile() {
  const TCsvColumnChoice choice = Choice();
  soundings_.clear();
  error_.clear();
  try {
    // On failure soundings_ stays empty and error_ keeps the reader's message, which ShowSounding
    // then shows in red.
    soundings_ = ReadCptSoundings(text_, fileName_, choice);
  } catch (const ECptFileError& e) {
    error_ = e.what();
  }
  // Clearing and refilling the box fires currentIndexChanged. filling_ turns those signals into
  // no-ops, so ShowSounding runs once, at the end.
  filling_ = true;
  SoundingBox->clear();
  for (const TCptSounding& s : soundings_) SoundingBox->addItem(QString::fromStdString(s.Name));
  filling_ = false;
  ShowSounding();
}

const TCptSounding* TCptImportDialog::Sounding() const {
  const int index = SoundingBox->currentIndex();
  if (soundings_.empty()) return nullptr;
  // A box that has items but no current one reports -1; that case takes the first sounding.
  return &soundings_[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

std::vector<TCptPoint> TCptImportDialog::Points() const {
  const TCptSounding* s = Sounding();
  if (!s) return {};
  std::vector<TCptPoint> points = s->Points;
  // Thinning applies only above the engine limit and only when the box is checked. Otherwise the
  // full list comes back, and UpdateButtons keeps Replace disabled.
  if (points.size() > kMaxEngineCptPoints && ThinBox->isChecked())
    points = ThinCptPoints(points, CptThinningStep(points.size()));
  return CptPointsInProjectUnits(points, units_);
}

void TCptImportDialog::ShowSounding() {
  if (filling_) return;
  const TCptSounding* s = Sounding();
  if (!s) {
    Summary->setText("This file cannot be read: " + QString::fromStdString(error_));
    Summary->setStyleSheet("color: #a00000");
  } else {
    Summary->setText(QString::fromStdString(CptSoundingSummary(*s)).trimmed());
    Summary->setStyleSheet(QString());
  }
  // The checkbox appears only above the limit. Its text gets the count a thinning would leave by
  // running the thinning once.
  const std::size_t count = s ? s->Points.size() : 0;
  const bool tooMany = count > kMaxEngineCptPoints;
  ThinBox->setVisible(tooMany);
  if (tooMany) {
    const std::size_t step = CptThinningStep(count);
    ThinBox->setText(
        QString(
            "The sounding has %1 points, more than the %2 the analysis takes: keep one point in "
            "every %3 and the last (%4 points)")
            .arg(count)
            .arg(kMaxEngineCptPoints)
            .arg(step)
            .arg(ThinCptPoints(s->Points, step).size()));
  }
  // The table and the plot show the points after thinning and unit conversion, the same points
  // Replace would take.
  const std::vector<TCptPoint> points = Points();
  Table->setRowCount(static_cast<int>(points.size()));
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    Table->setItem(i, 0, new QTableWidgetItem(Number(points[static_cast<std::size_t>(i)].Y)));
    Table->setItem(i, 1, new QTableWidgetItem(Number(points[static_cast<std::size_t>(i)].X)));
  }
  graph_->Lines(0).Points.clear();
  for (const TCptPoint& p : points) graph_->Lines(0).Points.push_back({p.X, p.Y});
  // The plot view scales itself to the graph when built: a new one for the new points.
  delete plot_;
  // Deleting the previous plot_ also removes it from previewRow_. Qt::Widget embeds the form in
  // the dialog instead of opening a separate window, and WA_DeleteOnClose is off so closing it
  // does not delete it.
  plot_ = new TPlotForm(*graph_, this);
  plot_->setObjectName("PreviewPlot");
  plot_->setWindowFlags(Qt::Widget);
  plot_->setAttribute(Qt::WA_DeleteOnClose, false);
  previewRow_->addWidget(plot_, 1);
  plot_->show();
  UpdateButtons();
}

void TCptImportDialog::UpdateButtons() {
  const TCptSounding* s = Sounding();
  // Replace is enabled for a readable sounding that is at or under the limit, or above it with
  // thinning checked.
  const bool usable = s && (s->Points.size() <= kMaxEngineCptPoints || ThinBox->isChecked());
  ReplaceButton->setEnabled(usable);
}

}  // namespace corvex
