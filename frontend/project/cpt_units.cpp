#include "project/cpt_units.h"

#include <array>
#include <cctype>
#include <utility>

#include "project/domain_codes.h"

namespace corvex {

namespace {

struct TUnitFactor {
  const char* Name;
  double Factor;
};

constexpr std::array kDepthUnits{
    TUnitFactor{"m", 1.0},
    TUnitFactor{"meter", 1.0},
    TUnitFactor{"metre", 1.0},
    TUnitFactor{"meters", 1.0},
    TUnitFactor{"metres", 1.0},
    TUnitFactor{"cm", 0.01},
    TUnitFactor{"mm", 0.001},
    TUnitFactor{"ft", kMetrePerFoot},
    TUnitFactor{"feet", kMetrePerFoot},
    TUnitFactor{"foot", kMetrePerFoot},
    TUnitFactor{"in", 0.0254},
};

// 1 kgf = 9.80665 N (standard gravity) over 1 cm2.
constexpr double kKPaPerKgfPerCm2 = 98.0665;

// A US (short) ton is 2000 lb, so 1 tsf = 2 ksf.
constexpr std::array kStressUnits{
    TUnitFactor{"mpa", 1000.0},
    TUnitFactor{"mn/m2", 1000.0},
    TUnitFactor{"kpa", 1.0},
    TUnitFactor{"kn/m2", 1.0},
    TUnitFactor{"pa", 0.001},
    TUnitFactor{"n/m2", 0.001},
    TUnitFactor{"bar", 100.0},
    TUnitFactor{"tsf", 2.0 * kKPaPerKsf},
    TUnitFactor{"ksf", kKPaPerKsf},
    TUnitFactor{"psf", kKPaPerKsf / 1000.0},
    TUnitFactor{"lb/ft2", kKPaPerKsf / 1000.0},
    TUnitFactor{"kgf/cm2", kKPaPerKgfPerCm2},
    TUnitFactor{"kg/cm2", kKPaPerKgfPerCm2},
};

template <std::size_t N>
bool Lookup(const std::array<TUnitFactor, N>& table, std::string_view unit, double& factor) {
  const std::string name = NormalisedCptUnit(unit);
  for (const TUnitFactor& entry : table) {
    if (name == entry.Name) {
      factor = entry.Factor;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string NormalisedCptUnit(std::string_view unit) {
  std::string name;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const char c = unit[i];
    if ((c == '(' || c == '[') && !name.empty()) break;
    if (c == ' ' || c == '\t' || c == '(' || c == ')' || c == '[' || c == ']' || c == '"') continue;
    if (unit.substr(i).starts_with("\xC2\xB2")) {  // UTF-8 superscript two
      name += '2';
      ++i;
      continue;
    }
    if (c == '\xB2') {  // Latin-1 superscript two
      name += '2';
      continue;
    }
    if (c == '^') continue;
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

bool CptDepthFactor(std::string_view unit, double& toMetre) {
  return Lookup(kDepthUnits, unit, toMetre);
}

bool CptStressFactor(std::string_view unit, double& toKPa) {
  return Lookup(kStressUnits, unit, toKPa);
}

std::vector<TCptPoint> CptPointsInProjectUnits(const std::vector<TCptPoint>& metreKPa, int units) {
  return ConvertCptPoints(metreKPa, 2, units);
}

std::vector<TCptPoint> ConvertCptPoints(const std::vector<TCptPoint>& points, int from, int to) {
  std::vector<TCptPoint> out = points;
  if (from == to) return out;
  const bool toEnglish = to == 1;
  const double depth = toEnglish ? 1.0 / kMetrePerFoot : kMetrePerFoot;
  const double stress = toEnglish ? 1.0 / kKPaPerKsf : kKPaPerKsf;
  for (TCptPoint& p : out) {
    p.X *= stress;
    p.Y *= depth;
  }
  return out;
}

std::string CptUnitsConvertedMessage(const std::string& cptPath, int fileUnits, int projectUnits) {
  auto system = [](int units) {
    return IsEnglish(units) ? std::string("English units (ft, ksf)")
                            : std::string("SI units (m, kPa)");
  };
  return "The CPT file " + cptPath + " holds its points in " + system(fileUnits) +
         ".\rThey were converted into the project's " + system(projectUnits) + ".";
}

}  // namespace corvex
