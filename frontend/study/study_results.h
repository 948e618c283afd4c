// What a pile-size study found: the capacity curves of each candidate's run and, for a design
// load and factor of safety, the shallowest penetration at which each candidate carries the
// load by each method, with the pile's weight there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/domain_codes.h"
#include "shell/tip_capacity_summary.h"

namespace corvex {

// What the pile weight depends on besides the candidate's section.
struct TPileWeightFacts {
  int Units = Code(TUnitSystem::English);     // English (in, in², ft, kip) or SI (mm, m², m, kN)
  int PileType = Code(TPileType::SteelPipe);  // timber, precast concrete, any other steel
  int AreaMode =
      Code(TAreaMode::FromSection);  // constant: the section area below is the pile's cross-section
  double SectionArea = 0.0;          // in² or m²
};

// The pile's weight over a penetration p (ft or m) by the rule the engine uses for the self
// weight in tension: full unit weight over the top 0.1 ft (m), buoyant below. The cross-section
// is pi/4 (OD² - ID²) of a circular section, the tip area of a noncircular one, or the constant
// section area when the project gives one. Returns kip or kN.
double PileWeight(const TPileWeightFacts& facts, bool circular, double first, double second,
                  double penetration);

// The shallowest penetration at which the ultimate capacity reaches `requiredUltimate`,
// interpolated linearly between the printed rows; none when no row reaches it.
std::optional<double> RequiredPenetration(const TMethodCurve& curve, double requiredUltimate);

// One candidate's run.
struct TCandidateRun {
  std::string Label;
  double First = 0.0;      // outside diameter or perimeter
  double Second = 0.0;     // inside diameter or tip area
  bool Completed = false;  // the engine completed the run and its results were read
  std::string Problem;     // why there are no results, when not Completed
  TMethodCurves Curves;
};

struct TStudyResults {
  bool Circular = true;
  TPileWeightFacts Weight;
  std::vector<TCandidateRun> Runs;
};

// One row of the result table.
struct TStudyRow {
  std::string Label;
  std::string Method;
  std::optional<double> Penetration;  // ft or m; none: not reached within the pile length
  double Allowable = 0.0;             // allowable capacity at that penetration (kip or kN)
  double Weight = 0.0;                // pile weight at that penetration (kip or kN)
  std::string Problem;                // the candidate was not run, and why
};

inline constexpr const char* kNotReachedText = "not reached within the pile length";

// The table, one row per candidate and method (one row for a candidate without results).
std::vector<TStudyRow> StudyTable(const TStudyResults& results, double designLoad,
                                  double factorOfSafety);

// The table as CSV: a header row, then label, method, required penetration (empty when not
// reached, as are the two values after it), allowable capacity there, pile weight. With
// `withProblems`, a candidate without results has a row with "not run: " and its reason in the
// method field; without, it is left out.
std::string StudyTableCsv(const std::vector<TStudyRow>& rows, int units, bool withProblems);

}  // namespace corvex
