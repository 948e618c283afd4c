// Reading a project file (current and legacy layouts) and the CPT file beside it.
#include <cmath>
#include <filesystem>

#include "project/assign_error.h"
#include "project/atomic_file.h"
#include "project/cpt_units.h"
#include "project/domain_codes.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/word_reader.h"

namespace corvex {

namespace {

constexpr const char* kCptReadError = "There was an error reading the input CPT file.";

// Upper limits of the counts a project file may give (the layout's own limits); a larger or a
// negative count marks a damaged file.
constexpr int kMaxTZDepths = 100;
constexpr int kMaxCptPoints = 100000;

int CheckedCount(int count, int maximum) {
  if (count < 0 || count > maximum) throw EInOutError(kInvalidOrIncompleteFile);
  return count;
}

// Half of the point count, halves rounded to the even neighbour (3 gives 2, 5 gives 2).
int LayersOfPointCount(int points) {
  int layers = points / 2;
  if (points % 2 != 0 && layers % 2 != 0) ++layers;
  return layers;
}

// A layer takes a data table of its soil type; a code outside the set has none.
void StoreSoilType(TProjectTables& tables, int layer, int type) {
  if (!IsCode<TSoilType>(type))
    throw EInOutError("the soil type of layer " + std::to_string(layer + 1) + " is " +
                      std::to_string(type) + "; it must be 1 (sand), 2 (clay) or 3 (silt).");
  try {
    tables.D.Cell(soil_column::kSoilType, layer).SetInteger(type);
  } catch (const EAssignError&) {
    throw EInOutError(kInvalidOrIncompleteFile);
  }
}

class TLayerReader {
 public:
  TLayerReader(TWordReader& reader, TProjectTables& tables, bool legacy)
      : r_(reader), tables_(tables), legacy_(legacy) {}

  void ReadLayer(int layer) {
    r_.ReadFloat();  // top depth: the bottom of the layer above
    StoreSoilType(tables_, layer, r_.ReadInteger());
    tables_.LayerData(layer).SetNumber(layer + 1);
    tables_.LayerData(layer).FillToMinimum();
    for (int j = 0; j < 2; ++j) {
      if (j == 1) {
        Store(tables_.D, soil_column::kBottomDepth, layer);
        StoreSoilType(tables_, layer, r_.ReadInteger());
      }
      const int type = tables_.D.Cell(soil_column::kSoilType, layer).AsInteger();
      TGridTable& data = tables_.LayerData(layer);
      if (type == kSand)
        ReadSand(data, layer, j);
      else if (type == kClay)
        ReadClay(data, layer, j);
      else
        ReadSilt(data, layer, j);
    }
  }

 private:
  void Store(TGridTable& table, int column, int row) {
    table.Cell(column, row).SetFloat(r_.ReadFloat());
  }
  void StoreInteger(TGridTable& table, int column, int row) {
    table.Cell(column, row).SetInteger(r_.ReadInteger());
  }
  void Drop() { r_.ReadFloat(); }

  void ReadLimits(int layer) {
    Store(tables_.D, soil_column::kMaxSideFriction, layer);
    Store(tables_.D, soil_column::kMaxEndBearing, layer);
  }
  void ReadFactors(int layer) {
    Store(tables_.D, soil_column::kSideFactor, layer);
    Store(tables_.D, soil_column::kEndFactor, layer);
  }

  void ReadSand(TGridTable& data, int layer, int j) {
    Store(data, sand_column::kKo, j);
    Store(data, sand_column::kUnitWeight, j);
    Store(data, sand_column::kFrictionAngle, j);
    Store(data, sand_column::kNq, j);
    ReadLimits(layer);
    Drop();
    StoreInteger(data, sand_column::kBlowCount, j);
    Drop();
    Drop();
    Store(data, sand_column::kQc, j);
    Store(data, sand_column::kUserSkinFriction, j);
    Store(data, sand_column::kUserEndBearing, j);
    if (!legacy_) ReadFactors(layer);
  }

  void ReadClay(TGridTable& data, int layer, int j) {
    Drop();
    Store(data, clay_column::kUnitWeight, j);
    Drop();
    Drop();
    ReadLimits(layer);
    Store(data, clay_column::kUndrainedShear, j);
    Store(data, clay_column::kRemoldedShear, j);
    Store(data, clay_column::kYieldStressRatio, j);
    Store(data, clay_column::kPlasticIndex, j);
    Store(data, clay_column::kQc, j);
    Store(data, clay_column::kUserSkinFriction, j);
    Store(data, clay_column::kUserEndBearing, j);
    if (!legacy_) ReadFactors(layer);
  }

  // A silt point has the same eleven values in both layouts.
  void ReadSilt(TGridTable& data, int layer, int j) {
    Store(data, silt_column::kKo, j);
    Store(data, silt_column::kUnitWeight, j);
    Store(data, silt_column::kFrictionAngle, j);
    Drop();
    ReadLimits(layer);
    Store(data, silt_column::kUndrainedShear, j);
    StoreInteger(data, silt_column::kBlowCount, j);
    for (int k = 0; k < 5; ++k) Drop();
    ReadFactors(layer);
  }

  TWordReader& r_;
  TProjectTables& tables_;
  bool legacy_;
};

}  // namespace

TProgramData TProgramData::CreateFromFile(const std::string& path, bool legacy,
                                          TProjectTables& tables, TMessageLayer& messages) {
  TProgramData project = Create(tables);
  project.FileName = path;
  const std::string cptPath = ChangeFileExtension(path, ".cpt");
  // A save of this project that was cut short is completed (or its leftovers removed) before
  // the pair is read, so that the project is never read beside a CPT file of another save.
  if (!legacy) {
    try {
      const std::string recovered = RecoverInterruptedSave({path, cptPath});
      if (!recovered.empty()) messages.Information(recovered);
    } catch (const EInOutError& error) {
      messages.Information(error.what());
    }
  }
  project.ReadProject(path, legacy, tables, messages);
  std::error_code error;
  if (std::filesystem::is_regular_file(cptPath, error)) {
    try {
      const int flag = project.ReadCptFile(cptPath);
      if (!IsCode<TUnitSystem>(flag))
        project.StoredCodesOutOfSet.push_back(
            {"unit flag of the CPT file", flag, "1 (English) or 2 (SI)"});
      // A CPT file made elsewhere may hold its points in the other system: convert them
      // instead of reading metres and kPa as feet and ksf.
      if (IsCode<TUnitSystem>(flag) && flag != project.Units &&
          IsCode<TUnitSystem>(project.Units)) {
        std::vector<TCptPoint> converted = ConvertCptPoints(project.CptPoints, flag, project.Units);
        // A point too large for the project's units would be saved as a word no reader
        // takes: such a file is as unreadable as a damaged one and stays untouched.
        for (const TCptPoint& point : converted) {
          if (!std::isfinite(point.X) || !std::isfinite(point.Y)) throw EInOutError(kCptReadError);
        }
        project.CptPoints = std::move(converted);
        messages.Information(CptUnitsConvertedMessage(cptPath, flag, project.Units));
      }
    } catch (const EInOutError&) {
      project.CptPoints.clear();
      project.CptCount = 0;
      project.unreadCptFile_ = cptPath;
      messages.Information(kCptReadError);
    }
  }
  return project;
}

void TProgramData::ReadProject(const std::string& path, bool legacy, TProjectTables& tables,
                               TMessageLayer& messages) {
  for (TGridTable* table : tables.All()) table->SetRowCount(0);
  try {
    TWordReader r(path);
    ReadProjectWords(r, legacy, tables);
  } catch (const EInOutError& error) {
    IncompleteRead = error.what();
    messages.Information(error.what());
  }
  tables.FillToMinimum();
  tables.ResetChanged();
}

void TProgramData::ReadProjectWords(TWordReader& r, bool legacy, TProjectTables& tables) {
  {
    Title = r.ReadLine();
    Designer = r.ReadLine();
    JobNumber = r.ReadLine();

    const int units = r.ReadInteger();
    if (!IsCode<TUnitSystem>(units))
      StoredCodesOutOfSet.push_back({"unit system", units, "1 (English) or 2 (SI)"});
    SetUnits(units, tables);
    PrintEvery = r.ReadInteger();
    tables.D.SetRowCount(
        CheckedCount(LayersOfPointCount(CheckedCount(r.ReadInteger(), 2 * tables.D.MaxRows + 1)),
                     tables.D.MaxRows));

    Perimeter = r.ReadFloat();
    Circular = Perimeter == 0.0;
    TipArea = r.ReadFloat();
    OuterDiameter = r.ReadFloat();
    InnerDiameter = r.ReadFloat();
    Modulus = r.ReadFloat();
    TotalLength = r.ReadFloat();
    if (!legacy) StickupLength = r.ReadFloat();
    EndSectionLength = r.ReadFloat();
    EndSectionDiameter = r.ReadFloat();

    ZeroFrictionLength = r.ReadFloat();
    Increment = r.ReadFloat();
    PileType = r.ReadInteger();
    TaperAngle = r.ReadFloat();
    TransferMethod = r.ReadInteger();
    const int storedOffshore = r.ReadInteger();
    if (!legacy && !IsCode<TSwitch>(storedOffshore))
      StoredCodesOutOfSet.push_back({"offshore switch", storedOffshore, "0 (off) or 1 (on)"});
    if (!legacy) ReducedCurves = r.ReadInteger();
    // A project keeps the offshore switch it was saved with. A legacy file has no offshore
    // methods: it opens with the switch off, and a load-transfer method among them falls
    // back to FHWA, which the legacy layout always selects.
    OffshoreEdition = Code(!legacy && IsOn(storedOffshore) ? TSwitch::On : TSwitch::Off);
    if (legacy && TransferMethod > Code(TDesignMethod::UserSpecified))
      TransferMethod = Code(TDesignMethod::Fhwa);

    if (legacy) {
      const auto on = [](bool selected) { return Code(selected ? TSwitch::On : TSwitch::Off); };
      for (int code = 1; code <= kMethodCount; ++code) {
        if (code < Code(TDesignMethod::UserSpecified))
          Method(code) = on(true);
        else if (code == Code(TDesignMethod::UserSpecified))
          Method(code) = on(TransferMethod == Code(TDesignMethod::UserSpecified));
        else
          Method(code) = on(IsOn(OffshoreEdition));
      }
    } else {
      for (int code = 1; code <= kMethodCount; ++code) Method(code) = r.ReadInteger();
    }
    LastLayerBottom = r.ReadFloat();
    SectionArea = r.ReadFloat();

    TLayerReader layers(r, tables, legacy);
    for (int layer = 0; layer < tables.D.RowCount(); ++layer) layers.ReadLayer(layer);

    ExtraTZ = r.ReadInteger();
    if (IsOn(ExtraTZ)) {
      tables.TblTZDepth.SetRowCount(CheckedCount(r.ReadInteger(), kMaxTZDepths));
      for (int row = 0; row < tables.TblTZDepth.RowCount(); ++row)
        tables.TblTZDepth.Cell(0, row).SetFloat(r.ReadFloat());
    }

    LoadingType = r.ReadInteger();
    TensionFactor = r.ReadFloat();
    DrainedClay = r.ReadInteger();
    PlugMode = r.ReadInteger();

    TGridTable& areas = tables.Sectionaldata;
    areas.SetRowCount(CheckedCount(r.ReadInteger(), areas.MaxRows));
    if (r.WordsOnLine() < 2) {
      // A file older than the area modes: the mode follows from what it holds.
      AreaMode = Code(areas.RowCount() >= 2 ? TAreaMode::AlongPile
                      : SectionArea != 0.0  ? TAreaMode::Constant
                                            : TAreaMode::FromSection);
    } else {
      AreaMode = r.ReadInteger();
    }
    if (areas.RowCount() > 1) {
      for (int row = 0; row < areas.RowCount(); ++row) {
        areas.Cell(section_column::kDistance, row).SetFloat(r.ReadFloat());
        areas.Cell(section_column::kArea, row).SetFloat(r.ReadFloat());
      }
    }

    if (!legacy) {
      CriticalDepthMode = r.ReadInteger();
      CriticalDepth = r.ReadFloat();
    }
  }
}

void TProgramData::RestoreFromTexts(const std::string& projectText, const std::string& cptText,
                                    TProjectTables& tables) {
  const bool samePoints = cptText == CptText();
  TProgramData restored = Create(tables);
  // What the texts do not describe stays as it is.
  restored.FileName = FileName;
  restored.WaveFileName = WaveFileName;
  restored.CptFileName = CptFileName;
  restored.WaveDepth = WaveDepth;
  restored.WaveSkin = WaveSkin;
  restored.WaveTip = WaveTip;
  restored.WavePointCount = WavePointCount;
  restored.CptImportFileName = CptImportFileName;
  restored.CptDataLines = CptDataLines;
  restored.CptHeaderLines = CptHeaderLines;
  restored.CptColumns = CptColumns;
  restored.unreadCptFile_ = unreadCptFile_;
  restored.IncompleteRead = IncompleteRead;

  for (TGridTable* table : tables.All()) table->SetRowCount(0);
  try {
    TWordReader words = TWordReader::FromText(projectText);
    restored.ReadProjectWords(words, false, tables);
  } catch (const EInOutError&) {
    // Keeps what was read; the texts come from the program's own writer.
  }
  tables.FillToMinimum();
  tables.ResetChanged();

  if (samePoints) {
    restored.CptPoints = std::move(CptPoints);
    restored.CptCount = CptCount;
  } else {
    try {
      TWordReader words = TWordReader::FromText(cptText);
      restored.ReadCptWords(words);
    } catch (const EInOutError&) {
      restored.CptPoints.clear();
      restored.CptCount = 0;
    }
  }
  *this = std::move(restored);
}

int TProgramData::ReadCptFile(const std::string& path) {
  TWordReader r(path);
  return ReadCptWords(r);
}

int TProgramData::ReadCptWords(TWordReader& r) {
  const int flag = r.ReadInteger();
  const int count = CheckedCount(r.ReadInteger(), kMaxCptPoints);
  std::vector<TCptPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TCptPoint point;
    point.Y = r.ReadFloat();
    point.X = r.ReadFloat();
    points.push_back(point);
  }
  CptPoints = std::move(points);
  CptCount = count;
  return flag;
}

}  // namespace corvex
