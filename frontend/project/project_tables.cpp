/*
 * Builds the project's eight grid tables, each registered with the shared Registry, and acts on
 * all of them at once. Three fixed two-row templates hold sand, clay and silt data. The layer
 * table links each row to one of them by identifier, through a table column. All() lists every
 * table, and Reset, FillToMinimum, SetUnits, Changed and ResetChanged loop over that list.
 */
#include "project/project_tables.h"

#include "project/grid_column_kinds.h"

namespace corvex {

namespace {

using Lines = std::vector<std::string>;

// Shared setup for the sand, clay and silt templates: exactly two rows, row 1 holding the layer's
// top values and row 2 its bottom values, as the corner caption says.
void BuildLayerTemplate(TGridTable& table, int identifier, const char* caption) {
  table.SetIdentifier(identifier);
  table.Caption = caption;
  table.SetMinRows(2);
  table.MaxRows = 2;
  table.HardwiredButton = true;
  table.TopLeft = "Location, 1=Top, 2=Bottom";
}

// The sand, clay and silt templates each have eight columns.
void BuildSand(TGridTable& t) {
  BuildLayerTemplate(t, 1, "Sand Layer Data");
  t.AddColumn<TFloatColumn>(Lines{"Effective Unit ", "Weight,"}, "F/L2^3");
  t.AddColumn<TFloatColumn>(Lines{"Friction ", "Angle (Deg.)"});
  t.AddColumn<TIntColumn>(Lines{"Blow Counts ", "(optional)"}, 0, 0, 100);
  t.AddColumn<TFloatColumn>(Lines{"Ko  "});
  t.AddColumn<TFloatColumn>(Lines{"Bearing Capacity ", "Factor, Nq (API)"});
  // The column still exists, so data in it is still held, but the grid does not show it.
  t.AddColumn<TFloatColumn>(Lines{"Qc from CPT", "(optional), "}, "F/L2^2").Visible = false;
  t.AddColumn<TFloatColumn>(Lines{"Unit Skin Friction", "(user specified), "}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Unit End Baering", "(user Specified),"}, "F/L2^2");
}

void BuildClay(TGridTable& t) {
  BuildLayerTemplate(t, 2, "Clay Layer Data");
  t.AddColumn<TFloatColumn>(Lines{"Effective Unit ", "Weight,"}, "F/L2^3");
  t.AddColumn<TFloatColumn>(Lines{"Undrained Shear", "Strength,"}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Remolded Shear ", "Strength,"}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Plastic Index (PI)", "(optional), %"});
  t.AddColumn<TFloatColumn>(Lines{"Yield Stress Ratio", "YSR (optional), "});
  t.AddColumn<TFloatColumn>(Lines{"Qc from CPT", "(optional],"}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Unit Skin Friction", "(user specified),"}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Unit End Bearing", "(user specified),"}, "F/L2^2");
}

void BuildSilt(TGridTable& t) {
  BuildLayerTemplate(t, 19, "Silt Layer Data");
  t.AddColumn<TFloatColumn>(Lines{"Effective Unit ", "Weight,"}, "F/L2^3");
  t.AddColumn<TFloatColumn>(Lines{"Friction ", "Angle (Deg.)"});
  t.AddColumn<TIntColumn>(Lines{"Blow Counts ", "(optional)"}, 0, 0, 100);
  t.AddColumn<TFloatColumn>(Lines{"Ko  "});
  t.AddColumn<TFloatColumn>(Lines{"Undrained Shear", "Strength,"}, "F/L2^2");
  // Fills the sixth place, where sand and clay both have a Qc column, so that silt also has eight
  // columns.
  t.AddColumn<TFloatColumn>(Lines{"Dummy"});
  t.AddColumn<TFloatColumn>(Lines{"Unit Skin Friction", "(user specified),"}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Unit End Bearing", "(user specified),", ""}, "F/L2^2");
}

void BuildLayers(TGridTable& t) {
  t.SetIdentifier(10);
  t.Caption = "Soil Properties";
  t.SetMinRows(1);
  t.MaxRows = 40;
  t.TopLeft = "Layer";
  t.HardwiredButton = false;
  // The enum order sand, clay, silt pairs with the template identifiers 1, 2, 19 in the Layer Data
  // column.
  t.AddColumn<TEnumColumn>(Lines{"Soil Type"}, Lines{"sand", "clay", "silt"});
  t.AddColumn<TFloatColumn>(Lines{"Depth at Bottom ", "of each Layer"}, "L2");
  // The identifiers are the ones set by BuildSand, BuildClay and BuildSilt. Changing an identifier
  // there without changing it here would unlink the layer data.
  t.AddColumn<TTableColumn>(Lines{"Layer Data"}, std::vector<int>{1, 2, 19});
  t.AddColumn<TFloatColumn>(Lines{"Max. Side Friction", ""}, "F/L2^2");
  t.AddColumn<TFloatColumn>(Lines{"Max. End Bearing", ""}, "F/L2^2");
  // The factors default to 1.0, which leaves the capacity unreduced.
  t.AddColumn<TFloatColumn>(Lines{"Reduction/Resistance ", "Factors on Side Friction"}, "", 1.0);
  t.AddColumn<TFloatColumn>(Lines{"Reduction/Resistance ", "Factors on End Bearing"}, "", 1.0);
}

void BuildTZDepths(TGridTable& t) {
  t.SetIdentifier(0);
  t.Caption = "Depths for Internally-generated t-z curves";
  t.SetMinRows(1);
  t.MaxRows = 0;
  t.HardwiredButton = true;
  t.AddColumn<TFloatColumn>(Lines{"Depth below the ground", "surface"}, "L2");
}

void BuildSections(TGridTable& t) {
  t.SetIdentifier(46);
  t.Caption = "Cross Section Area";
  t.SetMinRows(2);
  t.MaxRows = 100;
  t.HardwiredButton = false;
  // A minimum of two rows gives the area at two distances from the pile head, at least.
  t.AddColumn<TFloatColumn>(Lines{"Distance from ", "pile head,"}, "L2");
  t.AddColumn<TFloatColumn>(Lines{"Cross section area,"}, "L^2");
}

// This builder sets no caption, MaxRows or button. Those keep whatever the table had before.
void BuildSoilProfile(TGridTable& t) {
  t.SetIdentifier(209);
  t.Caption = "Soil Profile";
  t.SetMinRows(1);
  t.AddColumn<TIntColumn>(Lines{"Layer Number"});
  t.AddColumn<TFloatColumn>(Lines{"Depth"});
}

void BuildClay2(TGridTable& t) {
  t.SetIdentifier(6);
  t.SetMinRows(2);
  t.MaxRows = 2;
  t.AddColumn<TFloatColumn>(Lines{"Effective Unit Weight"});
  t.AddColumn<TFloatColumn>(Lines{"Cohesive strength"});
  t.AddColumn<TFloatColumn>(Lines{"Remold strength"});
  t.AddColumn<TFloatColumn>(Lines{"PI"});
  t.AddColumn<TFloatColumn>(Lines{"YSR"});
  t.AddColumn<TFloatColumn>(Lines{"Qc"});
  t.AddColumn<TFloatColumn>(Lines{"Unit Side Friction", "(user specified)"});
  t.AddColumn<TFloatColumn>(Lines{"Unit End Bearing", "(user specified)"});
}

}  // namespace

// Each Build call sets identifiers, limits and columns before Reset, because Reset sizes every
// table from the MinRows that was set.
TProjectTables::TProjectTables()
    : tblDataSand(Registry),
      tblDataClay(Registry),
      tblDataSilt(Registry),
      D(Registry),
      TblTZDepth(Registry),
      Sectionaldata(Registry),
      SoilProfile(Registry),
      tblClay2(Registry) {
  BuildSand(tblDataSand);
  BuildClay(tblDataClay);
  BuildSilt(tblDataSilt);
  BuildLayers(D);
  BuildTZDepths(TblTZDepth);
  BuildSections(Sectionaldata);
  BuildSoilProfile(SoilProfile);
  BuildClay2(tblClay2);
  Reset();
}

std::vector<TGridTable*> TProjectTables::All() {
  return {&tblDataSand, &tblDataClay,   &tblDataSilt, &D,
          &TblTZDepth,  &Sectionaldata, &SoilProfile, &tblClay2};
}

void TProjectTables::Reset() {
  for (TGridTable* table : All()) {
    // Shrinking to zero first drops every existing row, so the rows regrown to the minimum hold no
    // earlier values. ResetChanged then keeps a fresh project from counting as changed.
    table->SetRowCount(0);
    table->SetRowCount(table->MinRows());
    table->ResetChanged();
  }
}

void TProjectTables::FillToMinimum() {
  for (TGridTable* table : All()) table->FillToMinimum();
}

void TProjectTables::SetUnits(int system) {
  for (TGridTable* table : All()) table->SetUnits(system);
}

bool TProjectTables::Changed() {
  // Returns at the first changed table. The project is changed if any one of its tables is.
  for (TGridTable* table : All())
    if (table->Changed()) return true;
  return false;
}

void TProjectTables::ResetChanged() {
  for (TGridTable* table : All()) table->ResetChanged();
}

}  // namespace corvex
