#include "project/cpt_ags3.h"

#include <map>

#include "project/cpt_ags4.h"
#include "project/cpt_units.h"

namespace corvex {

namespace {

constexpr const char* kNoReadings = "AGS3 file without cone penetration readings";

struct THoleRow {
  int Line;
  std::vector<std::string> Fields;
};

int IndexOf(const std::vector<std::string>& headings, const std::string& name) {
  for (std::size_t i = 0; i < headings.size(); ++i)
    if (headings[i] == name) return static_cast<int>(i);
  return -1;
}

// A heading without its leading "*".
std::string HeadingName(const std::string& field) {
  return field.starts_with('*') ? field.substr(1) : field;
}

}  // namespace

std::vector<TCptSounding> ReadAgs3Cpt(std::string_view text) {
  const std::vector<std::string_view> lines = SplitCptLines(text);
  std::string group;
  std::vector<std::string> headings;
  std::vector<std::string> units;
  bool inHeadings = false;
  int headingLine = 0;
  int unitLine = 0;
  bool sawStcn = false;
  std::vector<THoleRow> rows;  // STCN data rows in file order, <CONT> rows merged
  std::vector<std::string>* lastRow = nullptr;
  std::vector<std::string> f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (TrimCpt(lines[i]).empty()) continue;
    if (!SplitAgs4Fields(lines[i], f)) throw ECptFileError(line, "a quoted field is not closed");
    const std::string& first = f.front();
    if (first.starts_with("**")) {
      group = first.substr(2);
      headings.clear();
      units.clear();
      inHeadings = true;
      lastRow = nullptr;
      continue;
    }
    if (group != "STCN") continue;
    if (first.starts_with('*')) {
      if (!inHeadings) throw ECptFileError(line, "a heading row after the data of the STCN group");
      sawStcn = true;
      if (headings.empty()) headingLine = line;
      // A long heading row ends in a comma and goes on in the next "*" row.
      for (const std::string& h : f)
        if (!h.empty()) headings.push_back(HeadingName(h));
      continue;
    }
    inHeadings = false;
    if (first == "<UNITS>") {
      units = f;
      unitLine = line;
      lastRow = &units;
      continue;
    }
    if (first == "<CONT>") {
      if (lastRow == nullptr)
        throw ECptFileError(line, "a <CONT> row with no row before it to continue");
      for (std::size_t k = 1; k < f.size(); ++k) {
        if (k >= lastRow->size()) lastRow->resize(k + 1);
        (*lastRow)[k] += f[k];
      }
      continue;
    }
    if (headings.empty()) throw ECptFileError(line, "a data row before the STCN headings");
    if (f.size() != headings.size())
      throw ECptFileError(line, std::to_string(f.size()) + " fields where the headings (line " +
                                    std::to_string(headingLine) + ") name " +
                                    std::to_string(headings.size()));
    rows.push_back({line, f});
    lastRow = &rows.back().Fields;
  }
  if (!sawStcn) throw ECptFileError(0, kNoReadings);
  const int hole = IndexOf(headings, "HOLE_ID");
  const int dpth = IndexOf(headings, "STCN_DPTH");
  const int res = IndexOf(headings, "STCN_RES");
  if (hole < 0 || dpth < 0 || res < 0)
    throw ECptFileError(headingLine,
                        "the STCN group needs the headings HOLE_ID, STCN_DPTH and STCN_RES");
  if (rows.empty()) throw ECptFileError(0, std::string(kNoReadings) + " (STCN has no data rows)");
  if (units.size() <= static_cast<std::size_t>(std::max(dpth, res)))
    throw ECptFileError(headingLine, "the STCN group has no <UNITS> row for its columns");
  const std::string& depthUnit = units[static_cast<std::size_t>(dpth)];
  const std::string& qcUnit = units[static_cast<std::size_t>(res)];
  double toMetre = 1.0;
  double toKPa = 1.0;
  if (!CptDepthFactor(depthUnit, toMetre))
    throw ECptFileError(unitLine, "unknown depth unit \"" + depthUnit + "\" for STCN_DPTH");
  if (!CptStressFactor(qcUnit, toKPa))
    throw ECptFileError(unitLine, "unknown cone resistance unit \"" + qcUnit + "\" for STCN_RES");

  std::vector<std::string> holes;
  std::map<std::string, TCptPointCollector> collectors;
  for (const THoleRow& row : rows) {
    const std::string& id = row.Fields[static_cast<std::size_t>(hole)];
    if (collectors.find(id) == collectors.end()) holes.push_back(id);
    TCptPointCollector& collector = collectors[id];
    const std::string& d = row.Fields[static_cast<std::size_t>(dpth)];
    const std::string& q = row.Fields[static_cast<std::size_t>(res)];
    if (TrimCpt(d).empty() || TrimCpt(q).empty()) {
      collector.Skip(row.Line, TrimCpt(d).empty() ? "no depth" : "no cone resistance");
      continue;
    }
    double depth = 0.0;
    double qc = 0.0;
    if (!ParseCptNumber(d, depth))
      throw ECptFileError(row.Line, "the depth \"" + d + "\" is not a number");
    if (!ParseCptNumber(q, qc))
      throw ECptFileError(row.Line, "the cone resistance \"" + q + "\" is not a number");
    collector.Add(row.Line, depth * toMetre, qc * toKPa);
  }
  std::vector<TCptSounding> soundings;
  for (const std::string& id : holes) {
    TCptSounding s;
    s.Location = id;
    s.Name = id;
    s.DepthUnit = depthUnit;
    s.QcUnit = qcUnit;
    try {
      collectors[id].FinishInto(s);
    } catch (const ECptFileError& error) {
      // A hole whose every row lacks a reading gives no sounding.
      if (error.Line() == 0) continue;
      throw ECptFileError(error.Line(), "hole " + id + ": " + error.Reason());
    }
    soundings.push_back(std::move(s));
  }
  if (soundings.empty())
    throw ECptFileError(0, std::string(kNoReadings) + " (no row gives depth and cone resistance)");
  return soundings;
}

}  // namespace corvex
