// What a pile-size study found: the capacity curves of each candidate's run and, for a design
// load and design basis, the penetration from which each candidate carries the load by each
// method down to the pile length, with the capacities and the pile's weight there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/domain_codes.h"
#include "results/calculation_report.h"
#include "shell/tip_capacity_summary.h"
#include "study/design_basis.h"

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

// Where a design resistance, known at the printed rows of a method, meets the need (the
// design load). Crossings are interpolated linearly between two rows.
struct TPenetrationFinding {
  // The shallowest penetration from which the resistance stays at or above the need at every
  // row down to the pile length; none when the resistance at the pile length is below it.
  std::optional<double> Required;
  // The shallowest penetration where the resistance first reaches the need; none when it never
  // does.
  std::optional<double> FirstReached;
  // Where it falls below the need again after first reaching it: from ShortFrom down to
  // ShortTo (the required penetration, or the pile length when it is not reached). Both none
  // when the resistance never falls back.
  std::optional<double> ShortFrom;
  std::optional<double> ShortTo;
};

TPenetrationFinding FindPenetrations(const std::vector<double>& penetration,
                                     const std::vector<double>& resistance, double need);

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
  bool Tension = false;  // the project's loading: the third column of a row is the self weight
  TPileWeightFacts Weight;
  std::vector<TCandidateRun> Runs;
};

// One row of the result table: the values at the required penetration.
struct TStudyRow {
  std::string Label;
  std::string Method;
  TPenetrationFinding Finding;
  double Skin = 0.0;         // ultimate skin friction (kip or kN)
  double Third = 0.0;        // ultimate end bearing, or the self weight in tension
  double Ultimate = 0.0;     // ultimate capacity
  double Resistance = 0.0;   // design resistance
  double Weight = 0.0;       // self weight of the embedded length, buoyant as the engine takes it
  std::string Problem;       // the candidate was not run, and why
  std::string BasisProblem;  // the basis has no factor for this method, and why
};

inline constexpr const char* kNotReachedText = "not reached within the pile length";

// The design resistance at every printed row of a method; empty with the reason in `problem`
// when the basis lacks a factor the method needs.
std::vector<double> DesignResistanceCurve(const TMethodCurve& curve, const TDesignBasis& basis,
                                          bool tension, std::string* problem = nullptr);

// The table, one row per candidate and method (one row for a candidate without results).
std::vector<TStudyRow> StudyTable(const TStudyResults& results, const TDesignBasis& basis,
                                  double designLoad);

// The column headings of the table, in the project's units, for the window and the CSV.
std::vector<std::string> StudyTableHeadings(int units, bool tension);

// The text of each cell of a row (penetrations with 2 decimals, forces with 1, the weight with
// 2), in the order of the headings. The required-penetration cell says kNotReachedText when the
// need is not reached, or the basis problem when the method has no factors; a candidate that
// was not run says "not run: " and why in the method cell. The cells after that are empty.
std::vector<std::string> StudyRowCells(const TStudyRow& row);

// The table as CSV: the headings, then one line per row. With `withProblems`, a candidate
// without results has a row with "not run: " and its reason in the method field; without, it
// is left out.
std::string StudyTableCsv(const std::vector<TStudyRow>& rows, int units, bool tension,
                          bool withProblems);

// The study's section of the calculation report: the design load and basis, the result table
// as the window shows it, and the design chart (which must outlive the report).
TReportExtraSection StudyReportSection(const std::vector<TStudyRow>& rows, int units, bool tension,
                                       double designLoad, const TDesignBasis& basis,
                                       const TGraphPlot* chart);

}  // namespace corvex
