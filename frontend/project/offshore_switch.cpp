#include "project/offshore_switch.h"

#include "project/domain_codes.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace corvex {

namespace {
constexpr int kApi = Code(TDesignMethod::Api);
constexpr int kFirstOffshore = Code(kFirstOffshoreMethod);
}  // namespace

bool OffshoreMethodChosen(const TProgramData& project) {
  if (project.TransferMethod >= kFirstOffshore &&
      project.TransferMethod <= TProgramData::kMethodCount)
    return true;
  for (int code = kFirstOffshore; code <= TProgramData::kMethodCount; ++code)
    if (IsOn(project.Method(code))) return true;
  return false;
}

void SetOffshoreEdition(TProgramData& project, TProjectTables& tables, bool on) {
  project.OffshoreEdition = Code(on ? TSwitch::On : TSwitch::Off);
  if (!on) {
    for (int code = kFirstOffshore; code <= TProgramData::kMethodCount; ++code)
      project.Method(code) = Code(TSwitch::Off);
    if (project.TransferMethod >= kFirstOffshore) {
      project.TransferMethod = kApi;
      project.Method(kApi) = Code(TSwitch::On);
    }
  }
  SetOffshoreColumnsVisible(tables, on);
}

void SetOffshoreColumnsVisible(TProjectTables& tables, bool visible) {
  auto sand = [visible](TGridTable& t) { t.Column(sand_column::kQc).Visible = visible; };
  auto clay = [visible](TGridTable& t) {
    for (int column :
         {clay_column::kQc, clay_column::kPlasticIndex, clay_column::kYieldStressRatio})
      t.Column(column).Visible = visible;
  };
  sand(tables.tblDataSand);
  clay(tables.tblDataClay);
  for (int layer = 0; layer < tables.D.RowCount(); ++layer) {
    const int soilType = tables.D.Cell(soil_column::kSoilType, layer).AsInteger();
    if (soilType == kSand) sand(tables.LayerData(layer));
    if (soilType == kClay) clay(tables.LayerData(layer));
  }
}

}  // namespace corvex
