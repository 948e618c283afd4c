/*
 * Shows one TGridTable in a QTableWidget and writes edits back one cell at a time. Refresh
 * rebuilds the whole grid from the table: text cells become items, enumeration columns become
 * combo boxes, and nested-table columns become buttons that open that table's window. The
 * cellChanged handler stores a text cell through StoreCell and queues another Refresh. A refused
 * entry is remembered in badRow_ and badColumn_, and the current cell is pulled back to it until
 * the entry is stored. Because the table may disappear while the window is open, the entry points
 * check TableAlive against the identifier read at construction, and Detach unhooks the window from
 * the table once.
 */
#include "editors/table_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/editor_opener.h"
#include "editors/table_form_logic.h"
#include "project/assign_error.h"
#include "project/grid_column_kinds.h"
#include "project/grid_table.h"
#include "qt/editor_host.h"

namespace corvex {

namespace {
// The number of rows the grid is sized to show before it scrolls; it also decides when room is
// kept for a vertical scroll bar.
constexpr int kMaxShownRows = 10;
}

TTableForm::TTableForm(TEditorHost& host, TGridTable& table, QWidget* parent)
    : TEditorWindow(host, parent), table_(table) {
  setObjectName("TableForm");
  auto* layout = new QVBoxLayout(this);
  Grid = new QTableWidget(this);
  Grid->setObjectName("Grid");
  layout->addWidget(Grid);
  // Editing is always on: the selected cell's editor is open and any typing goes into it.
  Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setCornerButtonEnabled(false);
  TopLeft = new QLabel(QString::fromStdString(table.TopLeft), Grid);
  TopLeft->setObjectName("TopLeft");
  TopLeft->setAlignment(Qt::AlignCenter);
  // The label sits over the grid's corner, and mouse events pass through it to the grid beneath.
  TopLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* buttons = new QHBoxLayout;
  BtnAdd = new QPushButton("&Add Row", this);
  BtnIns = new QPushButton("&Insert Row", this);
  BtnDel = new QPushButton("&Delete Row", this);
  for (QPushButton* b : {BtnAdd, BtnIns, BtnDel}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  lblComments = new QLabel(QString::fromStdString(table.Comments), this);
  layout->addWidget(lblComments);
  connect(BtnAdd, &QPushButton::clicked, this, &TTableForm::BtnAddClick);
  connect(BtnIns, &QPushButton::clicked, this, &TTableForm::BtnInsClick);
  connect(BtnDel, &QPushButton::clicked, this, &TTableForm::BtnDelClick);
  // filling_ is set while Refresh builds the items, so those items are not stored back. The
  // Refresh is queued so that the grid is not cleared from inside its own signal.
  connect(Grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (filling_) return;
    // A refused entry returns false: nothing is marked modified, and the cell keeps the text the
    // user typed.
    if (StoreCell(row, column)) {
      MarkModified();
      // Every cell shows the table's own text of its value.
      QMetaObject::invokeMethod(
          this, [this] { Refresh(); }, Qt::QueuedConnection);
    }
  });
  connect(Grid, &QTableWidget::currentCellChanged, this,
          [this](int, int, int previousRow, int previousColumn) {
            if (badRow_ >= 0 && (previousRow != badRow_ || previousColumn != badColumn_)) {
              // A refused entry keeps its cell selected until it is mended.
              const int row = badRow_, column = badColumn_;
              QMetaObject::invokeMethod(
                  this, [this, row, column] { Grid->setCurrentCell(row, column); },
                  Qt::QueuedConnection);
              return;
            }
            // Queued so that the move to the new cell is finished before its editor is opened.
            QMetaObject::invokeMethod(
                this, [this] { EditCurrentCell(); }, Qt::QueuedConnection);
          });
  // Compared later by TableAlive against the host's registry; a removed or replaced table no
  // longer yields this identifier.
  identifier_ = table_.Registry().IdentifierOf(&table_);
  Grid->installEventFilter(this);
  // The table is brought up to its minimum rows, marked as having an open editor, and made to
  // retitle this window when its number changes. Detach undoes the last two.
  table_.FillToMinimum();
  table_.SetEditorOpen(true);
  table_.OnNumberChanged = [this] { Retitle(); };
  FormActivate();
}

// Detach runs only once, so destroying the window after a close does nothing more.
TTableForm::~TTableForm() { Detach(); }

bool TTableForm::TableAlive() {
  return Host().Tables().Registry.IdentifierOf(&table_) == identifier_;
}

// If the table is already gone, its flag and callback are left untouched, because the reference
// may no longer point to a live table.
void TTableForm::Detach() {
  if (detached_) return;
  detached_ = true;
  if (!TableAlive()) return;
  table_.SetEditorOpen(false);
  table_.OnNumberChanged = nullptr;
}

// When the table is gone, the base close handling is skipped and the window just closes. Otherwise
// the window detaches only if the base accepted the close.
void TTableForm::closeEvent(QCloseEvent* event) {
  if (detached_ || !TableAlive()) {
    detached_ = true;
    event->accept();
    return;
  }
  TEditorWindow::closeEvent(event);
  if (event->isAccepted()) Detach();
}

void TTableForm::Retitle() {
  setWindowTitle(QString::fromStdString(TTableFormLogic::Caption(table_)));
  if (parentWidget()) parentWidget()->setWindowTitle(windowTitle());
}

void TTableForm::Refresh() {
  // A table that is gone closes the window. The close is queued so that Refresh returns before the
  // window goes.
  if (detached_ || !TableAlive()) {
    detached_ = true;
    QMetaObject::invokeMethod(
        this, [this] { CloseWindow(); }, Qt::QueuedConnection);
    return;
  }
  filling_ = true;
  Retitle();
  columns_ = TTableFormLogic::VisibleColumns(table_);
  Grid->clear();
  Grid->setColumnCount(static_cast<int>(columns_.size()));
  Grid->setRowCount(table_.RowCount());
  QStringList headings;
  for (int c : columns_) headings << QString::fromStdString(TTableFormLogic::Heading(table_, c));
  Grid->setHorizontalHeaderLabels(headings);
  QStringList rowNames;
  // Rows of one group share a number: with a RowGroup of 2, rows 0 to 3 are labelled 1, 1, 2, 2.
  for (int row = 0; row < table_.RowCount(); ++row)
    rowNames << QString::number(row / table_.RowGroup + 1);
  Grid->setVerticalHeaderLabels(rowNames);
  for (int g = 0; g < static_cast<int>(columns_.size()); ++g) {
    TColumn& column = table_.Column(columns_[static_cast<std::size_t>(g)]);
    for (int row = 0; row < table_.RowCount(); ++row) {
      const QString text = QString::fromStdString(
          table_.Cell(columns_[static_cast<std::size_t>(g)], row).AsString());
      if (auto* e = dynamic_cast<TEnumColumn*>(&column)) {
        auto* combo = new QComboBox;
        for (const std::string& name : e->Names) combo->addItem(QString::fromStdString(name));
        // Stored values are 1-based and combo indices are 0-based, so value 1 selects the first
        // name.
        combo->setCurrentIndex(e->AsInteger(row) - 1);
        const int tableColumn = columns_[static_cast<std::size_t>(g)];
        // activated fires only on a user's choice, so filling the combo here stores nothing. The
        // choice is written back as index + 1.
        connect(combo, &QComboBox::activated, this, [this, tableColumn, row](int index) {
          if (!TableAlive()) return;
          table_.Cell(tableColumn, row).SetInteger(index + 1);
          MarkModified();
          QMetaObject::invokeMethod(
              this, [this] { Refresh(); }, Qt::QueuedConnection);
        });
        Grid->setCellWidget(row, g, combo);
      } else if (auto* t = dynamic_cast<TTableColumn*>(&column)) {
        // A row without a nested table gets neither a control nor an item.
        if (!t->HasTable(row)) continue;
        auto* button = new QPushButton(text);
        // The button keeps a raw pointer to the nested table and uses it only while the outer
        // table is still alive.
        TGridTable* nested = &t->AsTable(row);
        connect(button, &QPushButton::clicked, this, [this, nested] {
          if (TableAlive()) OpenTableWindow(Host(), *nested);
        });
        Grid->setCellWidget(row, g, button);
      } else {
        Grid->setItem(row, g, new QTableWidgetItem(text));
      }
    }
  }
  Grid->resizeColumnsToContents();
  // The row-number column's width is fixed here, before FitGridWidth adds it to the grid width.
  PlaceTopLeft();
  // Least widths: half an inch for numbers, an inch and a half for value names, two inches
  // for nested-table buttons.
  const int inch = logicalDpiX();
  for (int g = 0; g < static_cast<int>(columns_.size()); ++g) {
    const int type = table_.Column(columns_[static_cast<std::size_t>(g)]).TypeCode();
    // TypeCode 0 gets an inch and a half, 3 gets two inches and 2 gets half an inch; at 96 dpi
    // that is 144, 192 and 48 pixels. Any other code is sized only by its contents and heading.
    const int least = type == 0 ? inch * 3 / 2 : type == 3 ? inch * 2 : type == 2 ? inch / 2 : 0;
    Grid->setColumnWidth(g, std::max({Grid->columnWidth(g), least, HeadingWidth(g)}));
  }
  FitGridWidth();
  const bool shown = TTableFormLogic::ButtonsShown(table_);
  for (QPushButton* b : {BtnAdd, BtnIns, BtnDel}) b->setVisible(shown);
  BtnAdd->setEnabled(TTableFormLogic::AddEnabled(table_));
  // Insert uses the same rule as Add, because both raise the row count.
  BtnIns->setEnabled(TTableFormLogic::AddEnabled(table_));
  BtnDel->setEnabled(TTableFormLogic::DeleteEnabled(table_));
  // Sized for at most ten rows; a scroll bar beyond.
  const int rows = std::min(table_.RowCount(), kMaxShownRows);
  // For example, a 30-pixel header, a 1-pixel frame and ten 30-pixel rows give 30 + 2 + 300 = 332
  // pixels, even when the table has 25 rows.
  int height = Grid->horizontalHeader()->sizeHint().height() + 2 * Grid->frameWidth();
  for (int r = 0; r < rows; ++r) height += Grid->rowHeight(r);
  Grid->setMinimumHeight(height);
  // Above ten rows the bar is always shown, so FitGridWidth can count its width.
  Grid->setVerticalScrollBarPolicy(table_.RowCount() > kMaxShownRows ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAsNeeded);
  // Filling has to end before the editor is opened, because EditCurrentCell does nothing while
  // filling_ is set.
  filling_ = false;
  QMetaObject::invokeMethod(
      this, [this] { EditCurrentCell(); }, Qt::QueuedConnection);
}

// The widest line of a column's heading plus two blanks and the header's own margins.
int TTableForm::HeadingWidth(int gridColumn) const {
  const QTableWidgetItem* heading = Grid->horizontalHeaderItem(gridColumn);
  // A column without a heading item returns 0, leaving the width to its contents and least width.
  if (!heading) return 0;
  const QFontMetrics metrics(Grid->horizontalHeader()->font());
  int widest = 0;
  // A multi-line heading is as wide as its widest line.
  for (const QString& line : heading->text().split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line + "  "));
  return widest + 2 * Grid->style()->pixelMetric(QStyle::PM_HeaderMargin) +
         metrics.averageCharWidth();
}

// The grid is as wide as its row numbers and every column, so no horizontal scroll bar is needed.
void TTableForm::FitGridWidth() {
  // For example, a 40-pixel row-number column, a 1-pixel frame and three 100-pixel columns give
  // 342 pixels, plus the scroll bar's width when it is shown.
  int width = Grid->verticalHeader()->width() + 2 * Grid->frameWidth();
  for (int g = 0; g < Grid->columnCount(); ++g) width += Grid->columnWidth(g);
  // Either test adds the bar's width, so a bar that appears does not squeeze the columns.
  if (Grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || table_.RowCount() > kMaxShownRows)
    width += Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  Grid->setMinimumWidth(width);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TTableForm::PlaceTopLeft() {
  TopLeft->setText(QString::fromStdString(table_.TopLeft));
  // The row-number column is as wide as the top-left text plus two blanks, at least a third
  // of an inch.
  const QString sizing = QString::fromStdString(TTableFormLogic::RowHeaderSizingText(table_));
  // At 96 dpi the row-number column is never narrower than 32 pixels.
  const int width =
      std::max(Grid->verticalHeader()->fontMetrics().horizontalAdvance(sizing), logicalDpiX() / 3);
  Grid->verticalHeader()->setFixedWidth(width);
  const int frame = Grid->frameWidth();
  // The label covers exactly the corner cell, using the row-number width and the header height
  // inside the frame. raise keeps it above the grid's own corner.
  TopLeft->setGeometry(frame, frame, width, Grid->horizontalHeader()->sizeHint().height());
  TopLeft->raise();
}

void TTableForm::EditCurrentCell() {
  if (detached_ || filling_ || !isVisible()) return;
  QTableWidgetItem* item = Grid->currentItem();
  // Positions without an item are skipped, and so are cells that carry a combo or button. So is a
  // cell whose editor is already open, because the view reports an open editor as the index widget
  // too.
  if (!item || Grid->indexWidget(Grid->currentIndex())) return;
  Grid->editItem(item);
  // Enter in the open editor moves on like Enter in the grid.
  if (QWidget* editor = Grid->indexWidget(Grid->currentIndex())) editor->installEventFilter(this);
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
  // Watches the grid itself and any open cell editor, whose parent is the viewport.
  const bool inGrid = watched == Grid || watched->parent() == Grid->viewport();
  if (inGrid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Grid->rowCount() > 0 &&
        Grid->columnCount() > 0) {
      // Down the column; from the last row to the top of the next column, from the last
      // column back to the first.
      int row = Grid->currentRow() + 1;
      int column = std::max(Grid->currentColumn(), 0);
      // For example, in a grid of 3 rows and 2 columns, Enter at row 2, column 1 wraps to row 0,
      // column 0.
      if (row >= Grid->rowCount()) {
        row = 0;
        column = (column + 1) % Grid->columnCount();
      }
      Grid->setCurrentCell(row, column);
      // The key is consumed, so neither the grid nor the editor also acts on Enter.
      return true;
    }
  }
  return TEditorWindow::eventFilter(watched, event);
}

// Returns true when there is nothing to store (table gone, no item, or a column outside columns_),
// so callers stop only on a real refusal. A successful store clears the refused-cell mark.
bool TTableForm::StoreCell(int row, int gridColumn) {
  if (detached_ || !TableAlive()) return true;
  QTableWidgetItem* item = Grid->item(row, gridColumn);
  if (!item || gridColumn < 0 || gridColumn >= static_cast<int>(columns_.size())) return true;
  try {
    // A text the column will not take raises EAssignError.
    table_.Cell(columns_[static_cast<std::size_t>(gridColumn)], row)
        .SetString(item->text().toStdString());
  } catch (const EAssignError& error) {
    badRow_ = row;
    badColumn_ = gridColumn;
    Messages().Information(error.what());
    // The click that left the cell may already have moved the current cell: it goes back to
    // the refused entry once the message is answered.
    QMetaObject::invokeMethod(
        this,
        [this, row, gridColumn] {
          // Skipped when the refusal has since been cleared or replaced, or when the row no longer
          // exists.
          if (badRow_ != row || badColumn_ != gridColumn || row >= Grid->rowCount()) return;
          Grid->setCurrentCell(row, gridColumn);
          EditCurrentCell();
        },
        Qt::QueuedConnection);
    return false;
  }
  badRow_ = badColumn_ = -1;
  return true;
}

// Before a row button acts, a pending refused entry is stored again. If it still fails, its cell
// is selected and the action stops.
bool TTableForm::EntriesValid() {
  if (detached_ || !TableAlive()) return true;
  if (badRow_ < 0) return true;
  const int row = badRow_, column = badColumn_;
  if (!StoreCell(row, column)) {
    Grid->setCurrentCell(row, column);
    return false;
  }
  return true;
}

void TTableForm::BtnAddClick() {
  // Each row button needs a live table, no pending refused entry and the logic's consent. Refresh
  // follows because the grid mirrors the row count.
  if (!TableAlive() || !EntriesValid() || !TTableFormLogic::AddEnabled(table_)) return;
  table_.AddRows();
  Refresh();
  // The new rows are at the end, so the view scrolls to them.
  Grid->scrollToBottom();
  MarkModified();
}

void TTableForm::BtnInsClick() {
  if (!TableAlive() || !EntriesValid() || !TTableFormLogic::AddEnabled(table_)) return;
  const int row = Grid->currentRow();
  if (!TTableFormLogic::RowInRange(table_, row)) {
    // A fault of the caller rather than of an entry: reported as an error, nothing changed.
    Messages().Warning("Grid.Row not in valid range");
    return;
  }
  // New rows go in at the current row.
  table_.InsertRows(row);
  Refresh();
  MarkModified();
}

void TTableForm::BtnDelClick() {
  if (!TableAlive() || !EntriesValid() || !TTableFormLogic::DeleteEnabled(table_)) return;
  const int row = Grid->currentRow();
  if (!TTableFormLogic::RowInRange(table_, row)) {
    // A fault of the caller rather than of an entry: reported as an error, nothing changed.
    Messages().Warning("Grid.Row not in valid range");
    return;
  }
  // The rows are removed starting at the current row.
  table_.DeleteRows(row);
  Refresh();
  MarkModified();
}

}  // namespace corvex
