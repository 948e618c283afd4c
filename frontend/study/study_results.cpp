#include "study/study_results.h"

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

std::optional<double> RequiredPenetration(const TMethodCurve& curve, double requiredUltimate) {
  const std::size_t rows = std::min(curve.Penetration.size(), curve.Ultimate.size());
  for (std::size_t i = 0; i < rows; ++i) {
    if (curve.Ultimate[i] < requiredUltimate) continue;
    if (i == 0) return curve.Penetration[0];
    const double below = curve.Ultimate[i - 1];
    const double share = (requiredUltimate - below) / (curve.Ultimate[i] - below);
    return curve.Penetration[i - 1] + share * (curve.Penetration[i] - curve.Penetration[i - 1]);
  }
  return std::nullopt;
}

std::vector<TStudyRow> StudyTable(const TStudyResults& results, double designLoad,
                                  double factorOfSafety) {
  std::vector<TStudyRow> rows;
  const double requiredUltimate = designLoad * factorOfSafety;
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
      row.Penetration = RequiredPenetration(curve, requiredUltimate);
      if (row.Penetration) {
        // Between two rows the interpolated capacity is the required one; a first row that
        // already carries more keeps its own.
        const bool firstRow = curve.Ultimate.front() >= requiredUltimate;
        row.Allowable = (firstRow ? curve.Ultimate.front() : requiredUltimate) / factorOfSafety;
        row.Weight =
            PileWeight(results.Weight, results.Circular, run.First, run.Second, *row.Penetration);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

std::string StudyTableCsv(const std::vector<TStudyRow>& rows, int units, bool withProblems) {
  const bool english = IsEnglish(units);
  std::string text = std::string("label,method,required penetration (") + (english ? "ft" : "m") +
                     "),allowable capacity (" + (english ? "kip" : "kN") + "),pile weight (" +
                     (english ? "kip" : "kN") + ")\n";
  for (const TStudyRow& row : rows) {
    if (!row.Problem.empty()) {
      if (withProblems)
        text += csvField(row.Label) + "," + csvField("not run: " + row.Problem) + ",,,\n";
      continue;
    }
    text += csvField(row.Label) + ",";
    text += csvField(row.Method) + ",";
    if (row.Penetration) {
      text += FormatFixed(*row.Penetration, 2) + "," + FormatFixed(row.Allowable, 1) + "," +
              FormatFixed(row.Weight, 2);
    } else {
      text += ",,";
    }
    text += "\n";
  }
  return text;
}

}  // namespace corvex
