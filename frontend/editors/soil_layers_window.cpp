/*
 * Shows the soil layers held in logic_ in a QTableWidget built from cell widgets: an edit button,
 * a soil-type list and five numeric fields per layer. Each value edit goes straight into logic_
 * through SetValue. The add, insert and delete buttons and the type change act on logic_ and D,
 * ShowRows rebuilds the grid, and CommitStep stores the rows into D before telling the host about
 * the step. FieldsValid is checked before any of the layer buttons acts.
 */
#include "editors/soil_layers_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "editors/layer_data_window.h"
#include "editors/soil_type_change.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"

namespace corvex {

namespace {
// Minimum widths per column; ShowRows widens a column when its heading needs more room.
constexpr int kColumnWidths[7] = {131, 72, 94, 106, 106, 135, 135};

// A soil-type list laid over a grid cell. The wheel scrolls the grid, never the list: a
// pointer resting on the cell while the grid is scrolled must not change a layer's type. An
// opened list takes the wheel in its own popup.
class TGridCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  // Ignoring the event passes the wheel on to the grid, which scrolls.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};
}  // namespace

TDlgSoilLayers::TDlgSoilLayers(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("DlgSoilLayers");
  setWindowTitle("Soill Layers");
  auto* layout = new QVBoxLayout(this);
  LayerGrid = new QTableWidget(0, 7, this);
  LayerGrid->setObjectName("LayerGrid");
  LayerGrid->verticalHeader()->hide();
  // Cells are edited only through their widgets.
  LayerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c = 0; c < 7; ++c) LayerGrid->setColumnWidth(c, kColumnWidths[c]);
  LayerGrid->setMinimumSize(817 + 4, 186 + 40);
  layout->addWidget(LayerGrid);

  auto* group = new QGroupBox("Layers Definition", this);
  auto* g = new QVBoxLayout(group);
  auto* row = new QHBoxLayout;
  ButtonAdd = new QPushButton("Add Layer", group);
  ButtonAdd->setObjectName("ButtonAdd");
  ButtonIns = new QPushButton("Insert Layer", group);
  ButtonIns->setObjectName("ButtonIns");
  ButtonDel = new QPushButton("Delete Layer", group);
  ButtonDel->setObjectName("ButtonDel");
  ConfirmDeletion = new QCheckBox("Confirm Deletion", group);
  ConfirmDeletion->setObjectName("ConfirmDeletion");
  // Deletion asks for confirmation unless the box is cleared.
  ConfirmDeletion->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(ButtonAdd), static_cast<QWidget*>(ButtonIns),
                     static_cast<QWidget*>(ButtonDel), static_cast<QWidget*>(ConfirmDeletion)})
    row->addWidget(w);
  row->addStretch();
  g->addLayout(row);
  for (const char* note :
       {"Notes:",
        "* Bottom of last layer must be deeper than the pile tip plus two pile diameters.",
        "** If entries are left as zero, the program assumes no limits in Side/End Transfers.",
        "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.",
        "*** Reduction factors can be specified for LRFD requirement or for other design "
        "considerations such as "
        "driving strength loss."})
    g->addWidget(new QLabel(note, group));
  layout->addWidget(group);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("Button1");
  connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(ButtonAdd, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
  connect(ButtonIns, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
  connect(ButtonDel, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);
  FormActivate();
}

void TDlgSoilLayers::LoadControls() {
  siltOffered_ = TSoilLayersLogic::SiltOffered(Project().Methods);
  logic_.Load(Tables());
  ShowRows();
}

void TDlgSoilLayers::StoreControls() {
  logic_.Store(Tables());
  // StoreControls resets the current row to 0 after storing.
  logic_.CurrentRow = 0;
  Host().SetModified(true);
}

void TDlgSoilLayers::ShowRows() {
  const auto top = TSoilLayersLogic::HeaderRow0();
  const auto bottom = TSoilLayersLogic::HeaderRow1(Project().Units);
  QStringList headers;
  // Each heading shows header row 0 over header row 1 as two lines.
  for (int c = 0; c < 7; ++c) headers << QString::fromStdString(top[c] + "\n" + bottom[c]);
  LayerGrid->setHorizontalHeaderLabels(headers);
  // The layout widths, widened where the font needs more room for a heading.
  const QFontMetrics metrics(LayerGrid->horizontalHeader()->font());
  for (int c = 0; c < 7; ++c) {
    const int needed = std::max(metrics.horizontalAdvance(QString::fromStdString(top[c])),
                                metrics.horizontalAdvance(QString::fromStdString(bottom[c]))) +
                       12;
    LayerGrid->setColumnWidth(c, std::max(kColumnWidths[c], needed));
  }
  // The minimum width covers both frame edges, the vertical scroll bar and every column, so no
  // horizontal scrolling is needed.
  int total = 2 * LayerGrid->frameWidth() + LayerGrid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < 7; ++c) total += LayerGrid->columnWidth(c);
  LayerGrid->setMinimumWidth(total);
  // Every call builds new widgets for every cell, replacing the ones already there.
  LayerGrid->setRowCount(logic_.LayerCount());
  for (int layer = 0; layer < logic_.LayerCount(); ++layer) {
    const TLayerRow& r = logic_.Rows[static_cast<std::size_t>(layer)];
    auto* button = new QPushButton(QString("Edit Layer %1").arg(layer + 1));
    connect(button, &QPushButton::clicked, this, [this, layer] { ButtonClick(layer); });
    LayerGrid->setCellWidget(layer, 0, button);
    auto* combo = new TGridCombo;
    combo->setFocusPolicy(Qt::StrongFocus);
    // A silt layer in a window where silt is not offered gets an empty list, so its type cannot be
    // changed from the grid. Otherwise the index is SoilType - 1: Sand 0, Clay 1, Silt 2.
    if (r.SoilType != kSilt || siltOffered_) {
      combo->addItems({"Sand", "Clay"});
      if (siltOffered_) combo->addItem("Silt");
      combo->setCurrentIndex(r.SoilType - 1);
    }
    // activated fires only on a user's choice, not on setCurrentIndex, so filling or reverting the
    // list does not call ComboChange.
    connect(combo, &QComboBox::activated, this,
            [this, layer](int index) { ComboChange(layer, index); });
    LayerGrid->setCellWidget(layer, 1, combo);
    for (int v = 0; v < 5; ++v) {
      auto* field = new TDataEdit(Messages());
      field->setText(QString::fromStdString(r.Values[static_cast<std::size_t>(v)]));
      field->ExitCheck();
      // If the text does not parse, logic_ keeps the text it already had.
      auto store = [this, field, layer, v] {
        try {
          logic_.SetValue(layer, v, field->Number());
        } catch (const std::exception&) {
          // Left for the field's own exit check, which keeps the focus.
        }
      };
      // textEdited fires only on typing, which also marks the window modified; editingFinished
      // stores again on leaving the field.
      connect(field, &QLineEdit::textEdited, this, [this, store] {
        store();
        MarkModified();
      });
      connect(field, &QLineEdit::editingFinished, this, store);
      LayerGrid->setCellWidget(layer, v + 2, field);
    }
  }
  EnableButtons();
}

void TDlgSoilLayers::EnableButtons() {
  ButtonAdd->setEnabled(logic_.AddEnabled());
  ButtonIns->setEnabled(logic_.InsertEnabled());
  ButtonDel->setEnabled(logic_.DeleteEnabled());
}

TDataEdit* TDlgSoilLayers::Field(int layer, int column) const {
  return qobject_cast<TDataEdit*>(LayerGrid->cellWidget(layer, column));
}

QComboBox* TDlgSoilLayers::Combo(int layer) const {
  return qobject_cast<QComboBox*>(LayerGrid->cellWidget(layer, 1));
}

void TDlgSoilLayers::ButtonAddClick() {
  if (!FieldsValid()) return;
  logic_.Add(Tables());
  ShowRows();
  // Shows the appended layer, which is also the current row.
  LayerGrid->scrollToBottom();
  MarkModified();
  CommitStep("Add Layer");
}

void TDlgSoilLayers::ButtonInsClick() {
  if (!FieldsValid()) return;
  logic_.Insert(Tables());
  ShowRows();
  MarkModified();
  CommitStep("Insert Layer");
}

void TDlgSoilLayers::ButtonDelClick() {
  if (!FieldsValid() || !logic_.DeleteEnabled()) return;
  if (ConfirmDeletion->isChecked()) {
    const std::string text =
        "Do you want to delete soil layer in row " + std::to_string(logic_.CurrentRow + 1);
    if (Messages().ConfirmYesNo(text) != TMessageAnswer::Yes) return;
  }
  logic_.Delete(Tables());
  ShowRows();
  MarkModified();
  CommitStep("Delete Layer");
}

void TDlgSoilLayers::ButtonClick(int layer) {
  if (!FieldsValid()) return;
  logic_.CurrentRow = layer;
  // The layer data window edits the layer's table in D; the grid's own values go first.
  logic_.Store(Tables());
  TDlgSoils dialog(Host(), layer + 1, logic_.Rows[static_cast<std::size_t>(layer)].SoilType, this);
  dialog.exec();
  CommitStep(QString("Layer %1 Data").arg(layer + 1));
  // The grid is rebuilt from logic_'s rows; they are not reloaded from D.
  ShowRows();
}

void TDlgSoilLayers::ComboChange(int layer, int index) {
  if (layer < 0 || layer >= logic_.LayerCount()) return;
  const int oldType = logic_.Rows[static_cast<std::size_t>(layer)].SoilType;
  // List indexes are 0-based, while type codes start at 1.
  const int newType = index + 1;
  // Entered values that the new type has no place for are lost: the user decides first.
  const auto cleared = ValuesClearedByTypeChange(Tables(), layer, newType);
  // The question is asked only when values would be cleared. If it is declined, the list goes back
  // to the old type and nothing changes.
  if (!cleared.empty() && Messages().Confirm(TypeChangeQuestion(layer + 1, oldType, newType,
                                                                cleared)) != TMessageAnswer::Yes) {
    if (QComboBox* combo = Combo(layer)) combo->setCurrentIndex(oldType - 1);
    return;
  }
  logic_.ChangeType(Tables(), layer, newType);
  MarkModified();
  // Picking the same type still runs ChangeType, but no step is committed.
  if (newType != oldType) CommitStep("Soil Type");
}

void TDlgSoilLayers::CommitStep(const QString& what) {
  // The grid's values go with the change, so that undoing it restores the layers as they
  // were shown before it.
  logic_.Store(Tables());
  Host().ProjectCommitted(what);
}

}  // namespace corvex
