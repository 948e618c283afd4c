/*
 * Ties the readers together. DetectCptFormat judges the text by its first non-blank line only, and
 * ReadCptSoundings hands the text to the GEF, AGS4, AGS3 or CSV reader by that verdict and names
 * any unnamed sounding. CptSoundingSummary turns a sounding into lines for the user.
 * CptThinningStep and ThinCptPoints work as a pair: the step found for a count, passed to
 * ThinCptPoints on the same points, keeps exactly the count the step was chosen for.
 */
#include "project/cpt_format.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "project/cpt_ags3.h"
#include "project/cpt_ags4.h"
#include "project/cpt_gef.h"
#include "project/number_format.h"

namespace corvex {

TCptFileFormat DetectCptFormat(std::string_view text) {
  for (std::string_view line : SplitCptLines(text)) {
    const std::string_view t = TrimCpt(line);
    if (t.empty()) continue;
    // Only the five characters after "#" are compared, upper-cased, so "#gefid= 1, 1, 0" and
    // "#GEFID=" both mark GEF.
    if (t.size() >= 6 && t[0] == '#') {
      std::string keyword;
      for (char c : t.substr(1, 5))
        keyword += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (keyword == "GEFID") return TCptFileFormat::Gef;
    }
    if (t.starts_with("\"GROUP\"")) return TCptFileFormat::Ags4;
    if (t.starts_with("\"**") || t.starts_with("**")) return TCptFileFormat::Ags3;
    // Any other first non-blank line falls to CSV, and so does a text with no non-blank line; the
    // CSV reader then looks for its header itself.
    return TCptFileFormat::Csv;
  }
  return TCptFileFormat::Csv;
}

const char* CptFormatName(TCptFileFormat format) {
  switch (format) {
    case TCptFileFormat::Gef:
      return "GEF";
    case TCptFileFormat::Ags4:
      return "AGS4";
    case TCptFileFormat::Ags3:
      return "AGS3";
    default:
      return "CSV";
  }
}

std::string ReadCptSourceText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ECptFileError(0, "the file " + path + " cannot be opened");
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) throw ECptFileError(0, "the file " + path + " cannot be read");
  return content.str();
}

std::vector<TCptSounding> ReadCptSoundings(std::string_view text, const std::string& fallbackName,
                                           const TCsvColumnChoice& csvChoice) {
  std::vector<TCptSounding> soundings;
  switch (DetectCptFormat(text)) {
    case TCptFileFormat::Gef:
      soundings.push_back(ReadGefCpt(text));
      break;
    case TCptFileFormat::Ags4:
      soundings = ReadAgs4Cpt(text);
      break;
    case TCptFileFormat::Ags3:
      soundings = ReadAgs3Cpt(text);
      break;
    default:
      soundings.push_back(ReadCsvCpt(text, csvChoice));
      break;
  }
  // Any sounding whose reader left Name empty takes the fallback, so every returned sounding with
  // a non-empty fallback has a name.
  for (TCptSounding& s : soundings)
    if (s.Name.empty()) s.Name = fallbackName;
  return soundings;
}

std::string CptSoundingSummary(const TCptSounding& s) {
  std::string text = "Sounding: " + s.Name + "\n";
  text += "Units in the file: depth " + s.DepthUnit + ", cone resistance " + s.QcUnit + "\n";
  text += "Points: " + std::to_string(s.Points.size()) + "\n";
  if (!s.Points.empty())
    text += "Depth range: " + FormatFixed(s.Points.front().Y, 2) + " m to " +
            FormatFixed(s.Points.back().Y, 2) + " m\n";
  if (!s.Skipped.empty()) {
    text += "Rows skipped: " + std::to_string(s.Skipped.size()) + "\n";
    // At most ten skipped rows are listed, in the order of Skipped, and "..." shows that there are
    // more.
    const std::size_t shown = std::min<std::size_t>(s.Skipped.size(), 10);
    for (std::size_t i = 0; i < shown; ++i)
      text += "  line " + std::to_string(s.Skipped[i].Line) + ": " + s.Skipped[i].Reason + "\n";
    if (shown < s.Skipped.size()) text += "  ...\n";
  }
  for (const std::string& note : s.Notes) text += "Note: " + note + "\n";
  return text;
}

std::size_t CptThinningStep(std::size_t count, std::size_t limit) {
  if (count <= limit) return 1;
  // The formula counts exactly what ThinCptPoints keeps for step k. Example with count 2500 and
  // limit 1000: k = 2 keeps 1249 + 1 + 1 = 1251, because 2499 is odd and the last point must be
  // added. k = 3 keeps 833 + 1 = 834, with the last point already on the stride, so 3 is returned.
  for (std::size_t k = 2; k < count; ++k) {
    const std::size_t kept = (count - 1) / k + 1 + ((count - 1) % k != 0 ? 1 : 0);
    if (kept <= limit) return k;
  }
  return count;  // only the first and the last point are left
}

std::vector<TCptPoint> ThinCptPoints(const std::vector<TCptPoint>& points, std::size_t step) {
  if (step <= 1) return points;
  std::vector<TCptPoint> kept;
  for (std::size_t i = 0; i < points.size(); i += step) kept.push_back(points[i]);
  // The last point is added only when the stride misses it, so the deepest reading is neither lost
  // nor doubled.
  if (!points.empty() && (points.size() - 1) % step != 0) kept.push_back(points.back());
  return kept;
}

}  // namespace corvex
