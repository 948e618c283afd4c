/*
 * Moves a layer to another soil type while carrying over the values both types share. KeptColumns
 * maps each kept column of the old type's data table to its column in the new type's table.
 * ChangeSoilType reads those values at the top and bottom rows, sets the type in D, and then
 * writes them into the table that LayerData returns afterwards. ValuesClearedByTypeChange uses the
 * same map to list the entered values that would be dropped, and TypeChangeQuestion turns that
 * list into the confirmation text.
 */
#include "editors/soil_type_change.h"

#include <array>
#include <utility>
#include <vector>

#include "project/project_tables.h"

namespace corvex {

namespace {

// Pairs (column in the old type's table, column in the new type's table) kept by a change.
std::vector<std::pair<int, int>> KeptColumns(int oldType, int newType) {
  // The unit weight and the two user values use the sand column numbers on both sides, whatever
  // the two types are.
  std::vector<std::pair<int, int>> kept{
      {sand_column::kUnitWeight, sand_column::kUnitWeight},
      {sand_column::kUserSkinFriction, sand_column::kUserSkinFriction},
      {sand_column::kUserEndBearing, sand_column::kUserEndBearing}};
  // Both directions between sand and silt keep the three shared strength values. A change between
  // sand and clay keeps only the three values above.
  const bool sandSilt =
      (oldType == kSand && newType == kSilt) || (oldType == kSilt && newType == kSand);
  if (sandSilt) {
    kept.insert(kept.end(), {{sand_column::kFrictionAngle, silt_column::kFrictionAngle},
                             {sand_column::kBlowCount, silt_column::kBlowCount},
                             {sand_column::kKo, silt_column::kKo}});
  }
  // Undrained shear strength passes between clay and silt in either direction, each side at its
  // own column.
  if (oldType == kClay && newType == kSilt)
    kept.emplace_back(clay_column::kUndrainedShear, silt_column::kUndrainedShear);
  if (oldType == kSilt && newType == kClay)
    kept.emplace_back(silt_column::kUndrainedShear, clay_column::kUndrainedShear);
  return kept;
}

struct TValueName {
  int Column;
  const char* Name;
};

// The values of each soil type that a type change may clear (the unit weight and the user
// values are always kept).
std::vector<TValueName> ClearableValues(int type) {
  if (type == kSand)
    return {{sand_column::kFrictionAngle, "friction angle"},
            {sand_column::kBlowCount, "blow counts"},
            {sand_column::kKo, "Ko"},
            {sand_column::kNq, "Nq"},
            {sand_column::kQc, "cone resistance qc"}};
  if (type == kClay)
    return {{clay_column::kUndrainedShear, "undrained shear strength"},
            {clay_column::kRemoldedShear, "remolded shear strength"},
            {clay_column::kPlasticIndex, "PI"},
            {clay_column::kYieldStressRatio, "YSR"},
            {clay_column::kQc, "cone resistance qc"}};
  return {{silt_column::kFrictionAngle, "friction angle"},
          {silt_column::kBlowCount, "blow counts"},
          {silt_column::kKo, "Ko"},
          {silt_column::kUndrainedShear, "undrained shear strength"}};
}

const char* TypeName(int type) { return type == kSand ? "Sand" : type == kClay ? "Clay" : "Silt"; }

}  // namespace

// Only values of the old type that the map does not keep are checked. A value counts as entered
// when its top (row 0) or bottom (row 1) cell is non-zero. For example, sand to clay with friction
// angle 30 at the top and Nq 0 in both rows lists only "friction angle".
std::vector<std::string> ValuesClearedByTypeChange(TProjectTables& tables, int layer, int newType) {
  std::vector<std::string> cleared;
  const int oldType = tables.D.Cell(soil_column::kSoilType, layer).AsInteger();
  if (oldType == newType) return cleared;
  const auto kept = KeptColumns(oldType, newType);
  TGridTable& data = tables.LayerData(layer);
  for (const TValueName& value : ClearableValues(oldType)) {
    bool isKept = false;
    // Matched on the old type's column only; the new column plays no part here.
    for (const auto& pair : kept) isKept = isKept || pair.first == value.Column;
    if (isKept) continue;
    if (data.Cell(value.Column, 0).AsFloat() != 0.0 || data.Cell(value.Column, 1).AsFloat() != 0.0)
      cleared.emplace_back(value.Name);
  }
  return cleared;
}

std::string TypeChangeQuestion(int layerNumber, int oldType, int newType,
                               const std::vector<std::string>& cleared) {
  std::string list;
  for (std::size_t i = 0; i < cleared.size(); ++i) {
    // Commas between names and " and " before the last: {"Ko", "Nq", "PI"} gives "Ko, Nq and PI",
    // and a single name stands alone.
    if (i > 0) list += i + 1 == cleared.size() ? " and " : ", ";
    list += cleared[i];
  }
  return "Changing layer " + std::to_string(layerNumber) + " from " + TypeName(oldType) + " to " +
         TypeName(newType) + " clears its " + list + ". Continue?";
}

void ChangeSoilType(TProjectTables& tables, int layer, int newType) {
  TGridTable& d = tables.D;
  const int oldType = d.Cell(soil_column::kSoilType, layer).AsInteger();
  if (oldType == newType) return;
  // The values are copied out before the type is set, because after that the layer's table is the
  // new type's table and no longer holds the old columns.
  const auto kept = KeptColumns(oldType, newType);
  // The kept values at top (row 0) and bottom (row 1), read before the table is rebuilt.
  std::vector<std::array<double, 2>> values;
  TGridTable& before = tables.LayerData(layer);
  for (const auto& [from, to] : kept)
    values.push_back({before.Cell(from, 0).AsFloat(), before.Cell(from, 1).AsFloat()});
  // From here on only `after` is used; `before` is not read again.
  d.Cell(soil_column::kSoilType, layer).SetInteger(newType);
  TGridTable& after = tables.LayerData(layer);
  for (std::size_t i = 0; i < kept.size(); ++i)
    for (int row = 0; row < 2; ++row)
      after.Cell(kept[i].second, row).SetFloat(values[i][static_cast<std::size_t>(row)]);
}

// Each silt row of D goes through ChangeSoilType, so sand keeps the friction angle, blow counts
// and Ko.
void ConvertSiltLayersToSand(TProjectTables& tables) {
  for (int layer = 0; layer < tables.D.RowCount(); ++layer)
    if (tables.D.Cell(soil_column::kSoilType, layer).AsInteger() == kSilt)
      ChangeSoilType(tables, layer, kSand);
}

}  // namespace corvex
