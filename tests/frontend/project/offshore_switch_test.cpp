// The offshore switch of a project: which choices count as offshore, what turning it off drops
// and keeps, and which layer-table columns show with it.
#include "project/offshore_switch.h"

#include <gtest/gtest.h>

#include "project/program_data.h"
#include "project/project_tables.h"

using namespace corvex;

namespace {

// A new project selects no offshore method. Setting any of methods 6 to 9, either in the selection
// or as the transfer method, counts as offshore, while 5 does not. Each case works on a copy of p,
// so the cases cannot influence one another.
TEST(OffshoreSwitch, OffshoreChoicesAreTheMethodsSixToNine) {
  TProjectTables tables;
  TProgramData p = TProgramData::Create(tables);  // API RP 2A alone
  EXPECT_FALSE(OffshoreMethodChosen(p));
  for (int code = 6; code <= 9; ++code) {
    TProgramData selected = p;
    selected.Method(code) = 1;
    EXPECT_TRUE(OffshoreMethodChosen(selected)) << code;
    TProgramData transfer = p;
    transfer.TransferMethod = code;
    EXPECT_TRUE(OffshoreMethodChosen(transfer)) << code;
  }
  p.Method(5) = 1;
  p.TransferMethod = 5;
  EXPECT_FALSE(OffshoreMethodChosen(p));
}

// Methods[k] is method k+1. Turning the switch off clears methods 6 to 9 in the selection. An
// offshore transfer method such as 7 or 9 becomes 4, and method 4 is then selected; a transfer
// method of 1 stays 1 and adds nothing.
TEST(OffshoreSwitch, TurningOffDropsTheOffshoreChoicesAndKeepsTheLayerData) {
  struct TCase {
    int Transfer;
    std::array<std::int32_t, 9> Methods;
    int TransferAfter;
    std::array<std::int32_t, 9> MethodsAfter;
  };
  for (const TCase& c : {TCase{7, {0, 0, 0, 0, 0, 1, 1, 0, 0}, 4, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
                         TCase{9, {1, 0, 0, 0, 0, 0, 0, 0, 1}, 4, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
                         TCase{1, {1, 1, 0, 0, 0, 1, 1, 1, 1}, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0}}}) {
    TProjectTables tables;
    TProgramData p = TProgramData::Create(tables);
    tables.D.SetRowCount(2);
    tables.D.Cell(soil_column::kSoilType, 1).SetInteger(kClay);
    tables.LayerData(1).Cell(clay_column::kYieldStressRatio, 0).SetFloat(2.5);
    tables.LayerData(0).Cell(sand_column::kQc, 1).SetFloat(90000.0);
    SetOffshoreEdition(p, tables, true);
    EXPECT_EQ(p.OffshoreEdition, 1);
    p.TransferMethod = c.Transfer;
    p.Methods = c.Methods;
    // After the switch goes off, the clay yield stress ratio and the sand cone value written while
    // it was on are still held in the tables.
    SetOffshoreEdition(p, tables, false);
    EXPECT_EQ(p.OffshoreEdition, 0);
    EXPECT_EQ(p.TransferMethod, c.TransferAfter) << c.Transfer;
    EXPECT_EQ(p.Methods, c.MethodsAfter) << c.Transfer;
    EXPECT_EQ(tables.LayerData(1).Cell(clay_column::kYieldStressRatio, 0).AsFloat(), 2.5);
    EXPECT_EQ(tables.LayerData(0).Cell(sand_column::kQc, 1).AsFloat(), 90000.0);
  }
}

// The cone, plasticity and yield-ratio columns follow the switch on both the template tables and
// the nested layer tables. Undrained shear shows either way.
TEST(OffshoreSwitch, ConeAndIcpColumnsShowOnlyWhileItIsOn) {
  TProjectTables tables;
  TProgramData p = TProgramData::Create(tables);
  tables.D.SetRowCount(2);
  tables.D.Cell(soil_column::kSoilType, 1).SetInteger(kClay);
  auto shown = [&](TGridTable& t, int column) { return t.Column(column).Visible; };
  for (bool on : {true, false}) {
    SetOffshoreEdition(p, tables, on);
    EXPECT_EQ(shown(tables.tblDataSand, sand_column::kQc), on);
    EXPECT_EQ(shown(tables.LayerData(0), sand_column::kQc), on);
    for (int column :
         {clay_column::kQc, clay_column::kPlasticIndex, clay_column::kYieldStressRatio}) {
      EXPECT_EQ(shown(tables.tblDataClay, column), on) << column;
      EXPECT_EQ(shown(tables.LayerData(1), column), on) << column;
    }
    EXPECT_TRUE(shown(tables.LayerData(1), clay_column::kUndrainedShear));
  }
}

}  // namespace
