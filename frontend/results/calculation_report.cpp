#include "results/calculation_report.h"

#include <algorithm>
#include <cmath>

#include "project/domain_codes.h"
#include "project/grid_column_kinds.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/units.h"
#include "results/report_outline.h"
#include "results/result_graphs.h"

namespace corvex {

namespace {

std::string Fixed(double value, int decimals) { return FormatFixed(value, decimals); }

std::string PileTypeName(int code) {
  switch (code) {
    case 1:
      return "Steel pipe pile";
    case 2:
      return "Timber pile";
    case 3:
      return "Precast concrete pile";
    case 4:
      return "Step-taper pile";
    case 5:
      return "Uniform-taper pile";
    case 6:
      return "H-pile";
    case 7:
      return "Tapered monotube pile";
    default:
      return "Pile type " + std::to_string(code);
  }
}

std::string MethodName(int code) {
  const char* name = DesignMethodName(static_cast<TDesignMethod>(code));
  return name ? name : "Method " + std::to_string(code);
}

std::string SoilTypeName(int code) {
  switch (code) {
    case 1:
      return "Sand";
    case 2:
      return "Clay";
    case 3:
      return "Silt";
    default:
      return "Soil type " + std::to_string(code);
  }
}

std::string StatusText(int status) {
  switch (status) {
    case 0:
      return "completed";
    case 1:
      return "stopped at the input checks";
    default:
      return "failed";
  }
}

TReportBlock Heading(std::string text) {
  TReportBlock b;
  b.Kind = TReportBlockKind::Heading;
  b.Text = std::move(text);
  return b;
}

TReportBlock Paragraph(std::string text) {
  TReportBlock b;
  b.Kind = TReportBlockKind::Text;
  b.Text = std::move(text);
  return b;
}

TReportBlock TableBlock(TReportTable table) {
  TReportBlock b;
  b.Kind = TReportBlockKind::Table;
  b.Table = std::move(table);
  return b;
}

TReportBlock GraphBlock(const TGraphPlot& graph, std::string caption, bool small = false) {
  TReportBlock b;
  b.Kind = TReportBlockKind::Graph;
  b.Graph = &graph;
  b.Text = std::move(caption);
  b.Small = small;
  return b;
}

// A graph with at least one curve of two or more points.
bool HasCurves(const TGraphPlot& graph) {
  for (int i = 0; i < graph.LineCount(); ++i)
    if (graph.Lines(i).Points.size() > 1) return true;
  return false;
}

// "Name (unit)" for a value of the given unit code in the project's system.
std::string Labelled(const std::string& name, const std::string& code, int units) {
  return code.empty() ? name : name + " (" + units::FieldName(code, units) + ")";
}

// The last point of curve i, when there is one.
const TFloatPoint* TipPoint(const TGraphPlot& graph, int i) {
  if (i >= graph.LineCount() || graph.Lines(i).Points.empty()) return nullptr;
  return &graph.Lines(i).Points.back();
}

TReportChapter SummaryChapter(const TReportSources& s) {
  TReportChapter chapter{"Summary", {}};
  const TResultGraphs& g = *s.Graphs;
  const int units = s.Project->Units;
  const std::string force = units::FieldName("F1", units);
  const std::string length = units::FieldName("L2", units);
  chapter.Blocks.push_back(Paragraph("Run status: " + std::to_string(s.RunStatus) + " (" +
                                     StatusText(s.RunStatus) + ")."));
  TReportTable table;
  table.Columns = {"Method", "Penetration (" + length + ")", "Skin friction (" + force + ")",
                   g.Tension ? "Self weight (" + force + ")" : "End bearing (" + force + ")",
                   "Ultimate capacity (" + force + ")"};
  for (int i = 0; i < g.pltTotal.LineCount(); ++i) {
    const TFloatPoint* total = TipPoint(g.pltTotal, i);
    if (total == nullptr) continue;
    const TFloatPoint* skin = TipPoint(g.pltSkin, i);
    const TFloatPoint* tip = TipPoint(g.pltTip, i);
    // The full method name, as the inputs and the command-line summary give it.
    const std::string name = static_cast<std::size_t>(i) < g.MethodCodes.size()
                                 ? MethodName(Code(g.MethodCodes[static_cast<std::size_t>(i)]))
                                 : g.pltTotal.DisplayName(g.pltTotal.Lines(i));
    table.Rows.push_back({name, Fixed(total->Y, 2), skin ? Fixed(skin->X, 1) : "-",
                          tip ? Fixed(tip->X, 1) : "-", Fixed(total->X, 1)});
  }
  if (table.Rows.empty())
    chapter.Blocks.push_back(Paragraph("The run gave no capacities."));
  else {
    chapter.Blocks.push_back(Heading("Capacity at the pile tip"));
    chapter.Blocks.push_back(TableBlock(std::move(table)));
  }
  if (s.DesignLoad && g.pltAxial.LineCount() > 0) {
    const std::optional<double> settlement = SettlementAtLoad(g.pltAxial.Lines(0), *s.DesignLoad);
    const std::string at = "Settlement at the design load of " + Fixed(*s.DesignLoad, 1) + " " +
                           force + " (" + g.pltAxial.DisplayName(g.pltAxial.Lines(0)) + "): ";
    const std::string settlementUnit = IsEnglish(units) ? "in" : "m";
    chapter.Blocks.push_back(Paragraph(
        settlement ? at + Fixed(*settlement, IsEnglish(units) ? 3 : 4) + " " + settlementUnit + "."
                   : at + "beyond the load-settlement curve."));
  }
  return chapter;
}

TReportTable PileTable(const TProgramData& p) {
  const int u = p.Units;
  TReportTable t;
  t.Columns = {"Quantity", "Value"};
  auto row = [&](const std::string& name, const std::string& code, double value, int decimals) {
    t.Rows.push_back({Labelled(name, code, u), Fixed(value, decimals)});
  };
  t.Rows.push_back({"Pile type", PileTypeName(p.PileType)});
  t.Rows.push_back({"Unit system", IsEnglish(u) ? "English" : "SI"});
  if (p.Circular) {
    row("Outside diameter", "L1", p.OuterDiameter, 2);
    row("Inside diameter", "L1", p.InnerDiameter, 2);
  } else {
    row("Perimeter", "L1", p.Perimeter, 2);
    row("Tip area", "L^2", p.TipArea, 2);
  }
  row("Modulus of elasticity", "F/L^2", p.Modulus, 0);
  row("Total length", "L2", p.TotalLength, 2);
  row("Stickup length", "L2", p.StickupLength, 2);
  row("Zero-friction length from the ground", "L2", p.ZeroFrictionLength, 2);
  if (p.EndSectionLength != 0) {
    row("Lower end section length", "L2", p.EndSectionLength, 2);
    row("Inner diameter of the lower end section", "L1", p.EndSectionDiameter, 2);
  }
  if (p.TaperAngle != 0) t.Rows.push_back({"Taper angle (degrees)", Fixed(p.TaperAngle, 3)});
  row("Depth increment", "L2", p.Increment, 2);
  return t;
}

// A cell of a layer's data table as the grid shows it, or "-" when there is none.
std::string LayerCell(TGridTable& data, int column, int row) {
  if (column >= data.ColumnCount() || row >= data.RowCount()) return "-";
  return data.Cell(column, row).AsString();
}

TReportTable SoilTable(const TProgramData& p, TProjectTables& tables) {
  const int u = p.Units;
  TReportTable t;
  t.Columns = {"Layer", "Soil type", Labelled("Bottom depth", "L2", u),
               Labelled("Unit weight, top / bottom", "F/L2^3", u),
               "Friction angle (deg.) or " + Labelled("undrained shear strength", "F/L2^2", u) +
                   ", top / bottom"};
  TGridTable& d = tables.D;
  for (int layer = 0; layer < d.RowCount(); ++layer) {
    const int type = d.Cell(soil_column::kSoilType, layer).AsInteger();
    const double bottom = d.Cell(soil_column::kBottomDepth, layer).AsFloat();
    TGridTable& data = tables.LayerData(layer);
    const int strength = type == kClay ? clay_column::kUndrainedShear : sand_column::kFrictionAngle;
    const std::string strengthText = (type == kClay ? "Su " : "phi ") +
                                     LayerCell(data, strength, 0) + " / " +
                                     LayerCell(data, strength, 1);
    t.Rows.push_back({std::to_string(layer + 1), SoilTypeName(type), Fixed(bottom, 2),
                      LayerCell(data, sand_column::kUnitWeight, 0) + " / " +
                          LayerCell(data, sand_column::kUnitWeight, 1),
                      strengthText});
  }
  return t;
}

TReportTable MethodTable(const TProgramData& p) {
  TReportTable t;
  t.Columns = {"Setting", "Choice"};
  std::string methods;
  for (int code = 1; code <= TProgramData::kMethodCount; ++code)
    if (p.Method(code) != 0) methods += (methods.empty() ? "" : ", ") + MethodName(code);
  t.Rows.push_back({"Capacity methods", methods.empty() ? "none" : methods});
  t.Rows.push_back({"Load-transfer (settlement) method", MethodName(p.TransferMethod)});
  t.Rows.push_back(
      {"Loading", p.LoadingType == Code(TLoading::Tension) ? "Tension" : "Compression"});
  t.Rows.push_back(
      {"Clay condition", p.DrainedClay == Code(TClayCondition::Drained) ? "Drained" : "Undrained"});
  t.Rows.push_back({"Offshore methods", p.OffshoreEdition != 0 ? "on" : "off"});
  t.Rows.push_back(
      {"t-z and q-w curves", p.ReducedCurves != 0 ? "reduced (factored)" : "unfactored"});
  t.Rows.push_back({"Extra t-z curves at given depths", p.ExtraTZ != 0 ? "yes" : "no"});
  if (p.LoadingType == Code(TLoading::Tension))
    t.Rows.push_back({"Tension factor", Fixed(p.TensionFactor, 2)});
  return t;
}

void AddCpt(const TProgramData& p, TCalculationReport& report, TReportChapter& chapter) {
  if (p.CptPoints.empty()) return;
  const bool english = IsEnglish(p.Units);
  double deepest = p.CptPoints.front().Y, largest = p.CptPoints.front().X;
  for (const TCptPoint& point : p.CptPoints) {
    deepest = std::max(deepest, point.Y);
    largest = std::max(largest, point.X);
  }
  chapter.Blocks.push_back(Heading("CPT data"));
  chapter.Blocks.push_back(Paragraph(std::to_string(p.CptPoints.size()) + " readings from " +
                                     Fixed(p.CptPoints.front().Y, 2) + " to " + Fixed(deepest, 2) +
                                     (english ? " ft" : " m") + "; the largest cone resistance " +
                                     Fixed(largest, 1) + (english ? " ksf." : " kPa.")));
  auto graph = std::make_unique<TGraphPlot>();
  graph->Caption = "CPT data";
  graph->XCaption = "Cone resistance, qc";
  graph->XUnits = english ? "ksf" : "kPa";
  graph->YCaption = "Depth";
  graph->YUnits = "L2";
  graph->XOnTop = true;
  graph->Markers = 0;
  graph->SetUnits(p.Units);
  graph->SetLineCount(1);
  graph->SetPointCount(static_cast<int>(p.CptPoints.size()));
  graph->Lines(0).Name = "qc";
  for (std::size_t k = 0; k < p.CptPoints.size(); ++k)
    graph->Lines(0).Points[k] = {p.CptPoints[k].X, p.CptPoints[k].Y};
  chapter.Blocks.push_back(GraphBlock(*graph, "CPT data", /*small=*/true));
  report.OwnGraphs.push_back(std::move(graph));
}

TReportChapter InputChapter(const TReportSources& s, TCalculationReport& report) {
  const TProgramData& p = *s.Project;
  TReportChapter chapter{"Inputs", {}};
  chapter.Blocks.push_back(Heading("Pile section, material and lengths"));
  chapter.Blocks.push_back(TableBlock(PileTable(p)));
  chapter.Blocks.push_back(Heading("Soil layers"));
  chapter.Blocks.push_back(TableBlock(SoilTable(p, *s.Tables)));
  chapter.Blocks.push_back(Heading("Methods and options"));
  chapter.Blocks.push_back(TableBlock(MethodTable(p)));
  AddCpt(p, report, chapter);
  chapter.Blocks.push_back(Heading("Project check"));
  if (s.Findings.empty())
    chapter.Blocks.push_back(Paragraph("The project check found nothing to report."));
  for (const TCheckFinding& finding : s.Findings) {
    TReportBlock b;
    b.Kind = TReportBlockKind::Warning;
    b.Text = FindingLine(finding);
    chapter.Blocks.push_back(std::move(b));
  }
  return chapter;
}

TReportChapter GraphChapter(const TResultGraphs& g) {
  TReportChapter chapter{"Graphs", {}};
  const std::pair<const TGraphPlot*, const char*> graphs[] = {
      {&g.pltTotal, "Total capacity against depth"},
      {&g.pltSkin, "Skin friction against depth"},
      {&g.pltTip, g.Tension ? "Self weight against depth" : "End bearing against depth"},
      {&g.pltAxial, "Load-settlement curve"},
      {&g.pltLoad, "Load distribution along the pile"},
  };
  for (const auto& [graph, caption] : graphs)
    if (HasCurves(*graph)) chapter.Blocks.push_back(GraphBlock(*graph, caption));
  if (chapter.Blocks.empty()) chapter.Blocks.push_back(Paragraph("The run drew no graphs."));
  return chapter;
}

// Each method's capacity table, as the report file prints it.
TReportChapter AppendixChapter(const std::string& reportText) {
  TReportChapter chapter{"Appendix: capacity tables of the methods", {}};
  const std::vector<std::string> lines = ReportLines(reportText);
  const std::vector<TReportSection> sections = ReportSections(lines);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const std::string& name = sections[k].Name;
    if (!name.ends_with(" method")) continue;
    const int end = k + 1 < sections.size() ? sections[k + 1].Line : static_cast<int>(lines.size());
    TReportBlock b;
    b.Kind = TReportBlockKind::Preformatted;
    b.Text = name;
    for (int line = sections[k].Line; line < end; ++line)
      if (!IsPageBreak(lines[static_cast<std::size_t>(line)]))
        b.Lines.push_back(lines[static_cast<std::size_t>(line)]);
    while (!b.Lines.empty() && b.Lines.back().find_first_not_of(" \t") == std::string::npos)
      b.Lines.pop_back();
    chapter.Blocks.push_back(Heading(name));
    chapter.Blocks.push_back(std::move(b));
  }
  if (chapter.Blocks.empty())
    chapter.Blocks.push_back(Paragraph("The report file holds no capacity tables."));
  return chapter;
}

}  // namespace

std::string TCalculationReport::PageHeader() const {
  return JobNumber.empty() ? Title : Title + "  -  Job " + JobNumber;
}

std::string TCalculationReport::PageText(int page, int pageCount) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

std::optional<double> SettlementAtLoad(const TLine& curve, double load) {
  const std::vector<TFloatPoint>& pts = curve.Points;
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const TFloatPoint& a = pts[k - 1];
    const TFloatPoint& b = pts[k];
    if ((load - a.X) * (load - b.X) > 0) continue;
    if (b.X == a.X) return a.Y;
    return a.Y + (b.Y - a.Y) * (load - a.X) / (b.X - a.X);
  }
  return std::nullopt;
}

TCalculationReport BuildCalculationReport(const TReportSources& s) {
  TCalculationReport report;
  const TProgramData& p = *s.Project;
  report.Title = p.Title;
  report.Subtitle = p.Designer;
  report.JobNumber = p.JobNumber;
  report.TitleBlock = s.TitleBlock;
  report.Program = s.Program;
  report.Date = s.Date;
  report.Elevation = SideViewInputOf(p, s.Tables->D);

  report.Chapters.push_back(SummaryChapter(s));
  report.Chapters.push_back(InputChapter(s, report));
  TReportChapter elevation{"Elevation of the pile in the soil layers", {}};
  TReportBlock view;
  view.Kind = TReportBlockKind::Elevation;
  elevation.Blocks.push_back(view);
  report.Chapters.push_back(std::move(elevation));
  report.Chapters.push_back(GraphChapter(*s.Graphs));
  for (const TReportExtraSection& extra : s.Extra) {
    TReportChapter chapter{extra.Title, {}};
    for (const std::string& note : extra.Notes) chapter.Blocks.push_back(Paragraph(note));
    if (extra.Graph != nullptr) chapter.Blocks.push_back(GraphBlock(*extra.Graph, extra.Title));
    if (extra.Table) chapter.Blocks.push_back(TableBlock(*extra.Table));
    report.Chapters.push_back(std::move(chapter));
  }
  report.Chapters.push_back(AppendixChapter(s.ReportText));
  return report;
}

}  // namespace corvex
