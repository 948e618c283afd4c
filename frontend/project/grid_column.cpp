/*
 * Gives every column kind default typed accessors, each raising EAssignError "Data of wrong type"
 * unless a kind overrides it; the default unit conversion changes nothing.
 */
#include "project/grid_column.h"

#include "project/assign_error.h"
#include "project/grid_table.h"

namespace corvex {

void TColumn::WrongType() { throw EAssignError("Data of wrong type"); }

TGridTable& TColumn::AsTable(int) const { WrongType(); }
double TColumn::AsFloat(int) const { WrongType(); }
void TColumn::SetFloat(int, double) { WrongType(); }
std::int32_t TColumn::AsInteger(int) const { WrongType(); }
void TColumn::SetInteger(int, std::int32_t) { WrongType(); }
void TColumn::SetString(int, const std::string&) { WrongType(); }
void TColumn::SetUnits(int, int) {}

}  // namespace corvex
