/*
 * Widget-free rules for TTableForm, each read straight from the table: the caption, the heading
 * text, which columns are shown, and when the row buttons are shown and enabled.
 */
#include "editors/table_form_logic.h"

#include <vector>

#include "project/grid_column_kinds.h"
#include "project/grid_table.h"
#include "project/units.h"

namespace corvex {

std::string TTableFormLogic::Caption(const TGridTable& table) {
  std::vector<int> numbers;
  // Walks up the Owner chain. Inserting at the front puts the outermost number first, and tables
  // numbered 0 are skipped. For example, a table numbered 3 under an unnumbered owner gives "Sand
  // Layer Data  3".
  for (const TGridTable* t = &table; t != nullptr; t = t->Owner())
    if (t->Number() != 0) numbers.insert(numbers.begin(), t->Number());
  std::string caption = table.Caption + " ";
  for (int n : numbers) caption += " " + std::to_string(n);
  return caption;
}

std::string TTableFormLogic::Heading(const TGridTable& table, int column) {
  const TColumn& c = table.Column(column);
  std::string text;
  for (int i = 0; i < c.HeadingLineCount(); ++i) {
    if (i > 0) text += "\n";
    text += c.HeadingLine(i);
  }
  // Only float columns with a unit code get a unit, named in the table's unit system, followed by
  // two blanks.
  if (const auto* f = dynamic_cast<const TFloatColumn*>(&c); f && !f->UnitCode.empty())
    text += " (" + units::HeadingName(f->UnitCode, table.Units()) + ")  ";
  return text;
}

std::vector<int> TTableFormLogic::VisibleColumns(const TGridTable& table) {
  std::vector<int> visible;
  for (int i = 0; i < table.ColumnCount(); ++i)
    if (table.Column(i).Visible) visible.push_back(i);
  return visible;
}

bool TTableFormLogic::ButtonsShown(const TGridTable& table) {
  // When the minimum and maximum row counts are equal, the row count cannot change, so the buttons
  // are hidden.
  return table.MinRows() != table.MaxRows;
}

bool TTableFormLogic::AddEnabled(const TGridTable& table) {
  // Adding stays enabled until the row count equals MaxRows.
  return table.RowCount() != table.MaxRows;
}

bool TTableFormLogic::DeleteEnabled(const TGridTable& table) {
  // Deleting stops at the minimum row count.
  return table.RowCount() > table.MinRows();
}

bool TTableFormLogic::RowInRange(const TGridTable& table, int row) {
  return row >= 0 && row < table.RowCount();
}

std::string TTableFormLogic::RowHeaderSizingText(const TGridTable& table) {
  return table.TopLeft + "  ";
}

}  // namespace corvex
