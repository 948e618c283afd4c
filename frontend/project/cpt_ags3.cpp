#include "project/cpt_ags3.h"

#include <map>

#include "project/cpt_ags4.h"
#include "project/cpt_units.h"

namespace corvex {

namespace {

constexpr const char* kNoReadings = "AGS3 file without cone penetration readings";

struct THoleRow {
  int Line;
  std::size_t Block;  // the STCN block (a file may repeat the group) the row belongs to
  std::vector<std::string> Fields;
};

// One STCN block: its headings and units, and where the readings stand in its rows.
struct TBlock {
  std::vector<std::string> Headings;
  std::vector<std::string> Units;
  int HeadingLine = 0;
  int UnitLine = 0;
  int Hole = -1, Depth = -1, Qc = -1;
  double ToMetre = 1.0, ToKPa = 1.0;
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
  std::vector<TBlock> blocks;
  bool inHeadings = false;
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
      inHeadings = true;
      lastRow = nullptr;
      if (group == "STCN") blocks.emplace_back();
      continue;
    }
    if (group != "STCN") continue;
    TBlock& block = blocks.back();
    if (first.starts_with('*')) {
      if (!inHeadings) throw ECptFileError(line, "a heading row after the data of the STCN group");
      if (block.Headings.empty()) block.HeadingLine = line;
      // A long heading row ends in a comma and goes on in the next "*" row.
      for (const std::string& h : f)
        if (!h.empty()) block.Headings.push_back(HeadingName(h));
      continue;
    }
    inHeadings = false;
    if (first == "<UNITS>") {
      block.Units = f;
      block.UnitLine = line;
      lastRow = &block.Units;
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
    if (block.Headings.empty()) throw ECptFileError(line, "a data row before the STCN headings");
    if (f.size() != block.Headings.size())
      throw ECptFileError(line, std::to_string(f.size()) + " fields where the headings (line " +
                                    std::to_string(block.HeadingLine) + ") name " +
                                    std::to_string(block.Headings.size()));
    rows.push_back({line, blocks.size() - 1, f});
    lastRow = &rows.back().Fields;
  }
  if (blocks.empty()) throw ECptFileError(0, kNoReadings);
  for (TBlock& block : blocks) {
    block.Hole = IndexOf(block.Headings, "HOLE_ID");
    block.Depth = IndexOf(block.Headings, "STCN_DPTH");
    block.Qc = IndexOf(block.Headings, "STCN_RES");
    if (block.Hole < 0 || block.Depth < 0 || block.Qc < 0)
      throw ECptFileError(block.HeadingLine,
                          "the STCN group needs the headings HOLE_ID, STCN_DPTH and STCN_RES");
    if (block.Units.size() <= static_cast<std::size_t>(std::max(block.Depth, block.Qc)))
      throw ECptFileError(block.HeadingLine, "the STCN group has no <UNITS> row for its columns");
    const std::string& depthUnit = block.Units[static_cast<std::size_t>(block.Depth)];
    const std::string& qcUnit = block.Units[static_cast<std::size_t>(block.Qc)];
    if (!CptDepthFactor(depthUnit, block.ToMetre))
      throw ECptFileError(block.UnitLine, "unknown depth unit \"" + depthUnit + "\" for STCN_DPTH");
    if (!CptStressFactor(qcUnit, block.ToKPa))
      throw ECptFileError(block.UnitLine,
                          "unknown cone resistance unit \"" + qcUnit + "\" for STCN_RES");
  }
  if (rows.empty()) throw ECptFileError(0, std::string(kNoReadings) + " (STCN has no data rows)");
  const TBlock& firstBlock = blocks[rows.front().Block];
  const std::string depthUnit = firstBlock.Units[static_cast<std::size_t>(firstBlock.Depth)];
  const std::string qcUnit = firstBlock.Units[static_cast<std::size_t>(firstBlock.Qc)];

  std::vector<std::string> holes;
  std::map<std::string, TCptPointCollector> collectors;
  for (const THoleRow& row : rows) {
    const TBlock& block = blocks[row.Block];
    const std::string& id = row.Fields[static_cast<std::size_t>(block.Hole)];
    if (collectors.find(id) == collectors.end()) holes.push_back(id);
    TCptPointCollector& collector = collectors[id];
    const std::string& d = row.Fields[static_cast<std::size_t>(block.Depth)];
    const std::string& q = row.Fields[static_cast<std::size_t>(block.Qc)];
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
    collector.Add(row.Line, depth * block.ToMetre, qc * block.ToKPa);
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
