#include "study/pile_size_study.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "project/atomic_file.h"
#include "project/domain_codes.h"
#include "project/program_data.h"
#include "project/units.h"

namespace corvex {

namespace {

constexpr const char* kFirstLine = "CORVEX PILE SIZE STUDY 1";

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string lineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// The fields of one CSV line; a field in double quotes may hold commas and doubled quotes.
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (quoted) {
      if (c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
        fields.back() += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (auto& field : fields) field = trimmed(field);
  return fields;
}

}  // namespace

std::string ShortestNumber(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

bool ReadNumber(const std::string& text, double& value) {
  const std::string t = trimmed(text);
  if (t.empty()) return false;
  const char* begin = t.data();
  if (*begin == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
  return ec == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

std::string StudyFilePath(const std::string& projectFile) {
  return ChangeFileExtension(projectFile, kStudyFileExtension);
}

std::string StudyFileText(const TPileSizeStudy& study) {
  std::string text = std::string(kFirstLine) + "\r\n";
  text += "UNITS " + std::to_string(study.Units) + "\r\n";
  text += std::string("SECTION ") + (study.Circular ? "CIRCULAR" : "NONCIRCULAR") + "\r\n";
  text += "LOAD " + ShortestNumber(study.DesignLoad) + "\r\n";
  text += "FS " + ShortestNumber(study.Basis.FactorOfSafety) + "\r\n";
  text += BasisFileLines(study.Basis);
  for (const TStudyCandidate& candidate : study.Candidates) {
    std::string label = candidate.Label;
    for (char& c : label)
      if (c == '\r' || c == '\n') c = ' ';
    text += "CANDIDATE " + ShortestNumber(candidate.First) + " " +
            ShortestNumber(candidate.Second) + " " + label + "\r\n";
  }
  return text;
}

bool ParseStudyFile(std::istream& in, TPileSizeStudy& study, std::string& error) {
  TPileSizeStudy read;
  std::string line;
  int number = 0;
  if (!std::getline(in, line) || trimmed(line) != kFirstLine) {
    error = lineError(1, "this is not a pile size study file");
    return false;
  }
  ++number;
  bool haveSection = false, haveLoad = false, haveFs = false, haveUnits = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (trimmed(line).empty()) continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "UNITS") {
      std::string system;
      words >> system;
      if (system != "1" && system != "2") {
        error = lineError(number, "the unit system is 1 (English) or 2 (SI)");
        return false;
      }
      read.Units = Code(system == "1" ? TUnitSystem::English : TUnitSystem::SI);
      haveUnits = true;
    } else if (key == "SECTION") {
      std::string kind;
      words >> kind;
      if (kind != "CIRCULAR" && kind != "NONCIRCULAR") {
        error = lineError(number, "the section is CIRCULAR or NONCIRCULAR");
        return false;
      }
      read.Circular = kind == "CIRCULAR";
      haveSection = true;
    } else if (key == "LOAD" || key == "FS") {
      std::string word;
      words >> word;
      double value = 0.0;
      if (!ReadNumber(word, value)) {
        error = lineError(number, "a number is expected after " + key);
        return false;
      }
      (key == "LOAD" ? read.DesignLoad : read.Basis.FactorOfSafety) = value;
      (key == "LOAD" ? haveLoad : haveFs) = true;
    } else if (key == "CANDIDATE") {
      std::string first, second;
      words >> first >> second;
      TStudyCandidate candidate;
      if (!ReadNumber(first, candidate.First) || !ReadNumber(second, candidate.Second)) {
        error = lineError(number, "two numbers are expected after CANDIDATE");
        return false;
      }
      std::string rest;
      std::getline(words, rest);
      candidate.Label = trimmed(rest);
      read.Candidates.push_back(candidate);
    } else {
      std::string rest;
      std::getline(words, rest);
      bool known = false;
      std::string why;
      if (!ReadBasisLine(key, rest, read.Basis, known, why)) {
        error = lineError(number, why);
        return false;
      }
      if (!known) {
        error = lineError(number, "unknown entry \"" + key + "\"");
        return false;
      }
    }
  }
  if (!haveUnits || !haveSection || !haveLoad || !haveFs) {
    error = "the file lacks its UNITS, SECTION, LOAD or FS line";
    return false;
  }
  study = std::move(read);
  return true;
}

void ConvertStudyUnits(TPileSizeStudy& study, int system) {
  if (system == study.Units) return;
  const double size = units::Factor(study.Units, system, "L1");   // in or mm
  const double area = units::Factor(study.Units, system, "L^2");  // in² or m²
  study.DesignLoad *= units::Factor(study.Units, system, "F1");   // kip or kN
  for (TStudyCandidate& candidate : study.Candidates) {
    candidate.First *= size;
    candidate.Second *= study.Circular ? size : area;
  }
  study.Units = system;
}

void WriteStudyFile(const std::string& path, const TPileSizeStudy& study) {
  WriteFileReplacing(path, StudyFileText(study));
}

bool ParseCandidateCsv(std::istream& in, std::vector<TStudyCandidate>& candidates,
                       std::string& error) {
  std::vector<TStudyCandidate> read;
  std::string line;
  int number = 0;
  bool header = true;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // byte-order mark
    if (trimmed(line).empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> fields = csvFields(line);
    if (fields.size() != 3) {
      error = lineError(number, "three fields are expected (label and two values), found " +
                                    std::to_string(fields.size()));
      return false;
    }
    TStudyCandidate candidate;
    candidate.Label = fields[0];
    if (!ReadNumber(fields[1], candidate.First) || !ReadNumber(fields[2], candidate.Second)) {
      error = lineError(number, "the second and third fields must be numbers");
      return false;
    }
    read.push_back(candidate);
  }
  if (read.empty()) {
    error = "the file holds no candidate below its header row";
    return false;
  }
  candidates = std::move(read);
  return true;
}

std::string CandidateProblem(const TStudyCandidate& candidate, bool circular) {
  if (circular) {
    if (!(candidate.First > 0.0)) return "the outside diameter must be greater than zero";
    if (candidate.Second < 0.0) return "the inside diameter must not be negative";
    if (candidate.Second >= candidate.First)
      return "the inside diameter must be less than the outside diameter";
    return {};
  }
  if (!(candidate.First > 0.0)) return "the perimeter must be greater than zero";
  if (!(candidate.Second > 0.0)) return "the tip area must be greater than zero";
  return {};
}

}  // namespace corvex
