/*
 * Reads the cone readings of an AGS4 text. Each non-blank line is split into fields and its first
 * field is taken as the row kind. Rows are read only while the latest GROUP row names SCPT; a
 * GROUP row clears the headings and units, so a HEADING row must come before any UNIT or DATA row
 * in each block of the group. DATA rows are converted to metres and kPa and gathered per LOCA_ID.
 * Each location is then fed to a TCptPointCollector, which starts a new push whenever the test
 * number changes from one row to the next.
 */
#include "project/cpt_ags4.h"

#include <map>

#include "project/cpt_units.h"

namespace corvex {

namespace {

// One DATA row, held until every row of its location is read. Depth and Qc are already in metres
// and kPa; Skip with Reason marks a row whose depth or resistance field is blank.
struct TPush {
  std::string Test;
  int Line;
  double Depth;
  double Qc;
  bool Skip;
  std::string Reason;
};

// Tests holds each distinct test number once, in the order first seen; Rows holds every row of the
// location in file order, across all its pushes.
struct TLocation {
  std::string Id;
  std::vector<std::string> Tests;
  std::vector<TPush> Rows;
};

// The first heading equal to the name, by linear search; -1 when none is, which callers treat as a
// missing heading.
int IndexOf(const std::vector<std::string>& headings, const std::string& name) {
  for (std::size_t i = 0; i < headings.size(); ++i)
    if (headings[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Leading blanks and tabs before a field are skipped. For a quoted field, any text between the
// closing quote and the next comma is dropped; an unquoted field is trimmed. A trailing comma
// yields a last empty field, so "a," gives "a" and "". Every true return has pushed at least one
// field.
bool SplitAgs4Fields(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // A doubled quote inside quotes is one literal quote, and the scan goes on past both.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        field += line[i++];
      }
      if (!closed) return false;
      while (i < line.size() && line[i] != ',') ++i;
    } else {
      const std::size_t stop = line.find(',', i);
      field = std::string(
          TrimCpt(line.substr(i, stop == std::string_view::npos ? line.npos : stop - i)));
      i = stop == std::string_view::npos ? line.size() : stop;
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

// Line numbers in errors are 1-based; lastLine is the last non-blank line, so an error about
// missing DATA rows points near the end of the file.
std::vector<TCptSounding> ReadAgs4Cpt(std::string_view text) {
  const std::vector<std::string_view> lines = SplitCptLines(text);
  std::string group;
  std::vector<std::string> headings;
  std::vector<std::string> units;
  int headingLine = 0;
  int unitLine = 0;
  std::string depthUnit;
  std::string qcUnit;
  double toMetre = 1.0;
  double toKPa = 1.0;
  int loca = -1, tesn = -1, dpth = -1, res = -1;
  std::vector<TLocation> locations;
  std::map<std::string, std::size_t> byId;
  bool sawScpt = false;
  int lastLine = 0;
  std::vector<std::string> f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (TrimCpt(lines[i]).empty()) continue;
    lastLine = line;
    // f.front() below is safe because a successful split always yields at least one field.
    if (!SplitAgs4Fields(lines[i], f)) throw ECptFileError(line, "a quoted field is not closed");
    const std::string& kind = f.front();
    if (kind == "GROUP") {
      group = f.size() > 1 ? f[1] : std::string();
      headings.clear();
      units.clear();
      continue;
    }
    // Rows of every other group, including their HEADING and DATA rows, are passed over.
    if (group != "SCPT") continue;
    if (kind == "HEADING") {
      sawScpt = true;
      // The kind field is dropped, so heading i corresponds to field i + 1 of a DATA row.
      headings.assign(f.begin() + 1, f.end());
      headingLine = line;
      loca = IndexOf(headings, "LOCA_ID");
      tesn = IndexOf(headings, "SCPG_TESN");
      dpth = IndexOf(headings, "SCPT_DPTH");
      res = IndexOf(headings, "SCPT_RES");
      if (loca < 0 || dpth < 0 || res < 0)
        throw ECptFileError(line,
                            "the SCPT group needs the headings LOCA_ID, SCPT_DPTH and SCPT_RES");
    } else if (kind == "UNIT") {
      if (headings.empty())
        throw ECptFileError(line, "a UNIT row before the HEADING row of the SCPT group");
      units.assign(f.begin() + 1, f.end());
      unitLine = line;
    } else if (kind == "DATA") {
      if (headings.empty())
        throw ECptFileError(line, "a DATA row before the HEADING row of the SCPT group");
      // f holds at least the kind field, so f.size() - 1 cannot wrap.
      if (f.size() - 1 != headings.size())
        throw ECptFileError(
            line, std::to_string(f.size() - 1) + " fields where the HEADING row (line " +
                      std::to_string(headingLine) + ") names " + std::to_string(headings.size()));
      // The units of this block of the group (a file may repeat the group).
      if (units.size() != headings.size())
        throw ECptFileError(line, "the SCPT group has no UNIT row for its columns");
      // The factors are worked out again on every DATA row from the units of the current block, so
      // each repeated block of the group is converted by its own UNIT row.
      const std::string& dUnit = units[static_cast<std::size_t>(dpth)];
      const std::string& qUnit = units[static_cast<std::size_t>(res)];
      if (!CptDepthFactor(dUnit, toMetre))
        throw ECptFileError(unitLine, "unknown depth unit \"" + dUnit + "\" for SCPT_DPTH");
      if (!CptStressFactor(qUnit, toKPa))
        throw ECptFileError(unitLine,
                            "unknown cone resistance unit \"" + qUnit + "\" for SCPT_RES");
      // Only the units of the first DATA row are reported on the soundings; rows of later blocks
      // in other units are still converted by their own factors.
      if (depthUnit.empty() && qcUnit.empty()) {
        depthUnit = dUnit;
        qcUnit = qUnit;
      }
      const std::string& id = f[static_cast<std::size_t>(loca) + 1];
      const std::string test = tesn >= 0 ? f[static_cast<std::size_t>(tesn) + 1] : std::string();
      // emplace inserts only a new id. The map only finds a location's index; the order of
      // locations is the order of their first DATA row.
      auto [it, added] = byId.emplace(id, locations.size());
      if (added) locations.push_back({id, {}, {}});
      TLocation& location = locations[it->second];
      // A row with the same test as the previous one is the common case and skips the scan;
      // otherwise the scan keeps a test that returns after another from being listed twice.
      if (location.Tests.empty() || location.Tests.back() != test) {
        bool known = false;
        for (const std::string& t : location.Tests) known = known || t == test;
        if (!known) location.Tests.push_back(test);
      }
      TPush row{test, line, 0.0, 0.0, false, {}};
      const std::string& d = f[static_cast<std::size_t>(dpth) + 1];
      const std::string& q = f[static_cast<std::size_t>(res) + 1];
      // When both fields are blank, the reason given is "no depth".
      if (TrimCpt(d).empty() || TrimCpt(q).empty()) {
        row.Skip = true;
        row.Reason = TrimCpt(d).empty() ? "no depth" : "no cone resistance";
      } else {
        if (!ParseCptNumber(d, row.Depth))
          throw ECptFileError(line, "the depth \"" + d + "\" is not a number");
        if (!ParseCptNumber(q, row.Qc))
          throw ECptFileError(line, "the cone resistance \"" + q + "\" is not a number");
        row.Depth *= toMetre;
        row.Qc *= toKPa;
      }
      location.Rows.push_back(row);
    }
    // TYPE rows and continuation rows carry nothing the readings need.
  }
  // sawScpt is set only by a HEADING row, so an SCPT group without one is reported as no SCPT
  // group at all.
  if (!sawScpt) throw ECptFileError(0, "the file has no SCPT group (CPT readings)");
  if (locations.empty()) throw ECptFileError(lastLine, "the SCPT group has no DATA rows");

  std::vector<TCptSounding> soundings;
  for (const TLocation& location : locations) {
    // A location whose every row lacks a reading gives no sounding.
    bool anyReading = false;
    for (const TPush& row : location.Rows) anyReading = anyReading || !row.Skip;
    if (!anyReading) continue;
    TCptSounding s;
    s.Location = location.Id;
    s.Name = location.Id;
    // A suffix is added unless the only test number is empty. For BH1 with tests 1 and 2 the name
    // becomes "BH1 (tests 1, 2)"; with test 1 alone, "BH1 (test 1)".
    if (!location.Tests.empty() &&
        !(location.Tests.size() == 1 && location.Tests.front().empty())) {
      s.Name += location.Tests.size() == 1 ? " (test " : " (tests ";
      for (std::size_t k = 0; k < location.Tests.size(); ++k)
        s.Name += (k ? ", " : "") + location.Tests[k];
      s.Name += ")";
    }
    s.DepthUnit = depthUnit;
    s.QcUnit = qcUnit;
    TCptPointCollector collector;
    // Starting from the first row's test keeps the collector from opening a push before any row is
    // added.
    std::string test = location.Rows.empty() ? std::string() : location.Rows.front().Test;
    for (const TPush& row : location.Rows) {
      // Rows that return to an earlier test after another one start a further push instead of
      // joining the first.
      if (row.Test != test) {
        collector.StartPush();
        test = row.Test;
      }
      if (row.Skip)
        collector.Skip(row.Line, row.Reason);
      else
        collector.Add(row.Line, row.Depth, row.Qc);
    }
    try {
      collector.FinishInto(s);
    } catch (const ECptFileError& error) {
      // The collector's error keeps its line and gains the location id.
      throw ECptFileError(error.Line(), "location " + location.Id + ": " + error.Reason());
    }
    if (location.Tests.size() > 1)
      s.Notes.push_back(std::to_string(location.Tests.size()) + " pushes joined in file order");
    soundings.push_back(std::move(s));
  }
  // Reached when every location held only rows with a blank depth or resistance.
  if (soundings.empty())
    throw ECptFileError(0, "the SCPT group holds no readings of depth and cone resistance");
  return soundings;
}

}  // namespace corvex
