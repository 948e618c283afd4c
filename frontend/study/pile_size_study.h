// The inputs of a pile-size study: the candidate sections that replace the project's pile
// section one at a time, the design load and the design basis. They are kept in a small
// text file beside the project (its base name with the extension ".cx6s") so that a study can
// be reopened and run again, and a list of candidates can come from a CSV file.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "project/domain_codes.h"
#include "study/design_basis.h"

namespace corvex {

// One candidate section, in the project's units. For a circular pile: the outside and inside
// diameter (in or mm; inside 0 for a closed section). For a noncircular pile: the perimeter (in
// or mm) and the tip area (in² or m²).
struct TStudyCandidate {
  std::string Label;
  double First = 0.0;   // outside diameter, or perimeter
  double Second = 0.0;  // inside diameter, or tip area
};

struct TPileSizeStudy {
  int Units =
      Code(TUnitSystem::English);  // the unit system (TUnitSystem code) of every value below
  bool Circular = true;
  double DesignLoad = 0.0;  // kip or kN, compression or tension as the project's loading
  TDesignBasis Basis;       // how the design resistance follows from the capacities
  std::vector<TStudyCandidate> Candidates;
};

inline constexpr const char* kStudyFileExtension = ".cx6s";

// The study file of a project: the project path with its extension replaced by ".cx6s".
std::string StudyFilePath(const std::string& projectFile);

// Converts the study's values to another unit system, as a unit switch converts the project.
void ConvertStudyUnits(TPileSizeStudy& study, int system);

// The text of the study file.
std::string StudyFileText(const TPileSizeStudy& study);

// Reads a study file's text; false with a reason (line number and what was expected) when it
// is not one.
bool ParseStudyFile(std::istream& in, TPileSizeStudy& study, std::string& error);

// Writes the study file, replacing an earlier one only when the new one is complete; raises
// EInOutError on failure.
void WriteStudyFile(const std::string& path, const TPileSizeStudy& study);

// Reads a CSV of candidates: a header row, then "label,outside diameter,inside diameter" (or
// "label,perimeter,tip area") per row; blank lines are skipped. False with a reason naming the
// line when a row does not have three fields or a value is not a number.
bool ParseCandidateCsv(std::istream& in, std::vector<TStudyCandidate>& candidates,
                       std::string& error);

// What is wrong with a candidate for a pile of this shape, or empty when it can be run:
// positive outside diameter and an inside diameter below it, or a positive perimeter and tip
// area.
std::string CandidateProblem(const TStudyCandidate& candidate, bool circular);

// A number as the shortest text that reads back to the same value ("." as decimal separator).
std::string ShortestNumber(double value);
// A number read in full from text ("." as decimal separator, whatever the locale); false when
// the text is not a finite number.
bool ReadNumber(const std::string& text, double& value);

}  // namespace corvex
