#include "study/design_basis.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "study/pile_size_study.h"

namespace corvex {

namespace {

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string factorText(const std::optional<double>& value) {
  return value ? ShortestNumber(*value) : std::string("-");
}

bool readFactor(const std::string& word, std::optional<double>& value) {
  if (word == "-") {
    value.reset();
    return true;
  }
  double number = 0.0;
  if (!ReadNumber(word, number)) return false;
  value = number;
  return true;
}

constexpr const char* kAashtoSource =
    "AASHTO LRFD Bridge Design Specifications, 9th Edition (2020), Table 10.5.5.2.3-1, "
    "static analysis methods";
constexpr const char* kEc7Source =
    "EN 1997-1:2004 (Eurocode 7) Annex A, Table A.6, driven piles, recommended values";

// The resistance factors for the nominal resistance of a single driven pile by static analysis
// methods, with the row each of this program's methods takes. The table gives one factor for
// skin friction and end bearing together, so the shaft and base factors of a row are equal;
// its uplift part gives the factor on the skin friction in tension. FHWA computes sand layers
// by Nordlund/Thurman (0.45, uplift 0.35) and clay layers by the alpha-method (0.35, uplift
// 0.25); one factor is applied to the method's whole shaft here, so the lower row is taken.
// USACE, API RP 2A and user unit values have no row and are left for the user.
TBasisPreset aashtoPreset() {
  TBasisPreset preset;
  preset.Name = "aashto-lrfd-2020";
  preset.Title = "AASHTO LRFD resistance factors, driven piles, static analysis";
  preset.Source = kAashtoSource;
  preset.Kind = TBasisKind::ResistanceFactors;
  preset.Methods = {
      {"FHWA", 0.35, 0.35, 0.25,
       "rows Nordlund/Thurman (sand, 0.45; uplift 0.35) and alpha-method (clay, 0.35; uplift "
       "0.25): the lower row for the whole shaft and base"},
      {"USACE", {}, {}, {}, "no row for this method: enter the factors"},
      {"Revised Lambda", 0.40, 0.40, 0.30,
       "row lambda-method (clay and mixed soils); uplift row lambda-method"},
      {"API RP 2A", {}, {}, {}, "no row for this method: enter the factors"},
      {"User-specified", {}, {}, {}, "no row for user unit values: enter the factors"},
  };
  preset.Note =
      "FHWA mixes two rows (sand and clay); the lower is applied to its whole shaft and base, "
      "which is cautious where sand carries most of the load. Enter the factors of the methods "
      "without a row.";
  return preset;
}

TBasisPreset ec7Preset(int set, double base, double shaft, double tension) {
  TBasisPreset preset;
  preset.Name = "ec7-r" + std::to_string(set);
  preset.Title = "Eurocode 7 partial resistance factors, set R" + std::to_string(set);
  preset.Source = kEc7Source;
  preset.Kind = TBasisKind::PartialFactors;
  preset.Partial.Base = base;
  preset.Partial.Shaft = shaft;
  preset.Partial.ShaftTension = tension;
  preset.Note =
      "The model factor γRd and the correlation factor ξ are entered by the user (see the "
      "National Annex); a National Annex may change the recommended values.";
  return preset;
}

}  // namespace

const std::vector<std::string>& StudyMethodNames() {
  static const std::vector<std::string> names = {"FHWA", "USACE", "Revised Lambda", "API RP 2A",
                                                 "User-specified"};
  return names;
}

const std::vector<TBasisPreset>& BasisPresets() {
  static const std::vector<TBasisPreset> presets = {
      aashtoPreset(),
      ec7Preset(1, 1.0, 1.0, 1.25),
      ec7Preset(2, 1.1, 1.1, 1.15),
      ec7Preset(3, 1.0, 1.0, 1.1),
      ec7Preset(4, 1.3, 1.3, 1.6),
  };
  return presets;
}

const TBasisPreset* FindBasisPreset(const std::string& name) {
  for (const TBasisPreset& preset : BasisPresets())
    if (lowered(preset.Name) == lowered(trimmed(name))) return &preset;
  return nullptr;
}

TDesignBasis BasisFromPreset(const TBasisPreset& preset) {
  TDesignBasis basis;
  basis.Kind = preset.Kind;
  basis.Methods = preset.Methods;
  basis.Partial = preset.Partial;
  basis.Preset = preset.Name;
  return basis;
}

std::string BasisPresetListText() {
  std::string text;
  for (const TBasisPreset& preset : BasisPresets()) {
    text += preset.Name + ": " + preset.Title + "\n";
    text += "  source: " + preset.Source + "\n";
    if (preset.Kind == TBasisKind::ResistanceFactors) {
      for (const TMethodFactors& m : preset.Methods) {
        text += "  " + m.Method + ": shaft " + factorText(m.Shaft) + ", base " +
                factorText(m.Base) + ", uplift " + factorText(m.Uplift) + " (" + m.Source + ")\n";
      }
    } else {
      text += "  gamma_b " + ShortestNumber(preset.Partial.Base) + ", gamma_s " +
              ShortestNumber(preset.Partial.Shaft) + ", gamma_s,t " +
              ShortestNumber(preset.Partial.ShaftTension) + "\n";
    }
    text += "  note: " + preset.Note + "\n";
  }
  text +=
      "Check every preset against the code edition (and National Annex) in force for the "
      "project before use.\n";
  return text;
}

const TMethodFactors* FactorsOfMethod(const TDesignBasis& basis, const std::string& method) {
  for (const TMethodFactors& m : basis.Methods)
    if (lowered(m.Method) == lowered(method)) return &m;
  return nullptr;
}

std::optional<double> DesignResistance(const TDesignBasis& basis, const std::string& method,
                                       bool tension, double skin, double third, double ultimate,
                                       std::string* problem) {
  auto refuse = [&](const std::string& why) -> std::optional<double> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  switch (basis.Kind) {
    case TBasisKind::FactorOfSafety:
      if (!(basis.FactorOfSafety > 0.0)) return refuse("no factor of safety");
      return ultimate / basis.FactorOfSafety;
    case TBasisKind::ResistanceFactors: {
      const TMethodFactors* factors = FactorsOfMethod(basis, method);
      if (!factors) return refuse("no resistance factors for " + method);
      if (tension) {
        const std::optional<double> uplift = factors->Uplift ? factors->Uplift : factors->Shaft;
        if (!uplift) return refuse("no uplift factor for " + method);
        return *uplift * skin;
      }
      if (!factors->Shaft || !factors->Base) return refuse("no shaft or base factor for " + method);
      return *factors->Shaft * skin + *factors->Base * third;
    }
    case TBasisKind::PartialFactors: {
      const TPartialFactors& p = basis.Partial;
      const double common = p.Model * p.Correlation;
      if (tension) return skin / (p.ShaftTension * common);
      return skin / (p.Shaft * common) + third / (p.Base * common);
    }
  }
  return refuse("unknown design basis");
}

std::string BasisProblem(const TDesignBasis& basis) {
  switch (basis.Kind) {
    case TBasisKind::FactorOfSafety:
      if (!(basis.FactorOfSafety > 0.0)) return "the factor of safety must be greater than zero";
      return {};
    case TBasisKind::ResistanceFactors:
      for (const TMethodFactors& m : basis.Methods) {
        for (const std::optional<double>& f : {m.Shaft, m.Base, m.Uplift}) {
          if (f && !(*f > 0.0 && *f <= 1.0))
            return "a resistance factor of " + m.Method + " is not above 0 and at most 1";
        }
      }
      return {};
    case TBasisKind::PartialFactors: {
      const TPartialFactors& p = basis.Partial;
      for (double f : {p.Base, p.Shaft, p.ShaftTension, p.Model, p.Correlation})
        if (!(f > 0.0)) return "every partial factor must be greater than zero";
      return {};
    }
  }
  return {};
}

std::string BasisSummary(const TDesignBasis& basis) {
  switch (basis.Kind) {
    case TBasisKind::FactorOfSafety:
      return "factor of safety " + ShortestNumber(basis.FactorOfSafety);
    case TBasisKind::ResistanceFactors:
      return basis.Preset.empty() ? "resistance factors"
                                  : "resistance factors (preset " + basis.Preset + ")";
    case TBasisKind::PartialFactors: {
      const TPartialFactors& p = basis.Partial;
      return "partial factors γb " + ShortestNumber(p.Base) + ", γs " + ShortestNumber(p.Shaft) +
             ", γs,t " + ShortestNumber(p.ShaftTension) + ", γRd " + ShortestNumber(p.Model) +
             ", ξ " + ShortestNumber(p.Correlation);
    }
  }
  return {};
}

bool ParseFactorsCsv(std::istream& in, std::vector<TMethodFactors>& factors, std::string& error) {
  std::vector<TMethodFactors> read;
  std::string line;
  int number = 0;
  bool header = true;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (trimmed(line).empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(trimmed(field));
    const std::string where = "line " + std::to_string(number) + ": ";
    if (fields.size() != 3 && fields.size() != 4) {
      error = where + "three fields are expected (method, shaft factor, base factor)";
      return false;
    }
    const auto& names = StudyMethodNames();
    const auto name = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
      return lowered(n) == lowered(fields[0]);
    });
    if (name == names.end()) {
      std::string known;
      for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
      error = where + "unknown method \"" + fields[0] + "\" (known: " + known + ")";
      return false;
    }
    TMethodFactors m;
    m.Method = *name;
    m.Source = "factors file";
    for (std::size_t k = 1; k < fields.size(); ++k) {
      double value = 0.0;
      if (!ReadNumber(fields[k], value) || !(value > 0.0 && value <= 1.0)) {
        error = where + "a resistance factor is a number above 0 and at most 1, not \"" +
                fields[k] + "\"";
        return false;
      }
      (k == 1 ? m.Shaft : k == 2 ? m.Base : m.Uplift) = value;
    }
    read.push_back(m);
  }
  if (read.empty()) {
    error = "the file holds no method below its header row";
    return false;
  }
  factors = std::move(read);
  return true;
}

std::string BasisFileLines(const TDesignBasis& basis) {
  const char* kind = basis.Kind == TBasisKind::FactorOfSafety      ? "FS"
                     : basis.Kind == TBasisKind::ResistanceFactors ? "FACTORS"
                                                                   : "PARTIAL";
  std::string text = std::string("BASIS ") + kind + "\r\n";
  if (!basis.Preset.empty()) text += "PRESET " + basis.Preset + "\r\n";
  for (const TMethodFactors& m : basis.Methods) {
    text += "FACTOR " + factorText(m.Shaft) + " " + factorText(m.Base) + " " +
            factorText(m.Uplift) + " " + m.Method + (m.Source.empty() ? "" : " | " + m.Source) +
            "\r\n";
  }
  const TPartialFactors& p = basis.Partial;
  text += "PARTIAL " + ShortestNumber(p.Base) + " " + ShortestNumber(p.Shaft) + " " +
          ShortestNumber(p.ShaftTension) + " " + ShortestNumber(p.Model) + " " +
          ShortestNumber(p.Correlation) + "\r\n";
  return text;
}

bool ReadBasisLine(const std::string& key, const std::string& rest, TDesignBasis& basis,
                   bool& known, std::string& error) {
  known = key == "BASIS" || key == "PRESET" || key == "FACTOR" || key == "PARTIAL";
  if (!known) return true;
  std::istringstream words(rest);
  if (key == "BASIS") {
    std::string kind;
    words >> kind;
    if (kind == "FS")
      basis.Kind = TBasisKind::FactorOfSafety;
    else if (kind == "FACTORS")
      basis.Kind = TBasisKind::ResistanceFactors;
    else if (kind == "PARTIAL")
      basis.Kind = TBasisKind::PartialFactors;
    else {
      error = "the basis is FS, FACTORS or PARTIAL";
      return false;
    }
  } else if (key == "PRESET") {
    basis.Preset = trimmed(rest);
  } else if (key == "FACTOR") {
    std::string shaft, base, uplift;
    words >> shaft >> base >> uplift;
    TMethodFactors m;
    if (!readFactor(shaft, m.Shaft) || !readFactor(base, m.Base) || !readFactor(uplift, m.Uplift)) {
      error = "three factors (a number or -) are expected after FACTOR";
      return false;
    }
    std::string name;
    std::getline(words, name);
    const auto bar = name.find('|');
    m.Method = trimmed(name.substr(0, bar));
    if (bar != std::string::npos) m.Source = trimmed(name.substr(bar + 1));
    if (m.Method.empty()) {
      error = "a method name is expected after the factors";
      return false;
    }
    basis.Methods.push_back(m);
  } else {
    TPartialFactors& p = basis.Partial;
    std::string w[5];
    for (std::string& word : w) words >> word;
    if (!ReadNumber(w[0], p.Base) || !ReadNumber(w[1], p.Shaft) ||
        !ReadNumber(w[2], p.ShaftTension) || !ReadNumber(w[3], p.Model) ||
        !ReadNumber(w[4], p.Correlation)) {
      error = "five numbers are expected after PARTIAL";
      return false;
    }
  }
  return true;
}

}  // namespace corvex
