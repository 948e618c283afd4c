/*
 * Keeps the soil-layer grid as text rows that mirror the layer table D. Load fills Rows from D and
 * Store writes them back. Add, Insert and Delete first set D's row count to the number of rows and
 * then insert or delete the same row in both, so D and Rows keep the same length. Type changes go
 * through ChangeSoilType before the row's code is updated, and SetValue records the shortest exact
 * text of a typed number.
 */
#include "editors/soil_layers_logic.h"

#include <numeric>

#include "editors/soil_type_change.h"
#include "project/domain_codes.h"
#include "project/number_format.h"
#include "project/number_parse.h"
#include "project/project_tables.h"

namespace corvex {

namespace {
// Maps Values indexes 0 to 4 to D's columns; Load and Store both use this order.
constexpr int kValueColumns[5] = {soil_column::kBottomDepth, soil_column::kMaxSideFriction,
                                  soil_column::kMaxEndBearing, soil_column::kSideFactor,
                                  soil_column::kEndFactor};
}  // namespace

bool TSoilLayersLogic::SiltOffered(const std::array<int, 9>& methods) {
  // For example, {0,1,0,0,0,0,0,0,0} gives true, and {1,1,0,...} gives false because its sum is 2.
  return methods[1] == 1 && std::accumulate(methods.begin(), methods.end(), 0) == 1;
}

std::array<std::string, 7> TSoilLayersLogic::HeaderRow0() {
  return {"  Layer ",
          " Soil Type ",
          " Depth at Bottom * ",
          " Max. Side Friction ** ",
          " Max. End Bearing ** ",
          " Reduction/Resistance *** ",
          " Reduction/Resistance *** "};
}

std::array<std::string, 7> TSoilLayersLogic::HeaderRow1(int units) {
  const bool si = IsSI(units);
  const std::string stress = si ? "       (kN/m^2)    " : "       (lb/ft^2)    ";
  return {"        ",
          "           ",
          si ? " of each layer (m) " : " of each layer (ft) ",
          stress,
          stress,
          " Factors on Side Friction ",
          "  Factors on End Bearing "};
}

void TSoilLayersLogic::Load(TProjectTables& tables) {
  TGridTable& d = tables.D;
  // Every row is reset to its defaults before being filled from D.
  Rows.assign(static_cast<std::size_t>(d.RowCount()), TLayerRow{});
  for (int layer = 0; layer < d.RowCount(); ++layer) {
    TLayerRow& row = Rows[static_cast<std::size_t>(layer)];
    row.SoilType = d.Cell(soil_column::kSoilType, layer).AsInteger();
    for (int i = 0; i < 5; ++i)
      row.Values[static_cast<std::size_t>(i)] =
          FormatGeneral8(d.Cell(kValueColumns[i], layer).AsFloat());
  }
  CurrentRow = 0;
}

void TSoilLayersLogic::Store(TProjectTables& tables) const {
  TGridTable& d = tables.D;
  d.SetRowCount(LayerCount());
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const TLayerRow& row = Rows[static_cast<std::size_t>(layer)];
    // The rows always carry D's own type code (type changes go through ChangeType), so this
    // does not rebuild a layer table.
    d.Cell(soil_column::kSoilType, layer).SetInteger(row.SoilType);
    for (int i = 0; i < 5; ++i) {
      double value = 0.0;
      // Text that does not parse is stored as 0.
      if (!ParseDecimalNumber(row.Values[static_cast<std::size_t>(i)], value)) value = 0.0;
      d.Cell(kValueColumns[i], layer).SetFloat(value);
    }
  }
}

void TSoilLayersLogic::Add(TProjectTables& tables) {
  if (!AddEnabled()) return;
  // Matching D's row count to Rows first means that inserting at LayerCount() appends to both.
  tables.D.SetRowCount(LayerCount());
  tables.D.InsertRows(LayerCount());
  Rows.emplace_back();
  CurrentRow = LayerCount() - 1;
}

void TSoilLayersLogic::Insert(TProjectTables& tables) {
  if (!InsertEnabled() || LayerCount() >= kMaxLayers) return;
  // A current row out of range falls back to 0. The new row goes before the current row, and
  // CurrentRow is left unchanged, so it now points at the new row.
  if (CurrentRow < 0 || CurrentRow >= LayerCount()) CurrentRow = 0;
  tables.D.SetRowCount(LayerCount());
  tables.D.InsertRows(CurrentRow);
  Rows.insert(Rows.begin() + CurrentRow, TLayerRow{});
}

void TSoilLayersLogic::Delete(TProjectTables& tables) {
  if (!DeleteEnabled() || CurrentRow < 0 || CurrentRow >= LayerCount()) return;
  tables.D.SetRowCount(LayerCount());
  tables.D.DeleteRows(CurrentRow);
  Rows.erase(Rows.begin() + CurrentRow);
  // Deleting the last row moves CurrentRow to the new last row; for example, deleting index 2 of 3
  // layers leaves 1. With no layers left it is 0.
  if (CurrentRow >= LayerCount()) CurrentRow = LayerCount() > 0 ? LayerCount() - 1 : 0;
}

void TSoilLayersLogic::ChangeType(TProjectTables& tables, int layer, int newType) {
  if (layer < 0 || layer >= LayerCount()) return;
  // D is changed before the row's code, so Store's type code always matches D.
  ChangeSoilType(tables, layer, newType);
  Rows[static_cast<std::size_t>(layer)].SoilType = newType;
  CurrentRow = layer;
}

void TSoilLayersLogic::SetValue(int layer, int valueIndex, double value) {
  // Out-of-range layers or value indexes are ignored.
  if (layer < 0 || layer >= LayerCount() || valueIndex < 0 || valueIndex >= 5) return;
  Rows[static_cast<std::size_t>(layer)].Values[static_cast<std::size_t>(valueIndex)] =
      FormatGeneralExact(value);
  CurrentRow = layer;
}

}  // namespace corvex
