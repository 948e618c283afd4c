#include "results/report_outline.h"

#include <algorithm>

namespace corvex {

namespace {

struct TSectionMark {
  const char* Text;  // what the heading line contains
  const char* Name;
};

// Headings of the report in the words the engine writes them.
constexpr TSectionMark kMarks[] = {
    {"* INPUT INFORMATION *", "Input information"},
    {"SOIL INFORMATIONS :", "Soil information"},
    {"* COMPUTATION RESULT *", "Computation result"},
    {"* GENERAL METHOD *", "User-specified method"},
    {"*  FED. HWY. METHOD  *", "FHWA method"},
    {"* ARMY CORPS METHOD  *", "USACE method"},
    {"*  LAMBDA 2 METHOD   *", "Revised Lambda method"},
    {"*  API RP-2A (1994)  *", "API RP 2A method"},
    {"(NGI) METHOD  *", "NGI method"},
    {"*  IMPERIAL COLLEGE (MTD) METHOD  *", "ICP/MTD method"},
    {"*    FUGRO 2004 (FUGRO) METHOD    *", "Fugro method"},
    {"(UWA) METHOD  *", "UWA method"},
    {"* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *", "Load transfer and t-z curves"},
    {"ASSUMED TIP MOVEMENT", "Load distribution"},
    {"LOAD VERSUS SETTLEMENT CURVE", "Load versus settlement"},
    {"* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER", "Extra-depth t-z curves"},
};

bool IsRule(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first != std::string::npos &&
         std::all_of(line.begin() + static_cast<std::ptrdiff_t>(first), line.end(),
                     [](char c) { return c == '*' || c == ' '; });
}

}  // namespace

std::vector<TReportSection> ReportSections(const std::vector<std::string>& lines) {
  std::vector<TReportSection> sections;
  bool loadDistributionListed = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    for (const TSectionMark& mark : kMarks) {
      if (line.find(mark.Text) == std::string::npos) continue;
      const std::string name = mark.Name;
      // Nine load levels each head a table: the jump list goes to the first.
      if (name == "Load distribution") {
        if (loadDistributionListed) break;
        loadDistributionListed = true;
      }
      const int start = i > 0 && IsRule(lines[static_cast<std::size_t>(i - 1)]) ? i - 1 : i;
      sections.push_back({name, start});
      break;
    }
  }
  return sections;
}

bool IsPageBreak(const std::string& line) { return line == "1"; }

std::vector<TReportPage> ReportPages(const std::vector<std::string>& lines, int linesPerPage) {
  linesPerPage = std::max(1, linesPerPage);
  std::vector<TReportPage> pages;
  TReportPage page{0, 0};
  auto close = [&](int end) {
    page.Last = end;
    if (page.Last > page.First) pages.push_back(page);
  };
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (IsPageBreak(lines[static_cast<std::size_t>(i)])) {
      close(i);
      page.First = i + 1;
    } else if (i - page.First >= linesPerPage) {
      close(i);
      page.First = i;
    }
  }
  close(static_cast<int>(lines.size()));
  return pages;
}

std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace corvex
