#pragma once
// Field CPT files as one: the format told from the content, the soundings of a file read by
// the format's reader, the summary of what was found, and thinning a sounding down to the
// number of points the engine takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "project/cpt_csv.h"
#include "project/cpt_import_result.h"

namespace corvex {

enum class TCptFileFormat { Gef, Ags4, Ags3, Csv };

// GEF when the text opens with "#GEFID", AGS4 when its first row is a quoted "GROUP" row,
// AGS3 when it is a "**" group row, else CSV or blank-separated text with a header row.
TCptFileFormat DetectCptFormat(std::string_view text);
const char* CptFormatName(TCptFileFormat format);

// The whole file. Raises ECptFileError when it cannot be opened or read.
std::string ReadCptSourceText(const std::string& path);

// The soundings of the text in its detected format (one for GEF and CSV; one per location or
// hole for AGS4 and AGS3). A sounding without
// a name of its own is named after `fallbackName` (the file's name). Raises ECptFileError.
std::vector<TCptSounding> ReadCptSoundings(std::string_view text, const std::string& fallbackName,
                                           const TCsvColumnChoice& csvChoice = {});

// What the reader found, one item a line: sounding, units, points, depth range, skipped rows.
std::string CptSoundingSummary(const TCptSounding& sounding);

// The engine reads at most this many CPT points.
inline constexpr std::size_t kMaxEngineCptPoints = 1000;

// The smallest whole k for which every k-th point from the first, plus the last point, comes
// within `limit` points; 1 when the points already do.
std::size_t CptThinningStep(std::size_t count, std::size_t limit = kMaxEngineCptPoints);
// Every k-th point from the first, plus the last point.
std::vector<TCptPoint> ThinCptPoints(const std::vector<TCptPoint>& points, std::size_t step);

}  // namespace corvex
