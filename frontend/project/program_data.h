#pragma once
// TProgramData: the scalar part of the one project the front end edits (titles, pile geometry
// and material, computation options, method choices, the paths of the files written beside the
// project) and the operations that create, read, save and convert a project. The tabular part
// lives in the main window's grid tables (TProjectTables), which these operations read, write
// and convert together with the scalar values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/domain_codes.h"

namespace corvex {

class TProjectTables;
class TMessageLayer;
class TWordReader;

// One cone-penetration point: X is the cone resistance qc, Y the depth.
struct TCptPoint {
  double X = 0.0;
  double Y = 0.0;
};

class TProgramData {
 public:
  static constexpr int kWaveEntries = 501;
  static constexpr int kMethodCount = kDesignMethodCount;

  // A new project with the defaults: every table emptied and refilled with its minimum rows.
  static TProgramData Create(TProjectTables& tables);

  // A project read from a file of the current layout (or the legacy layout for import).
  // A read failure is shown in an information box; the project then holds what was read
  // before the failure and defaults for the rest. The CPT file beside the project, when there
  // is one, is read back into CptPoints.
  static TProgramData CreateFromFile(const std::string& path, bool legacy, TProjectTables& tables,
                                     TMessageLayer& messages);

  // Writes the project file and the CPT file as a pair: both are written completely beside
  // their targets and flushed to disk before either replaces its target, so a failed save
  // leaves both previous files intact. Failures raise EInOutError naming the file and the
  // system's reason. Returns what went wrong in tidying up after the pair was saved (a leftover
  // file, a folder not flushed), or nothing.
  std::string Save(TProjectTables& tables);

  // The reader's words when the project file could not be read to its end ("Error on Line 29
  // Item 2 ..."): the project then holds what was read and defaults for the rest, and the
  // file is not written over until the user says so. Blank when the file was read whole.
  std::string IncompleteRead;

  // The texts Save would write now (project file and CPT file), without changing the project.
  std::string ProjectText(TProjectTables& tables) const;
  std::string CptText() const;
  // The section record of ProjectText (its fifth line: perimeter, tip area, diameters,
  // modulus, total length, stick-up), line end included, as ProjectText writes it.
  std::string SectionRecordText() const;

  // What Save changes in the project before writing: a print interval or increment of 0
  // becomes 1, a circular section's tip area 0, and the user unit values are cleared when
  // the user-specified method is not selected.
  void ApplySaveRules(TProjectTables& tables);

  // Puts the project back into the state two such texts describe (an undo step). The file
  // paths, the kept results and the CPT import settings stay as they are; the CPT points are
  // read back only when their text differs from the current one.
  void RestoreFromTexts(const std::string& projectText, const std::string& cptText,
                        TProjectTables& tables);

  // The user-specified unit skin friction and end bearing are kept when the user-specified
  // method is selected for the load-transfer curves or among the capacity methods; otherwise
  // saving clears them.
  bool UserUnitValuesKept() const {
    return TransferMethod == Code(TDesignMethod::UserSpecified) ||
           IsOn(Method(TDesignMethod::UserSpecified));
  }

  // Writes the GRLWEAP input file (.gwi) from the kept results (WavePointCount, WaveDepth,
  // WaveSkin, WaveTip), with the pile's cross-section area at the head from WaveSectionArea.
  // Failures raise EInOutError.
  void WriteWaveFile(TProjectTables& tables);

  // Cross-section area at the pile head, as the load-settlement computation takes it, in in^2
  // (English) or cm^2 (SI): the constant area in area mode 1, the first row of the area table
  // in mode 2, and in mode 0 pi/4 (OD^2 - ID^2) for a circular section or the tip area of a
  // noncircular one.
  double WaveSectionArea(TProjectTables& tables) const;

  // Switches the unit system (TUnitSystem code) and converts the stored values and every table.
  void SetUnits(int system, TProjectTables& tables);

  // The entry of Methods for a method code 1 ... 9.
  std::int32_t& Method(int code) { return Methods[static_cast<std::size_t>(code - 1)]; }
  std::int32_t Method(int code) const { return Methods[static_cast<std::size_t>(code - 1)]; }
  std::int32_t& Method(TDesignMethod method) { return Method(Code(method)); }
  std::int32_t Method(TDesignMethod method) const { return Method(Code(method)); }

  std::int32_t Units = Code(TUnitSystem::English);
  std::string FileName = "NewCorvex.cx6d";
  std::string WaveFileName;
  std::string CptFileName;
  std::string Title = "New Pile";
  std::string Designer;
  std::string JobNumber;
  std::int32_t PrintEvery = 1;
  double Perimeter = 0.0;
  double SectionArea = 0.0;
  double TipArea = 0.0;
  double OuterDiameter = 0.0;
  double InnerDiameter = 0.0;
  double Modulus = 0.0;
  double StickupLength = 0.0;
  double TotalLength = 0.0;
  double EndSectionLength = 0.0;
  double EndSectionDiameter = 0.0;
  double ZeroFrictionLength = 0.0;
  double Increment = 1.0;
  double LastLayerBottom = 0.0;
  double TaperAngle = 0.0;
  std::int32_t TransferMethod = Code(TDesignMethod::Api);
  std::int32_t ExtraTZ = Code(TSwitch::Off);
  std::int32_t PileType = Code(TPileType::SteelPipe);
  std::int32_t LoadingType = Code(TLoading::Compression);
  std::int32_t DrainedClay = Code(TClayCondition::Undrained);
  std::int32_t PlugMode = Code(TPlugMode::Calculated);
  std::int32_t AreaMode = Code(TAreaMode::FromSection);
  double TensionFactor = 1.0;
  bool Circular = true;
  std::int32_t OffshoreEdition = Code(TSwitch::Off);
  std::int32_t ReducedCurves = Code(TCurveFactors::Unfactored);
  std::int32_t CriticalDepthMode = Code(TCriticalDepthMode::Original);
  double CriticalDepth = 0.0;
  // Results of the last run kept for the .gwi file: entry k (1 ... WavePointCount) at index k - 1.
  std::array<double, kWaveEntries> WaveDepth{};
  std::array<double, kWaveEntries> WaveSkin{};
  std::array<double, kWaveEntries> WaveTip{};
  // 1 where the capacity method of code c is computed, at index c - 1 (see Method()).
  std::array<std::int32_t, kMethodCount> Methods{0, 0, 0, 1, 0, 0, 0, 0, 0};
  std::int32_t WavePointCount = 0;
  std::int32_t CptCount = 0;

  // The project's CPT points (qc, depth) in the project's units (ksf and ft, or kPa and m),
  // written to the CPT file by Save and converted by SetUnits. The CPT editor fills them and
  // keeps CptCount equal to their number; the CPT graph shows them.
  std::vector<TCptPoint> CptPoints;

  // Codes of the opened files that the project does not keep as read, outside their sets: the
  // unit system (switched to the nearest system), the stored offshore switch (opened as off)
  // and the unit flag of the CPT file. Save writes valid codes and empties the list.
  struct TStoredCodeOutOfSet {
    std::string Field;    // "unit system", "offshore switch", "unit flag of the CPT file"
    std::int32_t Value;   // as the file held it
    std::string Allowed;  // "1 (English) or 2 (SI)"
  };
  std::vector<TStoredCodeOutOfSet> StoredCodesOutOfSet;

  // CPT import settings of the CPT editor, held in memory only.
  std::string CptImportFileName;
  std::int32_t CptDataLines = 0;
  std::int32_t CptHeaderLines = 0;
  std::int32_t CptColumns = 0;

 private:
  void ReadProject(const std::string& path, bool legacy, TProjectTables& tables,
                   TMessageLayer& messages);
  void ReadProjectWords(TWordReader& r, bool legacy, TProjectTables& tables);
  // Both return the unit flag of the CPT text (line 1): the system its points are written in.
  int ReadCptFile(const std::string& path);
  int ReadCptWords(TWordReader& r);
  std::string WaveText(TProjectTables& tables);

  // The CPT file beside an opened project that exists but could not be read: saving does not
  // replace it with an empty point list.
  std::string unreadCptFile_;
};

// The path with its extension (the part after the last "." of the file name) replaced.
std::string ChangeFileExtension(const std::string& path, const std::string& extension);

// The text of a CPT file: the unit flag and the count, then one line per point (depth, qc),
// each value with as many digits as it needs to read back exactly.
std::string CptFileText(int units, const std::vector<TCptPoint>& points);

}  // namespace corvex
