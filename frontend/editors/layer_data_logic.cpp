/*
 * Decides, from the project's methods and edition, which layer-data columns are enabled or
 * visible, which Ko texts the sand page shows, and whether friction angle or blow counts is the
 * chosen input. Item consults SandKo for the sand Ko and Nq columns, so those columns follow the
 * same method priority as the headings. KeepChosenInput zeroes the input that was not chosen, in
 * both rows.
 */
#include "editors/layer_data_logic.h"

#include "project/domain_codes.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace corvex {

namespace {
// True when any of the four CPT-based methods is on, which is what enables the Qc columns.
bool AnyCpt(const TProgramData& p) {
  return IsOn(p.Method(TDesignMethod::Ngi)) || IsOn(p.Method(TDesignMethod::IcpMtd)) ||
         IsOn(p.Method(TDesignMethod::Fugro)) || IsOn(p.Method(TDesignMethod::Uwa));
}
}  // namespace

TLayerItemState TLayerDataLogic::Item(int soilType, int column, const TProgramData& p) {
  TLayerItemState s;
  const bool offshore = IsOn(p.OffshoreEdition);
  // These columns are matched by their sand_column indexes before the soil type is looked at, so
  // the rule applies on every page.
  if (column == sand_column::kUserSkinFriction || column == sand_column::kUserEndBearing) {
    s.Enabled = IsOn(p.Method(TDesignMethod::UserSpecified));
    return s;
  }
  if (soilType == kSand) {
    if (column == sand_column::kKo) s.Enabled = SandKo(p).HeadingEnabled;
    if (column == sand_column::kNq) s.Enabled = SandKo(p).NqEnabled;
    // Qc is enabled by any CPT method and visible only in the offshore edition.
    if (column == sand_column::kQc) s = {AnyCpt(p), offshore};
  } else if (soilType == kClay) {
    if (column == clay_column::kRemoldedShear) s.Enabled = p.PileType == Code(TPileType::SteelPipe);
    if (column == clay_column::kQc) s = {AnyCpt(p), offshore};
    if (column == clay_column::kPlasticIndex || column == clay_column::kYieldStressRatio)
      s = {IsOn(p.Method(TDesignMethod::IcpMtd)), offshore};
  }
  return s;
}

TSandKoItem TLayerDataLogic::SandKo(const TProgramData& p) {
  const std::vector<std::string> apiNotes{"(API recommends Ko=1 for full displacement",
                                          "piles and Ko=0.8 for open ended pipe piles)"};
  TSandKoItem item;
  // Methods are tried in the order API, USACE, Revised Lambda, and the first one that is on picks
  // the texts. For example, with API and USACE both on, the API texts show and Nq is enabled. With
  // none of them on, the API texts show, but the heading and Nq stay disabled.
  if (IsOn(p.Method(TDesignMethod::Api))) {
    item.Texts = {"3. Data for API Computation Method", "(Ko also used for Lambda Method)"};
    item.Texts.insert(item.Texts.end(), apiNotes.begin(), apiNotes.end());
    item.HeadingEnabled = true;
    item.NqEnabled = true;
  } else if (IsOn(p.Method(TDesignMethod::Usace))) {
    item.Texts = {"3. Data for USACE Computation Method", "(Ko also used for Lambda Method)",
                  "(USACE recommends Ko=1.25 for compression", "and Ko=0.5 to 0.7 for tension)"};
    item.HeadingEnabled = true;
  } else if (IsOn(p.Method(TDesignMethod::RevisedLambda))) {
    item.Texts = {"3. Data for Revised Lambda Computation Method", "(Not used in other methods)"};
    item.Texts.insert(item.Texts.end(), apiNotes.begin(), apiNotes.end());
    item.HeadingEnabled = true;
  } else {
    item.Texts = {"3. Data for API Computation Method", "(Ko also used for Lambda Method)"};
    item.Texts.insert(item.Texts.end(), apiNotes.begin(), apiNotes.end());
  }
  return item;
}

bool TLayerDataLogic::BlowCountChosen(const TGridTable& layerData) {
  auto& t = const_cast<TGridTable&>(layerData);
  // Blow counts of 0 at both top and bottom mean the friction angle is the chosen input.
  return t.Cell(sand_column::kBlowCount, 0).AsInteger() != 0 ||
         t.Cell(sand_column::kBlowCount, 1).AsInteger() != 0;
}

void TLayerDataLogic::KeepChosenInput(TGridTable& layerData, int soilType, bool blowCounts) {
  // Clay has no such choice, so its table is left untouched.
  if (soilType != kSand && soilType != kSilt) return;
  for (int row = 0; row < 2; ++row) {
    if (blowCounts)
      layerData.Cell(sand_column::kFrictionAngle, row).SetFloat(0.0);
    else
      layerData.Cell(sand_column::kBlowCount, row).SetInteger(0);
  }
}

}  // namespace corvex
