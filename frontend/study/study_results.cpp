#include "study/study_results.h"

#include <algorithm>

#include "project/domain_codes.h"
#include "project/number_format.h"
#include "study/pile_size_study.h"

namespace corvex {

namespace {

constexpr double kQuarterPi = 0.7853975;

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

double PileWeight(const TPileWeightFacts& facts, bool circular, double first, double second,
                  double penetration) {
  const bool english = IsEnglish(facts.Units);
  double area = 0.0;
  if (facts.AreaMode == Code(TAreaMode::Constant)) {
    area = english ? facts.SectionArea / 144.0 : facts.SectionArea;
  } else if (circular) {
    const double squared = first * first - second * second;
    area = kQuarterPi * (english ? squared / 144.0 : squared / 1.0e6);
  } else {
    area = english ? second / 144.0 : second;
  }
  double unitWeight = english ? 0.49 : 76.973;
  if (facts.PileType == Code(TPileType::Timber)) unitWeight = english ? 0.05 : 7.854;
  if (facts.PileType == Code(TPileType::PrecastConcrete)) unitWeight = english ? 0.15 : 23.563;
  const double buoyant = unitWeight - (english ? 0.0624 : 9.8);
  const double waterLine = 0.1;
  if (penetration <= waterLine) return area * unitWeight * penetration;
  return area * unitWeight * waterLine + area * buoyant * (penetration - waterLine);
}

namespace {

// The penetration between rows i-1 and i where the resistance crosses the need.
double crossing(const std::vector<double>& p, const std::vector<double>& r, std::size_t i,
                double need) {
  const double share = (need - r[i - 1]) / (r[i] - r[i - 1]);
  return p[i - 1] + share * (p[i] - p[i - 1]);
}

// A value of a column at penetration `at` between the printed rows, linearly interpolated.
double valueAt(const std::vector<double>& p, const std::vector<double>& v, double at) {
  const std::size_t rows = std::min(p.size(), v.size());
  if (rows == 0) return 0.0;
  if (at <= p.front()) return v.front();
  for (std::size_t i = 1; i < rows; ++i) {
    if (at <= p[i]) {
      if (p[i] == p[i - 1]) return v[i];
      return v[i - 1] + (v[i] - v[i - 1]) * (at - p[i - 1]) / (p[i] - p[i - 1]);
    }
  }
  return v[rows - 1];
}

std::string penetrationText(const std::optional<double>& value) {
  return value ? FormatFixed(*value, 2) : std::string();
}

}  // namespace

TPenetrationFinding FindPenetrations(const std::vector<double>& penetration,
                                     const std::vector<double>& resistance, double need) {
  TPenetrationFinding found;
  const std::size_t rows = std::min(penetration.size(), resistance.size());
  if (rows == 0) return found;
  const auto& p = penetration;
  const auto& r = resistance;

  std::size_t first = rows;  // the first row at or above the need
  for (std::size_t i = 0; i < rows && first == rows; ++i)
    if (r[i] >= need) first = i;
  if (first == rows) return found;
  found.FirstReached = first == 0 ? p[0] : crossing(p, r, first, need);

  std::size_t lastShort = rows;  // the last row below the need
  for (std::size_t i = rows; i-- > 0;) {
    if (r[i] < need) {
      lastShort = i;
      break;
    }
  }
  if (lastShort == rows) {
    found.Required = found.FirstReached;  // never below once reached: every row carries it
    return found;
  }
  if (lastShort + 1 < rows) found.Required = crossing(p, r, lastShort + 1, need);
  if (lastShort > first) {
    std::size_t drop = first + 1;  // the first row below the need after the first reach
    while (r[drop] >= need) ++drop;
    found.ShortFrom = crossing(p, r, drop, need);
    found.ShortTo = found.Required ? *found.Required : p[rows - 1];
  }
  return found;
}

std::vector<double> DesignResistanceCurve(const TMethodCurve& curve, const TDesignBasis& basis,
                                          bool tension, std::string* problem) {
  const std::size_t rows = std::min(
      {curve.Penetration.size(), curve.Skin.size(), curve.Third.size(), curve.Ultimate.size()});
  std::vector<double> resistance;
  resistance.reserve(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::optional<double> value = DesignResistance(
        basis, curve.Method, tension, curve.Skin[i], curve.Third[i], curve.Ultimate[i], problem);
    if (!value) return {};
    resistance.push_back(*value);
  }
  return resistance;
}

std::vector<TStudyRow> StudyTable(const TStudyResults& results, const TDesignBasis& basis,
                                  double designLoad) {
  std::vector<TStudyRow> rows;
  for (const TCandidateRun& run : results.Runs) {
    if (!run.Completed) {
      TStudyRow row;
      row.Label = run.Label;
      row.Problem = run.Problem;
      rows.push_back(row);
      continue;
    }
    for (const TMethodCurve& curve : run.Curves.Curves) {
      TStudyRow row;
      row.Label = run.Label;
      row.Method = curve.Method;
      const std::vector<double> design =
          DesignResistanceCurve(curve, basis, results.Tension, &row.BasisProblem);
      if (!design.empty()) {
        row.Finding = FindPenetrations(curve.Penetration, design, designLoad);
        if (row.Finding.Required) {
          const double at = *row.Finding.Required;
          const auto& p = curve.Penetration;
          row.Skin = valueAt(p, curve.Skin, at);
          row.Third = valueAt(p, curve.Third, at);
          row.Ultimate = valueAt(p, curve.Ultimate, at);
          row.Resistance = valueAt(p, design, at);
          row.Weight = PileWeight(results.Weight, results.Circular, run.First, run.Second, at);
        }
      }
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<std::string> StudyTableHeadings(int units, bool tension) {
  const bool english = IsEnglish(units);
  const std::string length = english ? " (ft)" : " (m)";
  const std::string force = english ? " (kip)" : " (kN)";
  return {"label",
          "method",
          "required penetration" + length,
          "first reached at" + length,
          "falls short between" + length,
          "ultimate skin friction" + force,
          std::string(tension ? "self weight" : "ultimate end bearing") + force,
          "ultimate capacity" + force,
          "design resistance" + force,
          "pile weight, embedded length, buoyant" + force};
}

std::vector<std::string> StudyRowCells(const TStudyRow& row) {
  std::vector<std::string> cells = {row.Label, row.Method};
  // A method the basis cannot factor, or a need the pile does not reach, says so in the
  // required-penetration cell: an empty cell there would read as "no penetration needed".
  if (!row.Problem.empty()) {
    cells[1] = "not run: " + row.Problem;
    cells.insert(cells.end(), 8, std::string());
    return cells;
  }
  if (!row.BasisProblem.empty()) {
    cells.push_back(row.BasisProblem);
    cells.insert(cells.end(), 7, std::string());
    return cells;
  }
  const TPenetrationFinding& f = row.Finding;
  cells.push_back(f.Required ? penetrationText(f.Required) : std::string(kNotReachedText));
  // The first reach is shown only where it differs from the required penetration.
  const bool differs = f.FirstReached && (!f.Required || *f.FirstReached < *f.Required);
  cells.push_back(differs ? penetrationText(f.FirstReached) : std::string());
  cells.push_back(f.ShortFrom && f.ShortTo
                      ? FormatFixed(*f.ShortFrom, 2) + " to " + FormatFixed(*f.ShortTo, 2)
                      : std::string());
  if (f.Required) {
    cells.push_back(FormatFixed(row.Skin, 1));
    cells.push_back(FormatFixed(row.Third, 1));
    cells.push_back(FormatFixed(row.Ultimate, 1));
    cells.push_back(FormatFixed(row.Resistance, 1));
    cells.push_back(FormatFixed(row.Weight, 2));
  } else {
    cells.insert(cells.end(), 5, std::string());
  }
  return cells;
}

std::string StudyTableCsv(const std::vector<TStudyRow>& rows, int units, bool tension,
                          bool withProblems) {
  std::string text;
  const std::vector<std::string> headings = StudyTableHeadings(units, tension);
  for (std::size_t k = 0; k < headings.size(); ++k) text += (k ? "," : "") + csvField(headings[k]);
  text += "\n";
  for (const TStudyRow& row : rows) {
    if (!row.Problem.empty() && !withProblems) continue;
    const std::vector<std::string> cells = StudyRowCells(row);
    for (std::size_t k = 0; k < cells.size(); ++k) text += (k ? "," : "") + csvField(cells[k]);
    text += "\n";
  }
  return text;
}

TReportExtraSection StudyReportSection(const std::vector<TStudyRow>& rows, int units, bool tension,
                                       double designLoad, const TDesignBasis& basis,
                                       const TGraphPlot* chart) {
  TReportExtraSection section;
  section.Title = "Design study";
  const std::string force = IsEnglish(units) ? "kip" : "kN";
  section.Notes.push_back("Design load " + FormatFixed(designLoad, 1) + " " + force +
                          ", design basis: " + BasisSummary(basis) + ".");
  TReportTable table;
  table.Columns = StudyTableHeadings(units, tension);
  for (const TStudyRow& row : rows) {
    std::vector<std::string> cells = StudyRowCells(row);
    cells.resize(table.Columns.size());
    table.Rows.push_back(std::move(cells));
  }
  section.Table = std::move(table);
  section.Graph = chart;
  return section;
}

}  // namespace corvex
