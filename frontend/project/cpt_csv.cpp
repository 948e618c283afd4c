#include "project/cpt_csv.h"

#include <algorithm>
#include <cctype>

#include "project/cpt_units.h"

namespace corvex {

namespace {

char SeparatorOf(std::string_view header) {
  for (char c : {'\t', ';', ','})
    if (header.find(c) != std::string_view::npos) return c;
  return ' ';
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  auto unquote = [](std::string_view f) {
    f = TrimCpt(f);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    return std::string(TrimCpt(f));
  };
  if (separator == ' ') {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i >= line.size()) break;
      std::size_t stop = i;
      while (stop < line.size() && line[stop] != ' ' && line[stop] != '\t') ++stop;
      fields.push_back(unquote(line.substr(i, stop - i)));
      i = stop;
    }
    return fields;
  }
  bool quoted = false;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i == line.size() || (line[i] == separator && !quoted)) {
      fields.push_back(unquote(line.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  return fields;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

int FindColumn(const TCsvHeader& h, std::string_view prefix) {
  for (std::size_t i = 0; i < h.Names.size(); ++i)
    if (StartsWithNoCase(h.Names[i], prefix)) return static_cast<int>(i);
  return -1;
}

}  // namespace

TCsvHeader ReadCsvHeader(std::string_view text) {
  const std::vector<std::string_view> lines = SplitCptLines(text);
  TCsvHeader h;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (TrimCpt(lines[i]).empty()) continue;
    h.Line = static_cast<int>(i) + 1;
    h.Separator = SeparatorOf(lines[i]);
    // Within a blank-separated header a name and its unit may stand apart ("Depth (m)").
    std::string headerLine(lines[i]);
    if (h.Separator == ' ') {
      std::string joined;
      for (std::size_t k = 0; k < headerLine.size(); ++k) {
        if (headerLine[k] == ' ' || headerLine[k] == '\t') {
          std::size_t next = k;
          while (next < headerLine.size() && (headerLine[next] == ' ' || headerLine[next] == '\t'))
            ++next;
          if (next < headerLine.size() && (headerLine[next] == '(' || headerLine[next] == '[')) {
            k = next - 1;
            continue;
          }
        }
        joined += headerLine[k];
      }
      headerLine = joined;
    }
    for (const std::string& cell : SplitFields(headerLine, h.Separator)) {
      const std::size_t open = cell.find_first_of("([");
      if (open == std::string::npos) {
        h.Names.push_back(cell);
        h.Units.emplace_back();
        continue;
      }
      const char close = cell[open] == '(' ? ')' : ']';
      const std::size_t end = cell.find(close, open + 1);
      h.Names.emplace_back(TrimCpt(std::string_view(cell).substr(0, open)));
      h.Units.emplace_back(TrimCpt(std::string_view(cell).substr(
          open + 1, end == std::string::npos ? std::string::npos : end - open - 1)));
    }
    return h;
  }
  throw ECptFileError(0, "the file is empty");
}

TCptSounding ReadCsvCpt(std::string_view text, const TCsvColumnChoice& choice) {
  const TCsvHeader h = ReadCsvHeader(text);
  const int columns = static_cast<int>(h.Names.size());
  const int depth = choice.DepthColumn >= 0 ? choice.DepthColumn : FindColumn(h, "depth");
  const int qc = choice.QcColumn >= 0 ? choice.QcColumn : FindColumn(h, "qc");
  if (depth < 0 || depth >= columns)
    throw ECptFileError(h.Line,
                        "no depth column: the header names no column beginning with \"depth\"");
  if (qc < 0 || qc >= columns)
    throw ECptFileError(
        h.Line, "no cone resistance column: the header names no column beginning with \"qc\"");
  if (depth == qc)
    throw ECptFileError(h.Line,
                        "the depth and the cone resistance cannot come from the same column");
  TCptSounding sounding;
  sounding.DepthUnit =
      choice.DepthUnit.empty() ? h.Units[static_cast<std::size_t>(depth)] : choice.DepthUnit;
  sounding.QcUnit = choice.QcUnit.empty() ? h.Units[static_cast<std::size_t>(qc)] : choice.QcUnit;
  const std::string& depthName = h.Names[static_cast<std::size_t>(depth)];
  const std::string& qcName = h.Names[static_cast<std::size_t>(qc)];
  if (sounding.DepthUnit.empty())
    throw ECptFileError(h.Line,
                        "the column \"" + depthName + "\" gives no unit, as in \"Depth (m)\"");
  if (sounding.QcUnit.empty())
    throw ECptFileError(h.Line, "the column \"" + qcName + "\" gives no unit, as in \"qc (MPa)\"");
  double toMetre = 0.0;
  double toKPa = 0.0;
  if (!CptDepthFactor(sounding.DepthUnit, toMetre))
    throw ECptFileError(h.Line, "unknown depth unit \"" + sounding.DepthUnit + "\"");
  if (!CptStressFactor(sounding.QcUnit, toKPa))
    throw ECptFileError(h.Line, "unknown cone resistance unit \"" + sounding.QcUnit + "\"");

  // Semicolons and tabs leave the comma free to be the decimal separator.
  const bool decimalComma = h.Separator == ';' || h.Separator == '\t';
  const std::size_t needed = static_cast<std::size_t>(std::max(depth, qc)) + 1;
  const std::vector<std::string_view> lines = SplitCptLines(text);
  TCptPointCollector collector;
  for (std::size_t i = static_cast<std::size_t>(h.Line); i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (TrimCpt(lines[i]).empty()) continue;
    const std::vector<std::string> fields = SplitFields(lines[i], h.Separator);
    if (fields.size() < needed)
      throw ECptFileError(line, "column " + std::to_string(needed) + " is missing (" +
                                    std::to_string(fields.size()) + " values on the line)");
    const std::string& d = fields[static_cast<std::size_t>(depth)];
    const std::string& q = fields[static_cast<std::size_t>(qc)];
    if (d.empty() || q.empty()) {
      collector.Skip(line, d.empty() ? "no depth" : "no cone resistance");
      continue;
    }
    double dv = 0.0;
    double qv = 0.0;
    if (!ParseCptNumber(d, dv, decimalComma))
      throw ECptFileError(line, "the depth \"" + d + "\" is not a number");
    if (!ParseCptNumber(q, qv, decimalComma))
      throw ECptFileError(line, "the cone resistance \"" + q + "\" is not a number");
    collector.Add(line, dv * toMetre, qv * toKPa);
  }
  collector.FinishInto(sounding);
  return sounding;
}

}  // namespace corvex
