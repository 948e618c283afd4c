// Writing the input file of the GRLWEAP wave-equation program from the results of the last run.
#include <algorithm>

#include "project/atomic_file.h"
#include "project/domain_codes.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/text_lines.h"
#include "project/utf8_text.h"

namespace corvex {

namespace {

// Unit weight of the pile material: lb/ft^3 in English, kN/m^3 in SI.
double PileUnitWeight(int pileType, bool english) {
  if (pileType == Code(TPileType::PrecastConcrete)) return english ? 150.0 : 23.56;
  if (pileType == Code(TPileType::Timber)) return english ? 50.0 : 7.9;
  return english ? 492.0 : 77.28;
}

std::string TitleField(const std::string& title) {
  // A field of 40 columns for a fixed-column reader: at most 40 bytes, ending on a whole
  // character, then blanks up to the 40th byte.
  std::string field = CutToBytes(title, 40);
  field.resize(40, ' ');
  return field;
}

}  // namespace

double TProgramData::WaveSectionArea(TProjectTables& tables) const {
  const bool english = IsEnglish(Units);
  // Section areas are held in in^2 or m^2, diameters in in or mm; the wave file takes in^2 or cm^2.
  const double storedArea = english ? 1.0 : 1.0e4;
  if (AreaMode == Code(TAreaMode::Constant)) return SectionArea * storedArea;
  if (AreaMode == Code(TAreaMode::AlongPile) && tables.Sectionaldata.RowCount() > 0)
    return tables.Sectionaldata.Cell(section_column::kArea, 0).AsFloat() * storedArea;
  // Calculated from the section, as the load-settlement computation does at the pile head.
  if (!Circular) return TipArea * storedArea;
  const double area = (OuterDiameter * OuterDiameter - InnerDiameter * InnerDiameter) * 0.7854;
  return english ? area : area / 100.0;  // mm^2 to cm^2
}

std::string TProgramData::WaveText(TProjectTables& tables) {
  const bool english = IsEnglish(Units);
  const int n = std::clamp<int>(WavePointCount, 0, kWaveEntries);
  // With no kept results the penetration is 0.
  const double penetration = n > 0 ? WaveDepth[static_cast<std::size_t>(n - 1)] : 0.0;
  if (Circular) Perimeter = OuterDiameter * 3.1416;
  const double area = WaveSectionArea(tables);

  TTextLines out;
  out.Raw(TitleField(Title) + "  VER. 2000" + (english ? " 1 0" : " 0 0")).EndLine();
  out.Raw("-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000")
      .EndLine();
  out.Raw(english ? "   32.1700   32.1700" : "    9.8100    9.8100").EndLine();
  out.Raw("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00").EndLine();
  out.Raw("   3600.00    207.00    0.0000    0.5000    3.0000         0").EndLine();
  for (double value : {penetration, area, Modulus / 1000.0, PileUnitWeight(PileType, english),
                       Perimeter / (english ? 12.0 : 1000.0)})
    out.Raw("  " + FormatExponent3(value));
  out.Raw("     4.000     1.000     0.010").EndLine();
  for (int i = 0; i < 2; ++i)
    out.Raw("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000")
        .EndLine();
  for (int i = 0; i < 2; ++i) out.Raw("    0.0000    0.0000    0.0000    0.0000").EndLine();
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    out.Raw(" " + FormatExponent3Short(WaveDepth[i]) + " " + FormatExponent3Short(WaveSkin[i]) +
            " " + FormatExponent3Short(WaveTip[i]));
    out.Raw(english ? "   0.100   0.600   0.200   0.150   2.000    6.56    1.00"
                    : "   2.540   5.000   0.160   0.500   1.000    1.50    1.00")
        .EndLine();
  }
  for (int i = 0; i < 2; ++i)
    out.Raw("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000")
        .EndLine();
  for (double f : {0.25, 0.5, 0.75, 1.0})
    out.Raw("  " + FormatExponent3(penetration * f) +
            "      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000")
        .EndLine();
  out.Raw("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000")
      .EndLine();
  return out.Text();
}

void TProgramData::WriteWaveFile(TProjectTables& tables) {
  WaveFileName = ChangeFileExtension(FileName, ".gwi");
  WriteFileReplacing(WaveFileName, WaveText(tables));
}

}  // namespace corvex
