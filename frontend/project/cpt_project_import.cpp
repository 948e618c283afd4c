/*
 * Brings one CPT file into a project. ImportCptIntoProject reads the project's unit system, then
 * reads the soundings of the source and picks one. It thins that sounding when it has too many
 * points for the engine and thinning was asked for. It then converts the points to project units
 * and writes them to the project path with a ".cpt" extension. Each failure comes back as a
 * refusal carrying a message rather than as an exception. The option parsers fill a
 * TCsvColumnChoice from the texts given to --columns and --units.
 */
#include "project/cpt_project_import.h"

#include <filesystem>
#include <sstream>

#include "project/atomic_file.h"
#include "project/cpt_format.h"
#include "project/cpt_units.h"
#include "project/domain_codes.h"
#include "project/in_out_error.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/word_reader.h"

namespace corvex {

namespace {

// Every refusal is built the same way, from 2, an empty second member and the message; the success
// at the end is default-built with only Report set.
TCptProjectImport Refused(std::string message) { return {2, {}, std::move(message)}; }

// "A,B" into its two parts; false without exactly one comma or with an empty part.
bool SplitPair(const std::string& text, std::string& first, std::string& second) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
  first = std::string(TrimCpt(std::string_view(text).substr(0, comma)));
  second = std::string(TrimCpt(std::string_view(text).substr(comma + 1)));
  return !first.empty() && !second.empty();
}

// Only one to four digits are taken, so std::stoi can neither fail nor overflow. The number from 1
// becomes an index from 0, and "0" is refused.
bool ColumnNumber(const std::string& text, int& column) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  column = std::stoi(text) - 1;
  return column >= 0;
}

}  // namespace

bool ParseCptColumnsOption(const std::string& text, TCsvColumnChoice& choice, std::string& error) {
  std::string depth, qc;
  int depthColumn = -1;
  int qcColumn = -1;
  // "1,2" sets DepthColumn 0 and QcColumn 1, while "1,2,3", "1," and "a,2" are refused.
  if (!SplitPair(text, depth, qc) || !ColumnNumber(depth, depthColumn) ||
      !ColumnNumber(qc, qcColumn)) {
    error =
        "--columns takes the depth and the cone resistance column numbers, from 1, as "
        "\"1,2\" (not \"" +
        text + "\")";
    return false;
  }
  if (depthColumn == qcColumn) {
    error = "--columns: the depth and the cone resistance cannot come from the same column";
    return false;
  }
  choice.DepthColumn = depthColumn;
  choice.QcColumn = qcColumn;
  return true;
}

bool ParseCptUnitsOption(const std::string& text, TCsvColumnChoice& choice, std::string& error) {
  std::string length, stress;
  double factor = 0.0;
  if (!SplitPair(text, length, stress)) {
    error = "--units takes the depth and the cone resistance units, as \"m,MPa\" (not \"" + text +
            "\")";
    return false;
  }
  // The factors are looked up only to check that each unit is known; the factor is discarded and
  // the texts are kept as written.
  if (!CptDepthFactor(length, factor)) {
    error = "--units: unknown depth unit \"" + length + "\" (m, cm, mm, ft, in)";
    return false;
  }
  if (!CptStressFactor(stress, factor)) {
    error = "--units: unknown cone resistance unit \"" + stress +
            "\" (MPa, MN/m2, kPa, kN/m2, bar, kgf/cm2, tsf, ksf, psf)";
    return false;
  }
  choice.DepthUnit = length;
  choice.QcUnit = stress;
  return true;
}

int ReadProjectUnits(const std::string& projectFile) {
  TWordReader r(projectFile);
  // The unit code is the first integer read after three ReadLine calls.
  for (int i = 0; i < 3; ++i) r.ReadLine();
  const int units = r.ReadInteger();
  // A code outside TUnitSystem is treated as a broken project file, which the caller turns into a
  // refusal.
  if (!IsCode<TUnitSystem>(units)) throw EInOutError(kInvalidOrIncompleteFile);
  return units;
}

TCptProjectImport ImportCptIntoProject(const std::string& source, const std::string& projectFile,
                                       bool thin, const TCsvColumnChoice& csvChoice) {
  std::string path = source;
  std::string location;
  std::error_code error;
  // "holes.ags#BH1" reads holes.ags and chooses location BH1. The split is made only when the
  // whole text is not an existing regular file, so a file whose name holds "#" still opens. The
  // error_code overload keeps a bad path from throwing here.
  const std::size_t hash = source.rfind('#');
  if (hash != std::string::npos && !std::filesystem::is_regular_file(source, error)) {
    path = source.substr(0, hash);
    location = source.substr(hash + 1);
  }
  int units = 0;
  try {
    // The project is read before the CPT file, so a broken project is refused first.
    units = ReadProjectUnits(projectFile);
  } catch (const EInOutError& e) {
    return Refused("the project file " + projectFile + " cannot be read: " + e.what());
  }
  std::vector<TCptSounding> soundings;
  TCptFileFormat format = TCptFileFormat::Csv;
  try {
    const std::string text = ReadCptSourceText(path);
    // The format is detected here only for the location check and the report, since
    // ReadCptSoundings detects it again.
    format = DetectCptFormat(text);
    soundings = ReadCptSoundings(text, std::filesystem::path(path).filename().string(), csvChoice);
  } catch (const ECptFileError& e) {
    return Refused("the CPT file " + path + " cannot be read: " + e.what());
  }
  const TCptSounding* chosen = &soundings.front();
  if (!location.empty()) {
    if (format != TCptFileFormat::Ags4 && format != TCptFileFormat::Ags3)
      return Refused("a location (#" + location + ") can be chosen only in an AGS4 or AGS3 file; " +
                     path + " is " + CptFormatName(format));
    chosen = nullptr;
    std::string names;
    // The loop does not stop at a match, so when a location repeats, the last sounding with it is
    // taken. names lists every location for the refusal.
    for (const TCptSounding& s : soundings) {
      if (s.Location == location) chosen = &s;
      names += (names.empty() ? "" : ", ") + s.Location;
    }
    if (chosen == nullptr)
      return Refused("the file " + path + " holds no sounding at location " + location +
                     " (locations: " + names + ")");
  }
  std::vector<TCptPoint> points = chosen->Points;
  std::string thinned;
  // A sounding of up to kMaxEngineCptPoints points passes unchanged; a larger one needs thin.
  if (points.size() > kMaxEngineCptPoints) {
    if (!thin)
      return Refused("the sounding " + chosen->Name + " has " + std::to_string(points.size()) +
                     " points, more than the " + std::to_string(kMaxEngineCptPoints) +
                     " the analysis takes; use --thin to keep every k-th point");
    const std::size_t step = CptThinningStep(points.size());
    points = ThinCptPoints(points, step);
    thinned = "Thinned: one point in every " + std::to_string(step) + " and the last point kept, " +
              std::to_string(points.size()) + " of " + std::to_string(chosen->Points.size()) +
              " points.\n";
  }
  // Thinning is done on the points in metres and kPa, and the converted points give the report's
  // depth range in ft or m as the project uses.
  const std::vector<TCptPoint> projectPoints = CptPointsInProjectUnits(points, units);
  const std::string cptPath = ChangeFileExtension(projectFile, ".cpt");
  try {
    WriteFileReplacing(cptPath, CptFileText(units, projectPoints));
  } catch (const EInOutError& e) {
    return Refused(std::string("the CPT file cannot be written: ") + e.what());
  }
  const char* depthUnit = IsEnglish(units) ? " ft" : " m";
  TCptProjectImport result;
  result.Report = std::string(CptFormatName(format)) + " file " + path + ", sounding " +
                  chosen->Name + ".\n" + thinned + "Wrote " + std::to_string(projectPoints.size()) +
                  " points to " + cptPath + ", depth " + FormatFixed(projectPoints.front().Y, 2) +
                  depthUnit + " to " + FormatFixed(projectPoints.back().Y, 2) + depthUnit +
                  (IsEnglish(units) ? " (ft, ksf).\n" : " (m, kPa).\n");
  // Skipped is sorted by line, so front() is the earliest skipped row.
  if (!chosen->Skipped.empty())
    result.Report +=
        std::to_string(chosen->Skipped.size()) +
        (chosen->Skipped.size() == 1 ? " row skipped (line " : " rows skipped (first: line ") +
        std::to_string(chosen->Skipped.front().Line) + ", " + chosen->Skipped.front().Reason +
        ").\n";
  return result;
}

}  // namespace corvex
