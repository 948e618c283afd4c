#include "results/result_csv.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "project/atomic_file.h"
#include "project/domain_codes.h"
#include "project/in_out_error.h"

namespace corvex {

namespace {

constexpr int kLoadLevels = 9;

// Unit labels of the plot-data file's quantities in the run's unit system.
struct TUnitLabels {
  std::string Length, Force, UnitFriction, Movement, Transfer;
};

TUnitLabels LabelsFor(int units) {
  if (IsEnglish(units)) return {"ft", "kip", "ksf", "in", "psi"};
  return {"m", "kN", "kPa", "m", "kPa"};
}

std::string With(const std::string& quantity, const std::string& unit) {
  return quantity + " (" + unit + ")";
}

TResultTable CapacityTable(const TResultGraphs& g, const TUnitLabels& u) {
  TResultTable t{"capacity",
                 {"Method", With("Penetration", u.Length), With("Total skin friction", u.Force),
                  With(g.Tension ? "Self weight" : "End bearing", u.Force),
                  With("Ultimate capacity", u.Force), With("Unit side friction", u.UnitFriction)},
                 {}};
  for (int m = 0; m < g.pltSkin.LineCount(); ++m) {
    const std::string name = m < static_cast<int>(g.MethodNames.size())
                                 ? g.MethodNames[static_cast<std::size_t>(m)]
                                 : g.pltSkin.DisplayName(g.pltSkin.Lines(m));
    for (int p = 0; p < static_cast<int>(g.pltSkin.Lines(m).Points.size()); ++p) {
      const TFloatPoint& skin = g.pltSkin.Points(m, p);
      t.Rows.push_back({name, CsvNumber(skin.Y), CsvNumber(skin.X),
                        CsvNumber(g.pltTip.Points(m, p).X), CsvNumber(g.pltTotal.Points(m, p).X),
                        CsvNumber(g.pltUSkin.Points(m, p).X)});
    }
  }
  return t;
}

// The nine assumed tip movements are those of the load-settlement points (after the origin).
double TipMovement(const TResultGraphs& g, int level) {
  const int k = level + 1;
  if (g.PltQw.LineCount() < 1 || k >= static_cast<int>(g.PltQw.Lines(0).Points.size())) return 0;
  return g.PltQw.Points(0, k).Y;
}

TResultTable LoadDistributionTable(const TResultGraphs& g, const TUnitLabels& u) {
  TResultTable t{"load-distribution",
                 {With("Tip movement", u.Movement), With("Depth", u.Length),
                  With("Axial load", u.Force), With("Pile movement", u.Movement)},
                 {}};
  for (int c = 0; c < g.pltLoad.LineCount() && c < kLoadLevels; ++c) {
    const std::string tip = CsvNumber(TipMovement(g, c));
    const auto& movements = c < static_cast<int>(g.LoadMovements.size())
                                ? g.LoadMovements[static_cast<std::size_t>(c)]
                                : std::vector<double>{};
    const auto& points = g.pltLoad.Lines(c).Points;
    for (std::size_t p = 0; p < points.size(); ++p)
      t.Rows.push_back({tip, CsvNumber(points[p].Y), CsvNumber(points[p].X),
                        p < movements.size() ? CsvNumber(movements[p]) : std::string()});
  }
  return t;
}

TResultTable LoadSettlementTable(const TResultGraphs& g, const TUnitLabels& u) {
  TResultTable t{"load-settlement",
                 {With("Top load", u.Force), With("Top movement", u.Movement),
                  With("Tip load", u.Force), With("Tip movement", u.Movement)},
                 {}};
  if (g.pltAxial.LineCount() < 1 || g.PltQw.LineCount() < 1) return t;
  const auto& top = g.pltAxial.Lines(0).Points;
  const auto& tip = g.PltQw.Lines(0).Points;
  // Point 0 of both curves is the origin that the reader adds; the file's nine rows follow.
  for (std::size_t k = 1; k < top.size() && k < tip.size(); ++k)
    t.Rows.push_back(
        {CsvNumber(top[k].X), CsvNumber(top[k].Y), CsvNumber(tip[k].X), CsvNumber(tip[k].Y)});
  return t;
}

TResultTable QwTable(const TResultGraphs& g, const TUnitLabels& u) {
  TResultTable t{"qw-curve", {With("Tip load", u.Force), With("Tip movement", u.Movement)}, {}};
  if (g.PltQw.LineCount() < 1) return t;
  const auto& tip = g.PltQw.Lines(0).Points;
  for (std::size_t k = 1; k < tip.size(); ++k)
    t.Rows.push_back({CsvNumber(tip[k].X), CsvNumber(tip[k].Y)});
  return t;
}

TResultTable TzTable(const std::string& name, const TGraphPlot& graph,
                     const std::vector<double>& depths, const TUnitLabels& u) {
  TResultTable t{name,
                 {"Curve", With("Depth", u.Length), With("Load transfer t", u.Transfer),
                  With("Pile movement z", u.Movement)},
                 {}};
  for (int c = 0; c < graph.LineCount() && c < static_cast<int>(depths.size()); ++c) {
    const std::string number = std::to_string(c + 1);
    const std::string depth = CsvNumber(depths[static_cast<std::size_t>(c)]);
    for (const TFloatPoint& p : graph.Lines(c).Points)
      t.Rows.push_back({number, depth, CsvNumber(p.Y), CsvNumber(p.X)});
  }
  return t;
}

}  // namespace

std::string CsvNumber(double value) {
  if (!std::isfinite(value)) return std::string();
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvText(const TResultTable& table) {
  std::string text;
  auto line = [&text](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text += ',';
      text += CsvField(fields[i]);
    }
    text += "\r\n";
  };
  line(table.Header);
  for (const auto& row : table.Rows) line(row);
  return text;
}

std::vector<TResultTable> ResultTables(const TResultGraphs& g) {
  const TUnitLabels u = LabelsFor(g.pltSkin.Units());
  std::vector<TResultTable> tables{
      CapacityTable(g, u), LoadDistributionTable(g, u), LoadSettlementTable(g, u),
      TzTable("tz-curves", g.pltTZcurves, g.TzDepths, u), QwTable(g, u)};
  if (!g.ExtraTzDepths.empty())
    tables.push_back(TzTable("extra-tz-curves", g.PltExtraTZ, g.ExtraTzDepths, u));
  return tables;
}

std::string ResultCsvPath(const std::string& folder, const std::string& base,
                          const std::string& table) {
  return (std::filesystem::path(folder) / (base + "-" + table + ".csv")).string();
}

std::vector<std::string> WriteResultCsvFiles(const std::string& folder, const std::string& base,
                                             const TResultGraphs& graphs, std::string* tidyUp) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw EInOutError("The folder " + folder + " does not exist.");
  // The tables are one set: all of them reach their names together, or none does.
  std::vector<std::string> written;
  std::vector<TFileContent> files;
  for (const TResultTable& table : ResultTables(graphs)) {
    const std::string path = ResultCsvPath(folder, base, table.Name);
    files.push_back({path, CsvText(table)});
    written.push_back(path);
  }
  const std::string leftover = WriteFilesReplacing(files);
  if (tidyUp) *tidyUp = leftover;
  return written;
}

}  // namespace corvex
