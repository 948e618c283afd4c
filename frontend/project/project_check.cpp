#include "project/project_check.h"

#include <cmath>

#include "project/atomic_file.h"
#include "project/domain_codes.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/units.h"

namespace corvex {

namespace {

std::string Number(double value) { return FormatGeneral(value, 8); }

class TChecker {
 public:
  TChecker(const TProgramData& project, TProjectTables& tables) : p_(project), t_(tables) {}

  std::vector<TCheckFinding> Run() {
    CheckCodes();
    if (!CheckFinite()) return Sorted();  // the other rules would compare nonsense
    CheckPile();
    CheckIncrement();
    CheckLayers();
    CheckExtraDepths();
    CheckCapacities();
    CheckUserMethod();
    return Sorted();
  }

 private:
  std::string Unit(const char* code) const {
    return units::FieldName(code, Code(IsSI(p_.Units) ? TUnitSystem::SI : TUnitSystem::English));
  }
  // A value with its unit: "20 ft".
  std::string With(double value, const char* code) const {
    const std::string unit = Unit(code);
    return Number(value) + (unit.empty() ? "" : " " + unit);
  }
  std::string Window(TCheckEditor editor) const { return EditorTitle(editor, p_.Circular); }

  void Add(TCheckSeverity severity, TCheckEditor editor, int layer, std::string text,
           TCheckField field = TCheckField::None) {
    findings_.push_back({severity, editor, layer, std::move(text), field});
  }
  void Error(TCheckEditor editor, const std::string& text, TCheckField field = TCheckField::None) {
    Add(TCheckSeverity::Error, editor, 0, Window(editor) + ": " + text, field);
  }
  void Warning(TCheckEditor editor, const std::string& text,
               TCheckField field = TCheckField::None) {
    Add(TCheckSeverity::Warning, editor, 0, Window(editor) + ": " + text, field);
  }
  std::string LayerName(int layer) const {
    static const char* kNames[] = {"sand", "clay", "silt"};
    const int type = t_.D.Cell(soil_column::kSoilType, layer - 1).AsInteger();
    const char* name = IsCode<TSoilType>(type) ? kNames[type - 1] : "unknown soil";
    return Window(TCheckEditor::SoilLayers) + ", layer " + std::to_string(layer) + " (" + name +
           ")";
  }
  void LayerError(int layer, const std::string& text) {
    Add(TCheckSeverity::Error, TCheckEditor::SoilLayers, layer, LayerName(layer) + ": " + text);
  }
  void LayerWarning(int layer, const std::string& text) {
    Add(TCheckSeverity::Warning, TCheckEditor::SoilLayers, layer, LayerName(layer) + ": " + text);
  }
  // "(the usual range is 20 to 45 degrees)"
  std::string RangeText(const TExpectedRange& range) const {
    const bool si = IsSI(p_.Units);
    const std::string unit = si ? range.SIUnit : range.EnglishUnit;
    return "(an expected " + std::string(range.Quantity) + " lies between " +
           Number(si ? range.SILow : range.EnglishLow) + " and " +
           Number(si ? range.SIHigh : range.EnglishHigh) + (unit.empty() ? "" : " " + unit) + ")";
  }
  bool Outside(double value, const TExpectedRange& range) const {
    const bool si = IsSI(p_.Units);
    return value < (si ? range.SILow : range.EnglishLow) ||
           value > (si ? range.SIHigh : range.EnglishHigh);
  }

  double Embedded() const { return p_.TotalLength - p_.StickupLength; }
  int Layers() const { return t_.D.RowCount(); }
  double Bottom(int layer) const {
    return t_.D.Cell(soil_column::kBottomDepth, layer - 1).AsFloat();
  }

  // --- a code outside its set -------------------------------------------------------------
  // Neither the desktop program nor corvexrun runs a project with such a code: the engine
  // would run some codes as another one and refuse others.
  template <class E>
  void Coded(TCheckEditor editor, const std::string& field, int value, const char* allowed) {
    if (!IsCode<E>(value))
      Error(editor,
            "the " + field + " is " + std::to_string(value) + "; it must be " + allowed + ".");
  }

  void CheckCodes() {
    using E = TCheckEditor;
    for (const auto& stored : p_.StoredCodesOutOfSet)
      Error(stored.Field == "unit flag of the CPT file" ? E::CptData : E::ProjectFile,
            "the " + stored.Field + " is " + std::to_string(stored.Value) + "; it must be " +
                stored.Allowed + ".");
    Coded<TPileType>(E::PileMaterial, "pile type", p_.PileType, "1 to 7");
    Coded<TPlugMode>(E::PileMaterial, "plug mode", p_.PlugMode,
                     "0 (calculated), 1 (plugged) or 2 (unplugged)");
    Coded<TAreaMode>(E::PileMaterial, "cross-section area mode", p_.AreaMode,
                     "0 (from the section), 1 (constant) or 2 (along the pile)");
    Coded<TDesignMethod>(E::ComputationMethods, "t-z method", p_.TransferMethod, "1 to 9");
    for (int code = 1; code <= kDesignMethodCount; ++code)
      Coded<TSwitch>(E::ComputationMethods, "switch of method " + std::to_string(code),
                     p_.Method(code), "0 (off) or 1 (on)");
    Coded<TLoading>(E::ComputationMethods, "loading type", p_.LoadingType,
                    "0 (compression) or 1 (tension)");
    Coded<TClayCondition>(E::ComputationMethods, "drained-clay switch", p_.DrainedClay,
                          "0 (undrained) or 1 (drained)");
    Coded<TCurveFactors>(E::ComputationMethods, "reduced-curves switch", p_.ReducedCurves,
                         "0 (unfactored) or 1 (reduced)");
    Coded<TCriticalDepthMode>(E::ComputationMethods, "critical-depth mode", p_.CriticalDepthMode,
                              "0 (by density), 1 (at 3,500 psf / 185 kPa) or 2 (user depth)");
    for (int layer = 1; layer <= Layers(); ++layer) {
      const int type = t_.D.Cell(soil_column::kSoilType, layer - 1).AsInteger();
      if (!IsCode<TSoilType>(type))
        LayerError(layer, "the soil type is " + std::to_string(type) +
                              "; it must be 1 (sand), 2 (clay) or 3 (silt).");
    }
  }

  // --- a value that is not a finite number --------------------------------------------------
  bool Finite(double value) const {
    return std::isfinite(value) && std::fabs(value) <= kLargestValue;
  }
  std::string NotFinite(const std::string& field, double value) const {
    return field + " is " + Number(value) + ", which is not a finite number within " +
           FormatGeneral(kLargestValue, 8) + " in magnitude.";
  }

  bool CheckFinite() {
    const std::size_t before = findings_.size();
    struct TScalar {
      TCheckEditor Editor;
      const char* Name;
      double Value;
      TCheckField Field;
    };
    using F = TCheckField;
    const TScalar scalars[] = {
        {TCheckEditor::PileSection, "the perimeter", p_.Perimeter, F::Perimeter},
        {TCheckEditor::PileSection, "the tip area", p_.TipArea, F::TipArea},
        {TCheckEditor::PileSection, "the outer diameter OD", p_.OuterDiameter, F::OuterDiameter},
        {TCheckEditor::PileSection, "the inner diameter ID", p_.InnerDiameter, F::InnerDiameter},
        {TCheckEditor::PileSection, "the total length TL", p_.TotalLength, F::TotalLength},
        {TCheckEditor::PileSection, "the stick-up length PSL", p_.StickupLength, F::StickupLength},
        {TCheckEditor::PileSection, "the lower end section length ESL", p_.EndSectionLength,
         F::EndSectionLength},
        {TCheckEditor::PileSection, "the inner diameter of the lower-end section EID",
         p_.EndSectionDiameter, F::EndSectionDiameter},
        {TCheckEditor::PileSection, "the zero-friction length ZFL", p_.ZeroFrictionLength,
         F::ZeroFrictionLength},
        {TCheckEditor::PileMaterial, "the modulus of elasticity E", p_.Modulus, F::Modulus},
        {TCheckEditor::PileMaterial, "the constant cross-section area", p_.SectionArea, F::None},
        {TCheckEditor::PileMaterial, "the taper angle", p_.TaperAngle, F::TaperAngle},
        {TCheckEditor::ControlOptions, "the computation increment", p_.Increment, F::Increment},
        {TCheckEditor::ComputationMethods, "the tension factor", p_.TensionFactor,
         F::TensionFactor},
        {TCheckEditor::ComputationMethods, "the critical depth", p_.CriticalDepth, F::None},
    };
    for (const TScalar& s : scalars)
      if (!Finite(s.Value)) Error(s.Editor, NotFinite(s.Name, s.Value), s.Field);

    for (int layer = 1; layer <= Layers(); ++layer) {
      for (int c = 0; c < t_.D.ColumnCount(); ++c) {
        if (t_.D.Column(c).TypeCode() != 2) continue;
        const double v = t_.D.Cell(c, layer - 1).AsFloat();
        if (!Finite(v)) LayerError(layer, NotFinite("the " + Heading(t_.D.Column(c)), v));
      }
      TGridTable& data = t_.LayerData(layer - 1);
      for (int row = 0; row < data.RowCount(); ++row)
        for (int c = 0; c < data.ColumnCount(); ++c) {
          if (data.Column(c).TypeCode() != 2) continue;
          const double v = data.Cell(c, row).AsFloat();
          if (!Finite(v))
            LayerError(layer,
                       NotFinite("the " + Heading(data.Column(c)) + " at the " + Point(row), v));
        }
    }
    if (IsOn(p_.ExtraTZ))
      for (int row = 0; row < t_.TblTZDepth.RowCount(); ++row) {
        const double v = t_.TblTZDepth.Cell(0, row).AsFloat();
        if (!Finite(v))
          Error(TCheckEditor::ExtraTzDepths, NotFinite("depth " + std::to_string(row + 1), v));
      }
    if (p_.AreaMode == Code(TAreaMode::AlongPile))
      for (int row = 0; row < t_.Sectionaldata.RowCount(); ++row)
        for (int c = 0; c < 2; ++c) {
          const double v = t_.Sectionaldata.Cell(c, row).AsFloat();
          if (!Finite(v))
            Error(TCheckEditor::PileMaterial,
                  NotFinite("row " + std::to_string(row + 1) + " of the cross-section area table",
                            v));
        }
    for (std::size_t k = 0; k < p_.CptPoints.size(); ++k) {
      const TCptPoint& point = p_.CptPoints[k];
      if (!Finite(point.X) || !Finite(point.Y))
        Error(TCheckEditor::CptData,
              NotFinite("CPT point " + std::to_string(k + 1), Finite(point.X) ? point.Y : point.X));
    }
    return findings_.size() == before;
  }

  static std::string Point(int row) { return row == 0 ? "top" : "bottom"; }
  // A column heading as one line of words, without trailing commas and blanks.
  static std::string Heading(const TColumn& column) {
    std::string text;
    for (const std::string& line : column.Headings) {
      std::string part = line;
      while (!part.empty() && (part.back() == ' ' || part.back() == ',')) part.pop_back();
      if (part.empty()) continue;
      if (!text.empty()) text += ' ';
      text += part;
    }
    return text;
  }

  // --- pile ----------------------------------------------------------------------------------
  void CheckPile() {
    const TCheckEditor section = TCheckEditor::PileSection;
    if (p_.TotalLength <= 0.0)
      Error(section,
            "the total length TL is " + With(p_.TotalLength, "L2") +
                "; it must be greater than zero.",
            TCheckField::TotalLength);
    if (p_.StickupLength < 0.0)
      Error(section,
            "the stick-up length PSL is " + With(p_.StickupLength, "L2") +
                "; it must not be negative (0 puts the pile head at the ground surface).",
            TCheckField::StickupLength);
    if (p_.TotalLength > 0.0 && p_.StickupLength >= p_.TotalLength)
      Error(section,
            "the stick-up length PSL (" + With(p_.StickupLength, "L2") +
                ") is not below the total length TL (" + With(p_.TotalLength, "L2") +
                "): the embedded length would be " + With(Embedded(), "L2") +
                ", and it must be greater than zero.",
            TCheckField::StickupLength);
    if (p_.Circular) {
      if (p_.OuterDiameter <= 0.0)
        Error(section,
              "the outer diameter OD is " + With(p_.OuterDiameter, "L1") +
                  "; it must be greater than zero.",
              TCheckField::OuterDiameter);
      if (p_.InnerDiameter < 0.0)
        Error(section,
              "the inner diameter ID is " + With(p_.InnerDiameter, "L1") +
                  "; it must not be negative.",
              TCheckField::InnerDiameter);
      if (p_.OuterDiameter > 0.0 && p_.InnerDiameter >= p_.OuterDiameter)
        Error(section,
              "the inner diameter ID (" + With(p_.InnerDiameter, "L1") +
                  ") is not below the outer diameter OD (" + With(p_.OuterDiameter, "L1") + ").",
              TCheckField::InnerDiameter);
      if (p_.EndSectionLength > 0.0 && p_.OuterDiameter > 0.0 &&
          p_.EndSectionDiameter >= p_.OuterDiameter)
        Error(section,
              "the inner diameter of the lower-end section EID (" +
                  With(p_.EndSectionDiameter, "L1") + ") is not below the outer diameter OD (" +
                  With(p_.OuterDiameter, "L1") + ").",
              TCheckField::EndSectionDiameter);
    } else {
      if (p_.Perimeter <= 0.0)
        Error(section,
              "the perimeter is " + With(p_.Perimeter, "L1") + "; it must be greater than zero.",
              TCheckField::Perimeter);
      if (p_.TipArea <= 0.0)
        Error(section,
              "the tip area is " + With(p_.TipArea, "L^2") + "; it must be greater than zero.",
              TCheckField::TipArea);
    }
    if (p_.Modulus <= 0.0)
      Error(TCheckEditor::PileMaterial,
            "the modulus of elasticity E is " + With(p_.Modulus, "F/L^2") +
                "; it must be greater than zero.",
            TCheckField::Modulus);
    CheckTaper();
    if (p_.LoadingType == Code(TLoading::Tension) &&
        Outside(p_.TensionFactor, expected_range::kTensionFactor))
      Warning(TCheckEditor::ComputationMethods,
              "the reduction factor for tension loading is " + Number(p_.TensionFactor) + " " +
                  RangeText(expected_range::kTensionFactor) + ".",
              TCheckField::TensionFactor);
  }

  // The FHWA method narrows a tapered pile towards its tip; a taper that closes the pile above
  // the tip gives a negative tip diameter.
  void CheckTaper() {
    if (!IsOn(p_.Method(TDesignMethod::Fhwa)) || !IsTaperedPile(p_.PileType) ||
        !(p_.TaperAngle > 0.0))
      return;
    const double length = p_.TotalLength * (IsEnglish(p_.Units) ? 12.0 : 1000.0);
    if (!(length > 0.0)) return;
    const double tip = p_.OuterDiameter - std::tan(p_.TaperAngle * 0.01745) * 2.0 * length;
    if (tip >= 0.0) return;
    const double largest = std::atan((p_.OuterDiameter / 2.0) / length) / 0.01745;
    Error(TCheckEditor::PileMaterial,
          "the taper angle " + Number(p_.TaperAngle) +
              " degrees closes the pile before its tip (tip diameter " + With(tip, "L1") +
              "); it must be smaller than " + FormatGeneral(largest, 4) + " degrees.",
          TCheckField::TaperAngle);
  }

  void CheckIncrement() {
    if (p_.Increment <= 0.0)
      Error(TCheckEditor::ControlOptions,
            "the length of each computation increment is " + With(p_.Increment, "L2") +
                "; it must be greater than zero.",
            TCheckField::Increment);
  }

  // --- soil layers ---------------------------------------------------------------------------
  void CheckLayers() {
    if (Layers() == 0) {
      Error(TCheckEditor::SoilLayers,
            "the soil profile has no layer; enter at least one layer down below the pile tip.");
      return;
    }
    for (int layer = 1; layer <= Layers(); ++layer) {
      const double top = layer == 1 ? 0.0 : Bottom(layer - 1);
      const double bottom = Bottom(layer);
      if (bottom <= top) {
        if (layer == 1)
          LayerError(layer, "the depth at the bottom is " + With(bottom, "L2") +
                                "; it must be below the ground surface (greater than zero).");
        else
          LayerError(layer, "the depth at the bottom (" + With(bottom, "L2") +
                                ") is not below the bottom of layer " + std::to_string(layer - 1) +
                                " (" + With(top, "L2") +
                                "); layer bottoms must increase downwards.");
      } else if (p_.Increment > 0.0 && bottom - top < 0.5 * p_.Increment) {
        LayerWarning(layer, "the layer is " + With(bottom - top, "L2") +
                                " thick, less than half the computation increment (" +
                                With(p_.Increment, "L2") + "); the analysis drops it.");
      }
      CheckLayerValues(layer);
    }
    CheckProfileDepth();
  }

  void CheckLayerValues(int layer) {
    TGridTable& data = t_.LayerData(layer - 1);
    const int type = t_.D.Cell(soil_column::kSoilType, layer - 1).AsInteger();
    const char* weightCode = "F/L2^3";
    for (int row = 0; row < data.RowCount() && row < 2; ++row) {
      const std::string at = " at the " + Point(row);
      const double weight =
          data.Cell(0, row).AsFloat();  // the unit weight is column 0 of every soil
      if (Outside(weight, expected_range::kUnitWeight))
        LayerWarning(layer, "the effective unit weight" + at + " is " + With(weight, weightCode) +
                                " " + RangeText(expected_range::kUnitWeight) + ".");
      if (type == kSand || type == kSilt) {
        const int angleColumn =
            type == kSand ? sand_column::kFrictionAngle : silt_column::kFrictionAngle;
        const int blowColumn = type == kSand ? sand_column::kBlowCount : silt_column::kBlowCount;
        const int koColumn = type == kSand ? sand_column::kKo : silt_column::kKo;
        const double angle = data.Cell(angleColumn, row).AsFloat();
        const int blows = data.Cell(blowColumn, row).AsInteger();
        if (angle <= 0.0 && blows <= 0)
          LayerError(layer, "neither a friction angle nor a blow count is given" + at +
                                "; enter at least one of them.");
        else if (angle > 0.0 && Outside(angle, expected_range::kFrictionAngle))
          LayerWarning(layer, "the friction angle" + at + " is " + Number(angle) + " degrees " +
                                  RangeText(expected_range::kFrictionAngle) + ".");
        const double ko = data.Cell(koColumn, row).AsFloat();
        if (ko != 0.0 && Outside(ko, expected_range::kKo))
          LayerWarning(
              layer, "Ko" + at + " is " + Number(ko) + " " + RangeText(expected_range::kKo) + ".");
      } else if (type == kClay) {
        const double su = data.Cell(clay_column::kUndrainedShear, row).AsFloat();
        const double qc = data.Cell(clay_column::kQc, row).AsFloat();
        const double remolded = data.Cell(clay_column::kRemoldedShear, row).AsFloat();
        if (su <= 0.0 && qc <= 0.0)
          LayerError(layer, "neither an undrained shear strength nor a cone resistance is given" +
                                at + "; enter at least one of them.");
        if (su > 0.0 && remolded > su)
          LayerWarning(layer, "the remolded shear strength" + at + " (" + With(remolded, "F/L2^2") +
                                  ") is above the undrained shear strength (" + With(su, "F/L2^2") +
                                  "); remolding does not strengthen a clay.");
      }
    }
    for (int column : {soil_column::kSideFactor, soil_column::kEndFactor}) {
      const double factor = t_.D.Cell(column, layer - 1).AsFloat();
      if (Outside(factor, expected_range::kReductionFactor))
        LayerWarning(
            layer, std::string("the reduction factor on ") +
                       (column == soil_column::kSideFactor ? "side friction" : "end bearing") +
                       " is " + Number(factor) + " " + RangeText(expected_range::kReductionFactor) +
                       ".");
    }
  }

  // The engine stops at its input checks when the deepest layer ends above the pile tip plus two
  // pile diameters. Left as a warning: the engine then says so in its report itself, and the run
  // is harmless; the soil-layer window shows the same note.
  void CheckProfileDepth() {
    if (!(p_.TotalLength > 0.0) || !(Embedded() > 0.0)) return;
    const double diameter = p_.Circular ? p_.OuterDiameter : p_.Perimeter / 3.1416;
    const double required = Embedded() + 2.0 * diameter / (IsEnglish(p_.Units) ? 12.0 : 1000.0);
    const double deepest = Bottom(Layers());
    if (deepest >= required) return;
    Add(TCheckSeverity::Warning, TCheckEditor::SoilLayers, Layers(),
        Window(TCheckEditor::SoilLayers) + ": the deepest layer ends at " + With(deepest, "L2") +
            ", above the pile tip plus two pile diameters (" + With(required, "L2") +
            "); the soil should extend at least that deep, or the analysis stops at its input "
            "checks.");
  }

  void CheckExtraDepths() {
    if (!IsOn(p_.ExtraTZ)) return;
    // The analysis gives a curve at every depth of the soil profile, below the pile tip too;
    // a depth outside the profile only gets a note in the report instead of its curve.
    const double deepest = Layers() > 0 ? Bottom(Layers()) : 0.0;
    for (int row = 0; row < t_.TblTZDepth.RowCount(); ++row) {
      const double depth = t_.TblTZDepth.Cell(0, row).AsFloat();
      if (depth < 0.0 || depth > deepest)
        Warning(TCheckEditor::ExtraTzDepths,
                "depth " + std::to_string(row + 1) + " (" + With(depth, "L2") +
                    ") lies outside the soil profile (0 to " + With(deepest, "L2") +
                    "); its t-z curve will not be printed.");
    }
  }

  void CheckCapacities() {
    if (2 * Layers() > kMostProfilePoints)
      Error(TCheckEditor::SoilLayers, std::to_string(Layers()) + " layers give " +
                                          std::to_string(2 * Layers()) +
                                          " profile points; the analysis takes at most " +
                                          std::to_string(kMostProfilePoints) + " (" +
                                          std::to_string(kMostProfilePoints / 2) + " layers).");
    if (p_.Increment > 0.0 && Layers() > 0) {
      const double increments = std::trunc(Bottom(Layers()) / p_.Increment + 1.0e-6);
      if (increments > kMostIncrements)
        Error(TCheckEditor::ControlOptions,
              "the profile down to " + With(Bottom(Layers()), "L2") + " in increments of " +
                  With(p_.Increment, "L2") + " needs " + Number(increments) +
                  " computation increments; the analysis takes at most " +
                  std::to_string(kMostIncrements) + ". Choose an increment of at least " +
                  With(Bottom(Layers()) / kMostIncrements, "L2") + ".",
              TCheckField::Increment);
    }
    if (p_.CptPoints.size() > static_cast<std::size_t>(kMostCptPoints))
      Error(TCheckEditor::CptData, std::to_string(p_.CptPoints.size()) +
                                       " CPT points are given; the analysis takes at most " +
                                       std::to_string(kMostCptPoints) + ".");
    if (IsOn(p_.ExtraTZ) && t_.TblTZDepth.RowCount() > kMostExtraDepths)
      Error(TCheckEditor::ExtraTzDepths, std::to_string(t_.TblTZDepth.RowCount()) +
                                             " depths are given; the analysis takes at most " +
                                             std::to_string(kMostExtraDepths) + ".");
    if (p_.AreaMode == Code(TAreaMode::AlongPile) && t_.Sectionaldata.RowCount() > kMostAreaRows)
      Error(TCheckEditor::PileMaterial,
            "the cross-section area table has " + std::to_string(t_.Sectionaldata.RowCount()) +
                " rows; the analysis takes at most " + std::to_string(kMostAreaRows) + ".");
  }

  // The user-specified method takes its unit side friction and end bearing from the layers; with
  // every one of them zero it gives no table.
  void CheckUserMethod() {
    if (!IsOn(p_.Method(TDesignMethod::UserSpecified)) &&
        p_.TransferMethod != Code(TDesignMethod::UserSpecified))
      return;
    for (int layer = 1; layer <= Layers(); ++layer) {
      TGridTable& data = t_.LayerData(layer - 1);
      const int type = t_.D.Cell(soil_column::kSoilType, layer - 1).AsInteger();
      if (type == kSilt) continue;  // silt points carry no user values
      for (int row = 0; row < data.RowCount(); ++row)
        if (data.Cell(sand_column::kUserSkinFriction, row).AsFloat() != 0.0 ||
            data.Cell(sand_column::kUserEndBearing, row).AsFloat() != 0.0)
          return;
    }
    Warning(TCheckEditor::ComputationMethods,
            "the user-specified method is selected, but every unit skin friction and unit end "
            "bearing of the "
            "soil layers is zero; it gives no capacity table.");
  }

  std::vector<TCheckFinding> Sorted() {
    std::vector<TCheckFinding> sorted;
    for (TCheckSeverity severity : {TCheckSeverity::Error, TCheckSeverity::Warning})
      for (const TCheckFinding& f : findings_)
        if (f.Severity == severity) sorted.push_back(f);
    return sorted;
  }

  const TProgramData& p_;
  TProjectTables& t_;
  std::vector<TCheckFinding> findings_;
};

}  // namespace

std::vector<TCheckFinding> CheckProject(const TProgramData& project, TProjectTables& tables) {
  return TChecker(project, tables).Run();
}

std::vector<TCheckFinding> CheckProjectFile(const std::string& path) {
  std::vector<TCheckFinding> recovery;
  try {
    const std::string recovered = RecoverInterruptedSave({path, ChangeFileExtension(path, ".cpt")});
    if (!recovered.empty())
      recovery.push_back({TCheckSeverity::Warning, TCheckEditor::ProjectFile, 0, recovered});
  } catch (const EInOutError& error) {
    recovery.push_back({TCheckSeverity::Error, TCheckEditor::ProjectFile, 0, error.what()});
  }
  TProjectTables tables;
  TMessageRecorder loading;
  const TProgramData project = TProgramData::CreateFromFile(path, false, tables, loading);
  std::vector<TCheckFinding> findings;
  for (const TMessageRecorder::TEntry& note : loading.Entries) {
    std::string text = note.Text;
    for (char& c : text)
      if (c == '\r') c = ' ';
    findings.push_back({TCheckSeverity::Error, TCheckEditor::ProjectFile, 0,
                        "the project file " + path + " could not be read completely: " + text});
  }
  findings.insert(findings.begin(), recovery.begin(), recovery.end());
  if (HasErrors(findings)) return findings;
  std::vector<TCheckFinding> checked = CheckProject(project, tables);
  checked.insert(checked.end(), findings.begin(), findings.end());
  return checked;
}

bool HasErrors(const std::vector<TCheckFinding>& findings) {
  for (const TCheckFinding& f : findings)
    if (f.Severity == TCheckSeverity::Error) return true;
  return false;
}

std::string FindingLine(const TCheckFinding& finding) {
  return (finding.Severity == TCheckSeverity::Error ? "error: " : "warning: ") + finding.Text;
}

std::string FindingLines(const std::vector<TCheckFinding>& findings) {
  std::string lines;
  for (const TCheckFinding& finding : findings) lines += FindingLine(finding) + "\n";
  return lines;
}

std::string EditorTitle(TCheckEditor editor, bool circular) {
  switch (editor) {
    case TCheckEditor::PileMaterial:
      return "Pile Material";
    case TCheckEditor::PileSection:
      return circular ? "Circular Pile Properties" : "Noncircular Pile Properties";
    case TCheckEditor::SoilLayers:
      return "Soil Layers";
    case TCheckEditor::ComputationMethods:
      return "Computation Methods";
    case TCheckEditor::ControlOptions:
      return "Control Options";
    case TCheckEditor::ExtraTzDepths:
      return "Option of Printing t-z Curves";
    case TCheckEditor::CptData:
      return "Data of Cone Penetration Test";
    case TCheckEditor::ProjectFile:
      return "Project file";
  }
  return "";
}

}  // namespace corvex
