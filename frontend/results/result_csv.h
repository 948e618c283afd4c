#pragma once
// The result tables of the last run as comma-separated text for spreadsheets: one table per
// kind of result, each with a header row that names the quantity and its unit. Numbers keep
// the full precision of the plot-data file and use "." as the decimal separator whatever the
// locale; fields are quoted as RFC 4180 asks.

#include <string>
#include <vector>

#include "results/result_graphs.h"

namespace corvex {

struct TResultTable {
  std::string Name;  // the file-name part: "capacity", "load-distribution", ...
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
};

// One number in its shortest form that reads back to the same value ("." separator).
std::string CsvNumber(double value);
// One field, quoted when it holds a comma, a double quote or a line break.
std::string CsvField(const std::string& text);
// The table as CSV text: CRLF line ends, the header first.
std::string CsvText(const TResultTable& table);

// The tables of the results held by the graphs (after a complete read of the plot-data file):
// capacity (one row per method and printed depth, the method's name first), load distribution
// (one row per tip movement and depth), load versus settlement, t-z curves, q-w curve and, when
// the run had extra depths, the extra-depth t-z curves.
std::vector<TResultTable> ResultTables(const TResultGraphs& graphs);

// The path of one table's file: "<folder>/<base>-<table>.csv".
std::string ResultCsvPath(const std::string& folder, const std::string& base,
                          const std::string& table);

// Writes each table as "<base>-<name>.csv" into `folder` (which must exist) as one set: every
// file is written beside its target first and the set renamed into place last, so that the
// folder holds the old set or the new one (an export cut short by a kill is completed by the
// next export into the folder). Returns the paths written. Failures raise EInOutError and
// leave the old set; a failure to tidy up after the set was written goes to `tidyUp`.
std::vector<std::string> WriteResultCsvFiles(const std::string& folder, const std::string& base,
                                             const TResultGraphs& graphs,
                                             std::string* tidyUp = nullptr);

}  // namespace corvex
