#pragma once
// The calculation report: what goes on which page of the PDF an engineer hands to a checker
// or a client, drawn from the project, the results of its run and, when the caller has them,
// further sections (a design study). It holds text, tables and graphs only; the page layout
// that sets them on paper lives with the windows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/project_check.h"
#include "project/title_block.h"
#include "results/graph_plot.h"
#include "results/side_view_input.h"

namespace corvex {

class TProgramData;
class TProjectTables;
struct TResultGraphs;

struct TReportTable {
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;  // each as many cells as Columns
};

enum class TReportBlockKind {
  Heading,       // a heading inside a chapter
  Text,          // a paragraph
  Warning,       // a finding of the project check, printed as such
  Table,         // a ruled table, split across pages between rows
  Graph,         // a result graph, drawn as vector graphics
  Elevation,     // the pile in its soil layers
  Preformatted,  // fixed-width lines, as the report file prints them
};

struct TReportBlock {
  TReportBlockKind Kind = TReportBlockKind::Text;
  std::string Text;                   // Heading, Text, Warning; the caption of a Graph
  TReportTable Table;                 // Table
  const TGraphPlot* Graph = nullptr;  // Graph: drawn with its automatic range
  bool Small = false;                 // Graph: a third of a page instead of a whole one
  std::vector<std::string> Lines;     // Preformatted
};

// A chapter starts on a new page.
struct TReportChapter {
  std::string Title;
  std::vector<TReportBlock> Blocks;
};

struct TCalculationReport {
  // The project's first three records.
  std::string Title;
  std::string Subtitle;
  std::string JobNumber;
  TTitleBlock TitleBlock;
  std::string Program;  // name and version, in every page footer
  std::string Date;     // the date printed in every page footer
  TSideViewInput Elevation;
  std::vector<TReportChapter> Chapters;
  // Graphs made for the report alone (the CPT data), which blocks point into.
  std::vector<std::unique_ptr<TGraphPlot>> OwnGraphs;

  // The header of every page: the title and the job number.
  std::string PageHeader() const;
  // The footer's page text: "Page i of N".
  static std::string PageText(int page, int pageCount);
};

// A section the caller adds after the graphs: a design study's chart and table, for example.
struct TReportExtraSection {
  std::string Title;
  std::vector<std::string> Notes;
  std::optional<TReportTable> Table;
  const TGraphPlot* Graph = nullptr;  // outlives the report
};

struct TReportSources {
  const TProgramData* Project = nullptr;
  TProjectTables* Tables = nullptr;
  const TResultGraphs* Graphs = nullptr;  // the results read from the run's plot-data file
  std::string ReportText;                 // the run's report file
  int RunStatus = 0;
  std::vector<TCheckFinding> Findings;
  TTitleBlock TitleBlock;
  std::string Program;  // "Corvex 2014.6.7"
  std::string Date;
  // The design load, when one is given: the summary then reads the settlement at it off the
  // load-settlement curve.
  std::optional<double> DesignLoad;
  std::vector<TReportExtraSection> Extra;
};

TCalculationReport BuildCalculationReport(const TReportSources& sources);

// Settlement at `load` on a load-settlement curve (X load, Y settlement), by straight lines
// between its points; nothing when the load lies beyond the curve.
std::optional<double> SettlementAtLoad(const TLine& curve, double load);

}  // namespace corvex
