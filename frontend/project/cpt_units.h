#pragma once
// Units of field CPT files: the depth and stress units the readers know, as files write them
// ("MPa", "MPa (megaPascal)", "kN/m2", "m (meter)"), and the conversion of the read points
// (m and kPa) into a project's unit system. A unit not in the tables is never guessed.
#include <string>
#include <string_view>
#include <vector>

#include "project/program_data.h"

namespace corvex {

// The unit as compared: a description in parentheses or brackets after it dropped, blanks
// removed, lower case, "²" and "^2" written as "2".
std::string NormalisedCptUnit(std::string_view unit);

// Factor from the unit to metres (m, cm, mm, ft, in); false for a unit not known.
bool CptDepthFactor(std::string_view unit, double& toMetre);
// Factor from the unit to kPa (MPa, MN/m2, kPa, kN/m2, Pa, bar, kgf/cm2, tsf, ksf, psf); false
// when not known.
bool CptStressFactor(std::string_view unit, double& toKPa);

inline constexpr double kMetrePerFoot = 0.3048;
inline constexpr double kKPaPerKsf =
    47.88025898033584;  // 4.4482216152605 kN per kip / 0.09290304 m2 per ft2

// Points read in m and kPa into the project's system: 1 English (ft, ksf), 2 SI (m, kPa).
std::vector<TCptPoint> CptPointsInProjectUnits(const std::vector<TCptPoint>& metreKPa, int units);
// Points held in one system (1 or 2) into the other; unchanged when both are the same.
std::vector<TCptPoint> ConvertCptPoints(const std::vector<TCptPoint>& points, int from, int to);

// The message shown when a project's CPT file was written in the other unit system.
std::string CptUnitsConvertedMessage(const std::string& cptPath, int fileUnits, int projectUnits);

}  // namespace corvex
