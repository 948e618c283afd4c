// The CSV tables of every example equal the numbers of the engine's plot-data file. The file
// is taken apart here word by word along its block layout, independently of the plot reader.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine_run.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/plot_reader.h"
#include "results/result_csv.h"

namespace corvex {
namespace {

using testing_support::EngineRun;

double Parse(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
  return value;
}

// The plot-data file's words with a cursor.
struct TWords {
  explicit TWords(const std::string& path) {
    std::ifstream in(path);
    for (std::string w; in >> w;) words.push_back(w);
  }
  const std::string& Next() { return words.at(at++); }
  int Int() { return std::stoi(Next()); }
  double Num() { return Parse(Next()); }
  std::vector<std::string> words;
  std::size_t at = 0;
};

const TResultTable& Table(const std::vector<TResultTable>& tables, const std::string& name) {
  for (const TResultTable& t : tables)
    if (t.Name == name) return t;
  throw std::runtime_error("no table " + name);
}

// The t-z block: count, then per curve number, 10, depth and ten (t, z) pairs.
void ExpectTzTable(TWords& file, const TResultTable& table) {
  const int curves = file.Int();
  ASSERT_EQ(table.Rows.size(), static_cast<std::size_t>(curves) * 10);
  for (int c = 0; c < curves; ++c) {
    file.Int();
    EXPECT_EQ(file.Int(), 10);
    const double depth = file.Num();
    for (int k = 0; k < 10; ++k) {
      const auto& row = table.Rows[static_cast<std::size_t>(c * 10 + k)];
      EXPECT_EQ(row[0], std::to_string(c + 1));
      EXPECT_EQ(Parse(row[1]), depth);
      EXPECT_EQ(Parse(row[2]), file.Num());
      EXPECT_EQ(Parse(row[3]), file.Num());
    }
  }
}

class CsvOfExamples : public testing::TestWithParam<const char*> {};

TEST_P(CsvOfExamples, EveryNumberEqualsThePlotDataFile) {
  EngineRun run(GetParam());
  if (!run.Ran()) GTEST_SKIP() << "engine library not built";
  ASSERT_EQ(run.Status(), 0);
  TProjectTables tables;
  TMessageRecorder messages;
  TProgramData project = TProgramData::CreateFromFile(run.Project(), false, tables, messages);
  TResultGraphs graphs;
  ASSERT_TRUE(ReadPlotFile(run.Plot(), true, graphs, project, tables, messages));
  // Through the text and back, as a spreadsheet reads it.
  std::vector<TResultTable> csv = ResultTables(graphs);
  for (TResultTable& t : csv) {
    const std::string text = CsvText(t);
    ASSERT_EQ(text.find(';'), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    t.Rows.clear();
    while (std::getline(lines, line)) {
      ASSERT_EQ(line.back(), '\r');
      line.pop_back();
      std::vector<std::string> fields;
      std::istringstream cells(line);
      for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
      ASSERT_EQ(fields.size(), t.Header.size()) << line;
      t.Rows.push_back(fields);
    }
  }

  TWords file(run.Plot());
  const int nm = file.Int();
  const int np = file.Int();
  const int units = file.Int();
  file.Int();
  const TResultTable& capacity = Table(csv, "capacity");
  EXPECT_EQ(capacity.Header[1], units == 1 ? "Penetration (ft)" : "Penetration (m)");
  ASSERT_EQ(capacity.Rows.size(), static_cast<std::size_t>(nm * np));
  for (int r = 0; r < nm * np; ++r) {
    const auto& row = capacity.Rows[static_cast<std::size_t>(r)];
    EXPECT_EQ(row[0], graphs.MethodNames[static_cast<std::size_t>(r / np)]);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Parse(row[static_cast<std::size_t>(k)]), file.Num());
  }
  ExpectTzTable(file, Table(csv, "tz-curves"));

  // Load distribution, nine levels of NP rows (depth, load, movement); the level's tip
  // movement comes from the load-settlement block that follows.
  const TResultTable& load = Table(csv, "load-distribution");
  ASSERT_EQ(load.Rows.size(), static_cast<std::size_t>(9 * np));
  for (int r = 0; r < 9 * np; ++r) {
    const auto& row = load.Rows[static_cast<std::size_t>(r)];
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Parse(row[static_cast<std::size_t>(k)]), file.Num());
  }
  const TResultTable& settlement = Table(csv, "load-settlement");
  const TResultTable& qw = Table(csv, "qw-curve");
  ASSERT_EQ(settlement.Rows.size(), 9u);
  ASSERT_EQ(qw.Rows.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    const auto& row = settlement.Rows[k];
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(Parse(row[c]), file.Num());
    EXPECT_EQ(qw.Rows[k][0], row[2]);
    EXPECT_EQ(qw.Rows[k][1], row[3]);
    for (int p = 0; p < np; ++p)
      EXPECT_EQ(load.Rows[k * static_cast<std::size_t>(np) + static_cast<std::size_t>(p)][0],
                row[3]);
  }

  const bool extra =
      project.ExtraTZ == 1 && file.at < file.words.size() && file.words[file.at] != "0";
  bool extraListed = false;
  for (const TResultTable& t : csv) extraListed = extraListed || t.Name == "extra-tz-curves";
  EXPECT_EQ(extraListed, extra);
  if (extra) ExpectTzTable(file, Table(csv, "extra-tz-curves"));
}

// The too-shallow example stops at the input checks: it has no result tables.
INSTANTIATE_TEST_SUITE_P(Examples, CsvOfExamples,
                         testing::Values("steel_pipe_layered", "precast_concrete_si",
                                         "tension_pipe_pile", "offshore_cpt"));

}  // namespace
}  // namespace corvex
