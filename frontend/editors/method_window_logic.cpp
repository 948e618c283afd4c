/*
 * Translates between the project's stored method settings and TMethodChoices, and derives the
 * enabling of the methods window from a choices value. Method code k is kept at array index k − 1.
 * Load applies the rules on the way in; Store writes each setting back, adjusts the user-specified
 * columns of the layer tables and converts silt layers when the selected methods no longer allow
 * them.
 */
#include "editors/method_window_logic.h"

#include <numeric>

#include "editors/soil_type_change.h"
#include "project/domain_codes.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace corvex {

namespace {
constexpr int kFhwa = Code(TDesignMethod::Fhwa);
constexpr int kUsace = Code(TDesignMethod::Usace);
constexpr int kApi = Code(TDesignMethod::Api);
constexpr int kUserSpecified = Code(TDesignMethod::UserSpecified);
constexpr int kIcpMtd = Code(TDesignMethod::IcpMtd);
constexpr int kFirstOffshore = Code(kFirstOffshoreMethod);

// Codes are 1-based: code 1 reads Checked[0].
bool IsChecked(const TMethodChoices& c, int code) {
  return c.Checked[static_cast<std::size_t>(code - 1)];
}
std::int32_t OnOff(bool on) { return Code(on ? TSwitch::On : TSwitch::Off); }
}  // namespace

// ApplyRules at the end checks the transfer method's capacity box even if the project had that
// method switched off.
TMethodChoices TMethodWindowLogic::Load(const TProgramData& project) {
  TMethodChoices c;
  c.TransferMethod = project.TransferMethod;
  for (int k = 1; k <= kDesignMethodCount; ++k)
    c.Checked[static_cast<std::size_t>(k - 1)] = IsOn(project.Method(k));
  c.Tension = project.LoadingType == Code(TLoading::Tension);
  c.TensionFactor = project.TensionFactor;
  c.Drained = project.DrainedClay == Code(TClayCondition::Drained);
  c.Reduced = project.ReducedCurves == Code(TCurveFactors::Reduced);
  c.CriticalDepthMode = project.CriticalDepthMode;
  c.CriticalDepth = project.CriticalDepth;
  ApplyRules(c);
  return c;
}

// Indexes Checked at TransferMethod − 1, so it acts only when IsCode accepts the value for
// TDesignMethod.
void TMethodWindowLogic::ApplyRules(TMethodChoices& choices) {
  if (IsCode<TDesignMethod>(choices.TransferMethod))
    choices.Checked[static_cast<std::size_t>(choices.TransferMethod - 1)] = true;
}

// Example: TransferMethod 4 makes only LsVisible[3] true. The critical-depth choices need USACE
// checked, and the field additionally needs the user-specified mode. The clay choice needs ICP/MTD
// both checked and enabled for the edition. The tension factor needs tension loading with API
// checked.
TMethodEnabling TMethodWindowLogic::Enabling(const TMethodChoices& c, int offshoreEdition) {
  TMethodEnabling e;
  for (int k = 1; k <= kDesignMethodCount; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    e.LsVisible[i] = c.TransferMethod == k;
    e.MethodEnabled[i] = k < kFirstOffshore || IsOn(offshoreEdition);
  }
  e.CriticalChoices = IsChecked(c, kUsace);
  e.CriticalField =
      e.CriticalChoices && c.CriticalDepthMode == Code(TCriticalDepthMode::UserSpecified);
  e.DrainChoice = IsChecked(c, kIcpMtd) && e.MethodEnabled[kIcpMtd - 1];
  e.TensionField = c.Tension && IsChecked(c, kApi);
  return e;
}

// Methods disabled for the edition keep their current state rather than being cleared.
void TMethodWindowLogic::SelectAll(TMethodChoices& c, int offshoreEdition) {
  for (int k = 1; k <= kDesignMethodCount; ++k)
    if (k < kFirstOffshore || IsOn(offshoreEdition))
      c.Checked[static_cast<std::size_t>(k - 1)] = true;
}

void TMethodWindowLogic::ClearSelections(TMethodChoices& c) {
  c.Checked.fill(false);
  ApplyRules(c);
}

// The accumulate adds the raw switch codes of all methods and compares the total with 1.
bool TMethodWindowLogic::SiltAllowed(const std::array<int, kDesignMethodCount>& methods) {
  return IsOn(methods[kUsace - 1]) && std::accumulate(methods.begin(), methods.end(), 0) == 1;
}

void TMethodWindowLogic::SetUserColumnsVisible(TProjectTables& tables, bool visible) {
  auto apply = [visible](TGridTable& t) {
    t.Column(sand_column::kUserSkinFriction).Visible = visible;
    t.Column(sand_column::kUserEndBearing).Visible = visible;
  };
  apply(tables.tblDataSand);
  apply(tables.tblDataClay);
  // Besides the sand and clay templates, one layer table is updated for each row of D.
  for (int layer = 0; layer < tables.D.RowCount(); ++layer) apply(tables.LayerData(layer));
}

void TMethodWindowLogic::Store(const TMethodChoices& c, TProgramData& project,
                               TProjectTables& tables) {
  project.TransferMethod = c.TransferMethod;
  // Any transfer code greater than FHWA's resets the taper angle to 0.
  if (project.TransferMethod > kFhwa) project.TaperAngle = 0.0;
  // The user unit values are kept, and shown in the table windows, while the user-specified
  // method is chosen in either place.
  SetUserColumnsVisible(tables, c.TransferMethod == kUserSpecified || IsChecked(c, kUserSpecified));
  for (int k = 1; k <= kDesignMethodCount; ++k) project.Method(k) = OnOff(IsChecked(c, k));
  // Compression loading stores a factor of 1.0, discarding whatever the field held.
  if (c.Tension) {
    project.LoadingType = Code(TLoading::Tension);
    project.TensionFactor = c.TensionFactor;
  } else {
    project.LoadingType = Code(TLoading::Compression);
    project.TensionFactor = 1.0;
  }
  project.DrainedClay = Code(c.Drained ? TClayCondition::Drained : TClayCondition::Undrained);
  project.ReducedCurves = Code(c.Reduced ? TCurveFactors::Reduced : TCurveFactors::Unfactored);
  project.CriticalDepthMode = c.CriticalDepthMode;
  project.CriticalDepth = c.CriticalDepth;
  // Runs after the method switches were written above, so the silt check sees the new selection.
  if (!SiltAllowed(project.Methods)) ConvertSiltLayersToSand(tables);
}

}  // namespace corvex
