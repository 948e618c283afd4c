/*
 * Exercises the soil-layer grid editor and the per-layer data rules against a TProjectTables.
 * TSoilLayersLogic copies table D into its Rows with Load, edits them through Add, Insert, Delete,
 * ChangeType and SetValue, and writes them back with Store. For that reason the checks on D follow
 * Store, except where Add shows D growing at once. TLayerDataLogic is called statically on one
 * layer's table or on a TProgramData.
 */
#include "editors/soil_layers_logic.h"

#include <gtest/gtest.h>

#include "editors/layer_data_logic.h"
#include "project/program_data.h"
#include "project/project_tables.h"

using namespace corvex;

// A fresh TProjectTables holds one layer. Adding until the button disables stops at 40, with D
// growing on each Add. Deleting until it disables reaches zero, where Insert is off but Add stays
// on.
TEST(SoilLayersLogic, ButtonEnablingAtTheLayerLimits) {
  TProjectTables tables;
  TSoilLayersLogic logic;
  logic.Load(tables);
  EXPECT_EQ(logic.LayerCount(), 1);
  while (logic.AddEnabled()) logic.Add(tables);
  EXPECT_EQ(logic.LayerCount(), 40);
  EXPECT_EQ(tables.D.RowCount(), 40);
  while (logic.DeleteEnabled()) logic.Delete(tables);
  EXPECT_EQ(logic.LayerCount(), 0);
  EXPECT_FALSE(logic.InsertEnabled());
  EXPECT_TRUE(logic.AddEnabled());
}

// Two layers: the second is made clay with bottom depth 30 and undrained shear 800. A row inserted
// with row 0 current pushes that clay layer to row 2 together with its data table. Deleting row 1
// then brings it back to row 1.
TEST(SoilLayersLogic, InsertAndDeleteMoveTheLayersWithTheirData) {
  TProjectTables tables;
  TSoilLayersLogic logic;
  logic.Load(tables);
  logic.Add(tables);
  logic.ChangeType(tables, 1, kClay);
  logic.SetValue(1, 0, 30);
  tables.LayerData(1).Cell(clay_column::kUndrainedShear, 0).SetFloat(800);
  logic.CurrentRow = 0;
  logic.Insert(tables);
  logic.Store(tables);
  ASSERT_EQ(tables.D.RowCount(), 3);
  EXPECT_EQ(tables.D.Cell(soil_column::kSoilType, 2).AsInteger(), kClay);
  EXPECT_EQ(tables.D.Cell(soil_column::kBottomDepth, 2).AsFloat(), 30);
  EXPECT_EQ(tables.LayerData(2).Cell(clay_column::kUndrainedShear, 0).AsFloat(), 800);
  EXPECT_EQ(tables.D.Cell(soil_column::kSideFactor, 0).AsFloat(), 1.0);
  logic.CurrentRow = 1;
  logic.Delete(tables);
  logic.Store(tables);
  ASSERT_EQ(tables.D.RowCount(), 2);
  EXPECT_EQ(tables.D.Cell(soil_column::kSoilType, 1).AsInteger(), kClay);
}

// 1.23456789 loads as the eight-digit text "1.2345679" and stores back as 1.2345679, so a round
// trip drops the extra digits. HeaderRow1(2) gives metric unit texts and HeaderRow1(1) gives
// pound-foot ones.
TEST(SoilLayersLogic, GridTextsRoundTripAtEightDigitsAndHeadersFollowTheUnits) {
  TProjectTables tables;
  tables.D.Cell(soil_column::kBottomDepth, 0).SetFloat(1.23456789);
  TSoilLayersLogic logic;
  logic.Load(tables);
  EXPECT_EQ(logic.Rows[0].Values[0], "1.2345679");
  logic.Store(tables);
  EXPECT_EQ(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 1.2345679);
  EXPECT_EQ(TSoilLayersLogic::HeaderRow1(2)[2], " of each layer (m) ");
  EXPECT_EQ(TSoilLayersLogic::HeaderRow1(2)[3], "       (kN/m^2)    ");
  EXPECT_EQ(TSoilLayersLogic::HeaderRow1(1)[4], "       (lb/ft^2)    ");
}

// An empty sand table does not count as blow-count input, and one blow count makes BlowCountChosen
// true. KeepChosenInput then zeroes the kind not chosen: false clears the blow counts and true
// clears the friction angles.
TEST(LayerDataLogic, ChosenInputKeepsOnlyAnglesOrBlowCounts) {
  TProjectTables tables;
  TGridTable& sand = tables.LayerData(0);
  EXPECT_FALSE(TLayerDataLogic::BlowCountChosen(sand));
  sand.Cell(sand_column::kBlowCount, 1).SetInteger(12);
  sand.Cell(sand_column::kFrictionAngle, 0).SetFloat(32);
  EXPECT_TRUE(TLayerDataLogic::BlowCountChosen(sand));
  TLayerDataLogic::KeepChosenInput(sand, kSand, false);
  EXPECT_EQ(sand.Cell(sand_column::kBlowCount, 1).AsInteger(), 0);
  EXPECT_EQ(sand.Cell(sand_column::kFrictionAngle, 0).AsFloat(), 32);
  sand.Cell(sand_column::kBlowCount, 0).SetInteger(9);
  TLayerDataLogic::KeepChosenInput(sand, kSand, true);
  EXPECT_EQ(sand.Cell(sand_column::kFrictionAngle, 0).AsFloat(), 0);
  EXPECT_EQ(sand.Cell(sand_column::kBlowCount, 0).AsInteger(), 9);
}

// Methods holds nine flags, and Item reports whether a column of a soil type's table is enabled
// and visible for them. Here the plastic index is enabled yet hidden, and with only the first flag
// set Ko is disabled.
TEST(LayerDataLogic, ItemsFollowTheMethods) {
  TProgramData p;
  p.Methods = {0, 1, 0, 0, 1, 0, 1, 0, 0};
  p.PileType = 2;
  EXPECT_EQ(TLayerDataLogic::SandKo(p).Texts[0], "3. Data for USACE Computation Method");
  EXPECT_TRUE(TLayerDataLogic::Item(kSand, sand_column::kKo, p).Enabled);
  EXPECT_FALSE(TLayerDataLogic::Item(kSand, sand_column::kNq, p).Enabled);
  EXPECT_TRUE(TLayerDataLogic::Item(kClay, clay_column::kUserSkinFriction, p).Enabled);
  EXPECT_FALSE(TLayerDataLogic::Item(kClay, clay_column::kRemoldedShear, p).Enabled);
  const TLayerItemState pi = TLayerDataLogic::Item(kClay, clay_column::kPlasticIndex, p);
  EXPECT_TRUE(pi.Enabled);
  EXPECT_FALSE(pi.Visible);
  p.Methods = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(TLayerDataLogic::Item(kSand, sand_column::kKo, p).Enabled);
}
