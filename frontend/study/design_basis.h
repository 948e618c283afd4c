// The design basis of a pile-size study: how the ultimate skin friction and end bearing of a
// method become the design resistance that is compared with the design load. Three bases:
// a factor of safety (allowable-stress design), resistance factors per method for the shaft
// and the base (load and resistance factor design), and partial resistance factors with a
// model factor and a correlation factor (limit-state design with partial factors). Presets
// fill the factors from the tables of the design codes; every value stays editable.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace corvex {

enum class TBasisKind { FactorOfSafety = 0, ResistanceFactors = 1, PartialFactors = 2 };

// The resistance factors of one capacity method, as named in the study's result table
// ("FHWA", "USACE", "Revised Lambda", "API RP 2A", "User-specified"...). A factor that is not
// set has no value: the method's design resistance is then not computed.
struct TMethodFactors {
  std::string Method;
  std::optional<double> Shaft;   // on the skin friction in compression
  std::optional<double> Base;    // on the end bearing
  std::optional<double> Uplift;  // on the skin friction in tension
  std::string Source;            // where the values come from (a table row, "entered")
};

// The recommended partial resistance factors of one set, with the user's model and
// correlation factors.
struct TPartialFactors {
  double Base = 1.0;          // γb
  double Shaft = 1.0;         // γs, compression
  double ShaftTension = 1.0;  // γs,t
  double Model = 1.0;         // γRd, model factor of the calculation
  double Correlation = 1.0;   // ξ, correlation factor on calculated resistances
};

struct TDesignBasis {
  TBasisKind Kind = TBasisKind::FactorOfSafety;
  double FactorOfSafety = 2.0;
  std::vector<TMethodFactors> Methods;  // resistance factors
  TPartialFactors Partial;              // partial factors
  std::string Preset;                   // the name of the preset the values started from
};

// The names of the capacity methods this program computes, in its table order.
const std::vector<std::string>& StudyMethodNames();

// A preset from a design code's table.
struct TBasisPreset {
  std::string Name;    // short name, as --basis takes it ("aashto-2020", "ec7-r1"...)
  std::string Title;   // what it is, for the window's list
  std::string Source;  // the code, its edition and table
  TBasisKind Kind = TBasisKind::ResistanceFactors;
  std::vector<TMethodFactors> Methods;  // resistance factors (with each method's table row)
  TPartialFactors Partial;              // partial factors (γRd and ξ left at 1 for the user)
  std::string Note;                     // what the user has to check or enter
};

const std::vector<TBasisPreset>& BasisPresets();
// The preset of that name (case ignored), or null.
const TBasisPreset* FindBasisPreset(const std::string& name);
// A basis filled from a preset.
TDesignBasis BasisFromPreset(const TBasisPreset& preset);

// Every preset with its values and sources, as `corvexrun --basis list` prints it.
std::string BasisPresetListText();

// The factors of a method (case ignored), or null when the basis has none for it.
const TMethodFactors* FactorsOfMethod(const TDesignBasis& basis, const std::string& method);

// The design resistance from the ultimate skin friction, the third column of a method row
// (the end bearing in compression, the pile's self weight in tension) and the ultimate
// capacity of the row. None when the basis lacks a factor that the method needs, with the
// reason in `problem`.
//   factor of safety:    ultimate / FS, the allowable capacity;
//   resistance factors:  φs·skin + φb·end bearing; in tension φup·skin;
//   partial factors:     skin / (γs·γRd·ξ) + end bearing / (γb·γRd·ξ); in tension
//                        skin / (γs,t·γRd·ξ).
// Under factors the self weight of a pile in tension is left out of the resistance: it is a
// permanent action that the load side takes with its own factor.
std::optional<double> DesignResistance(const TDesignBasis& basis, const std::string& method,
                                       bool tension, double skin, double third, double ultimate,
                                       std::string* problem = nullptr);

// What is wrong with the basis, or empty: a factor of safety, a resistance factor or a
// partial factor that is not a positive number, a resistance factor above 1.
std::string BasisProblem(const TDesignBasis& basis);

// One line naming the basis, for a table heading or the chart ("FS = 2", "resistance factors
// (AASHTO ...)", "partial factors R2, γRd = 1.4, ξ = 1").
std::string BasisSummary(const TDesignBasis& basis);

// Reads a factors CSV: a header row, then "method,shaft factor,base factor" per row (an
// optional fourth field is the uplift factor; without it the shaft factor also applies in
// tension). Methods are matched case-insensitively against StudyMethodNames(). False with the
// line and reason when a row is malformed, a method unknown or a factor not in (0, 1].
bool ParseFactorsCsv(std::istream& in, std::vector<TMethodFactors>& factors, std::string& error);

// Study-file lines of a basis and reading them back (see pile_size_study.cpp).
std::string BasisFileLines(const TDesignBasis& basis);
// One line of the study file that starts with key; false with a reason when it is not one of
// the basis keys or its values are malformed. `known` is set when the key is a basis key.
bool ReadBasisLine(const std::string& key, const std::string& rest, TDesignBasis& basis,
                   bool& known, std::string& error);

}  // namespace corvex
