#pragma once
// The layout of the report file as the report window uses it: the sections a reader jumps to
// (input echo, each method's table, load transfer and settlement, extra-depth t-z curves) and
// the division of the report into printed pages. A line holding only "1" is the report's page
// break; it starts a new page and is not printed.

#include <string>
#include <vector>

namespace corvex {

struct TReportSection {
  std::string Name;
  int Line = 0;  // 0-based line of the section's first line (its asterisk rule when it has one)
};

// The report's sections in the order they appear.
std::vector<TReportSection> ReportSections(const std::vector<std::string>& lines);

struct TReportPage {
  int First = 0;  // 0-based, inclusive
  int Last = 0;   // exclusive
};

// Pages of at most `linesPerPage` lines (at least 1); page breaks start a new page; pages
// without a line are left out.
std::vector<TReportPage> ReportPages(const std::vector<std::string>& lines, int linesPerPage);

// True for the line that is a page break.
bool IsPageBreak(const std::string& line);

// The report's text split into lines (LF or CRLF ends).
std::vector<std::string> ReportLines(const std::string& text);

}  // namespace corvex
