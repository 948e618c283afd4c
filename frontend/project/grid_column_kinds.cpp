/*
 * Implements the five column kinds. Each setter checks or converts its input, stores the cell, and
 * then calls Tell so the owning table marks itself changed. An enumeration cell that receives a
 * different code makes the table rebuild that row's nested tables. A table column builds each
 * row's nested table from a template. It finds the template by the row's code in column 0, through
 * the owner's registry.
 */
#include "project/grid_column_kinds.h"

#include <algorithm>
#include <cmath>

#include "project/assign_error.h"
#include "project/evaluator.h"
#include "project/grid_table.h"
#include "project/number_format.h"
#include "project/table_registry.h"
#include "project/units.h"

namespace corvex {

namespace {

// For example, BetweenMessage(1, 3) gives "Entry must be between 1 and 3.".
std::string BetweenMessage(std::int64_t low, std::int64_t high) {
  return "Entry must be between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

// A column that is not attached to a table stores silently. Only the enumeration setter passes
// codeChanged as true.
void Tell(TColumn& column, int row, bool codeChanged = false) {
  if (column.Table() != nullptr) column.Table()->ValueStored(column, row, codeChanged);
}

// NaN becomes 0. Other values are rounded to a whole number and clamped to the int32 range, so
// 3e10 gives 2147483647, and 2.5 gives 2 under the default round-to-nearest-even mode.
std::int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
}

}  // namespace

// ---- enumeration ----

void TEnumColumn::SetInteger(int row, std::int32_t code) {
  const int count = static_cast<int>(Names.size());
  // Codes run from 1 to Names.size(). A code outside that range throws before the cell is touched.
  if (code < 1 || code > count) throw EAssignError(BetweenMessage(1, count));
  // The comparison is made before the store, so writing the same code again keeps the row's nested
  // tables instead of rebuilding them.
  const bool changed = CellAt(row) != code;
  CellAt(row) = code;
  Tell(*this, row, changed);
}

// A float is rounded before the range check, so 2.6 is stored as code 3.
void TEnumColumn::SetFloat(int row, double value) { SetInteger(row, ToInt32(value)); }

void TEnumColumn::SetString(int row, const std::string& text) {
  const double value = evaluator::Evaluate(text);
  // Text must evaluate to a whole number, so "2.5" is rejected here, whereas SetFloat would round
  // it.
  if (value != std::trunc(value)) throw EAssignError("Value must be an integer.");
  SetInteger(row, ToInt32(value));
}

std::unique_ptr<TColumn> TEnumColumn::CloneSettings() const {
  auto copy = std::make_unique<TEnumColumn>(Headings, Names);
  copy->Visible = Visible;
  copy->Grouped = Grouped;
  return copy;
}

// ---- integer ----

void TIntColumn::SetInteger(int row, std::int32_t value) {
  CellAt(row) = value;
  Tell(*this, row);
}

void TIntColumn::SetFloat(int row, double value) { SetInteger(row, ToInt32(value)); }

void TIntColumn::SetString(int row, const std::string& text) {
  const double value = evaluator::Evaluate(text);
  // The integer and Minimum/Maximum checks apply only while an editor shows the table. Otherwise
  // the value is just rounded and clamped to int32.
  if (Table() != nullptr && Table()->EditorOpen()) {
    // The tolerance absorbs evaluation noise: 3.00000000001 passes and is stored as 3, while 3.1
    // is rejected.
    if (std::fabs(value - std::nearbyint(value)) > 1e-10)
      throw EAssignError("Entry must be an integer.");
    if (value < Minimum || value > Maximum) throw EAssignError(BetweenMessage(Minimum, Maximum));
  }
  SetInteger(row, ToInt32(value));
}

std::unique_ptr<TColumn> TIntColumn::CloneSettings() const {
  auto copy = std::make_unique<TIntColumn>(Headings, Default, Minimum, Maximum);
  copy->Visible = Visible;
  copy->Grouped = Grouped;
  return copy;
}

// ---- float ----

void TFloatColumn::SetFloat(int row, double value) {
  CellAt(row) = value;
  Tell(*this, row);
}

std::string TFloatColumn::AsString(int row) const { return FormatGeneral8(CellAt(row)); }

void TFloatColumn::SetString(int row, const std::string& text) {
  SetFloat(row, evaluator::Evaluate(text));
}

// UnitCode selects the conversion. Each stored cell is multiplied in place, so cells inserted
// later still start at Default in the new system.
void TFloatColumn::SetUnits(int oldSystem, int newSystem) {
  const double factor = units::Factor(oldSystem, newSystem, UnitCode);
  if (factor == 1.0) return;
  for (double& cell : cells_) cell *= factor;
}

std::unique_ptr<TColumn> TFloatColumn::CloneSettings() const {
  auto copy = std::make_unique<TFloatColumn>(Headings, UnitCode, Default);
  copy->Visible = Visible;
  copy->Grouped = Grouped;
  copy->TopDepth = TopDepth;
  return copy;
}

// ---- nested table ----

std::unique_ptr<TGridTable> TTableColumn::BuildFor(int row) const {
  // The table must be attached, and its column 0 must answer AsInteger. A code of 2 selects
  // TemplateIdentifiers[1]. A missing template yields a row with no nested table.
  TGridTable& owner = *Table();
  const int code = owner.Column(0).AsInteger(row);
  if (code < 1 || code > static_cast<int>(TemplateIdentifiers.size())) return nullptr;
  const TGridTable* templ =
      owner.Registry().Find(TemplateIdentifiers[static_cast<std::size_t>(code - 1)]);
  if (templ == nullptr) return nullptr;
  return TGridTable::CloneFromTemplate(owner, row + 1, *templ);
}

void TTableColumn::InsertRows(int at, int count) {
  if (at < 0 || at > RowCount() || count < 0) throw std::out_of_range("row index out of range");
  // Rows are built one at a time at at+i. Because the owner inserts rows column by column in index
  // order, column 0 already holds the new rows' default codes.
  for (int i = 0; i < count; ++i) tables_.insert(tables_.begin() + at + i, BuildFor(at + i));
}

void TTableColumn::DeleteRow(int at) {
  if (at < 0 || at >= RowCount()) throw std::out_of_range("row index out of range");
  tables_.erase(tables_.begin() + at);
}

bool TTableColumn::HasTable(int row) const {
  return tables_.at(static_cast<std::size_t>(row)) != nullptr;
}

TGridTable& TTableColumn::AsTable(int row) const {
  const auto& table = tables_.at(static_cast<std::size_t>(row));
  if (!table) WrongType();
  return *table;
}

std::string TTableColumn::AsString(int row) const {
  const auto& table = tables_.at(static_cast<std::size_t>(row));
  // Row 2 with caption "Pump" gives "3: Pump". A row without a table gives just "3: ".
  return std::to_string(row + 1) + ": " + (table ? table->Caption : std::string());
}

bool TTableColumn::Changed() const {
  for (const auto& table : tables_)
    if (table && table->Changed()) return true;
  return false;
}

void TTableColumn::ResetChanged() {
  for (auto& table : tables_)
    if (table) table->ResetChanged();
}

// The old system is ignored because each nested table converts from its own units_ and returns
// early when it already matches.
void TTableColumn::SetUnits(int, int newSystem) {
  for (auto& table : tables_)
    if (table) table->SetUnits(newSystem);
}

std::unique_ptr<TColumn> TTableColumn::CloneSettings() const {
  auto copy = std::make_unique<TTableColumn>(Headings, TemplateIdentifiers);
  copy->Visible = Visible;
  copy->Grouped = Grouped;
  return copy;
}

void TTableColumn::Rebuild(int row) {
  auto& slot = tables_.at(static_cast<std::size_t>(row));
  // The old table is destroyed first, so it and its nested tables leave the registry before
  // BuildFor registers the replacement.
  slot.reset();
  slot = BuildFor(row);
}

void TTableColumn::Renumber() {
  // Runs after rows are inserted or deleted, so each nested table's number again equals its row
  // plus one.
  for (std::size_t row = 0; row < tables_.size(); ++row)
    if (tables_[row]) tables_[row]->SetNumber(static_cast<int>(row) + 1);
}

// ---- text ----

void TStringColumn::SetString(int row, const std::string& text) {
  CellAt(row) = text;
  Tell(*this, row);
}

std::unique_ptr<TColumn> TStringColumn::CloneSettings() const {
  auto copy = std::make_unique<TStringColumn>(Headings, DefaultText, Number);
  copy->Visible = Visible;
  copy->Grouped = Grouped;
  return copy;
}

// The switch cases match the TypeCode values of the kinds.
std::unique_ptr<TColumn> CreateColumnOfType(int typeCode) {
  switch (typeCode) {
    case 0:
      return std::make_unique<TEnumColumn>(std::vector<std::string>{}, std::vector<std::string>{});
    case 1:
      return std::make_unique<TIntColumn>(std::vector<std::string>{});
    case 2:
      return std::make_unique<TFloatColumn>(std::vector<std::string>{});
    case 3:
      return std::make_unique<TTableColumn>(std::vector<std::string>{}, std::vector<int>{});
    case 4:
      return std::make_unique<TStringColumn>(std::vector<std::string>{});
    default:
      return nullptr;
  }
}

}  // namespace corvex
